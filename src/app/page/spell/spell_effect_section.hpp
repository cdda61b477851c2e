// The effect sections of the spell form, one per effect slot: 22 fields in six
// rows, enabled by the slot's effect type, aura type and chain-target count,
// with misc-value fields whose label and editor follow the effect and aura.
// A section follows the view model's effect mirrors in place: a cell whose
// editability changes gets a new control, the others keep theirs (so typing
// never loses focus). UI thread only; the controllers are the view model's.
#pragma once

#include <QPropertyNotifier>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "page/spell/spell_effect_rules.hpp"
#include "form_model/change_notifier.hpp"
#include "form_model/field_controller.hpp"

namespace zelk {

class SpellDetailViewModel;
class StagedBuild;
class ZelkFormItem;

// The misc-value control: a number input on the column's integer controller,
// or a select or flag picker over an adapter kept in step with it. The column
// changes only through the integer controller, which the save collects.
class MiscValueInput final : public QWidget {
 public:
  explicit MiscValueInput(IntFieldController& controller, QWidget* parent = nullptr);
  ~MiscValueInput() override;

  void configure(const spell_form::MiscValueOptions& options, bool readOnly);
  bool isSelectMode() const { return std::holds_alternative<spell_form::MiscValueDropdown>(options_); }
  bool isFlagMode() const { return std::holds_alternative<spell_form::MiscValueFlagPicker>(options_); }
  QWidget* control() const { return control_; }

 private:
  void ensureAdapters();
  void disposeAdapters();
  void onSelectChanged();
  void onFlagChanged();
  void followColumn();
  void rebuild();

  IntFieldController& controller_;
  spell_form::MiscValueOptions options_;
  bool readOnly_ = false;
  bool configured_ = false;
  std::unique_ptr<SelectFieldController<qint64>> select_;
  std::unique_ptr<FlagFieldController> flag_;
  ListenerId selectListener_ = 0;
  ListenerId flagListener_ = 0;
  ListenerId columnListener_ = 0;
  QWidget* control_ = nullptr;
};

class SpellEffectSection final : public QWidget {
 public:
  // With `staging`, the rows' controls come one row a turn (a row of selects over hundreds of options is the
  // costly part) and the section shows itself, in a shown parent, with its last row; without, all at once.
  SpellEffectSection(SpellDetailViewModel& viewModel, const QString& title, int slot, QWidget* parent = nullptr,
                     StagedBuild* staging = nullptr);

  // The control of a field named without its digit ("effectBasePoints").
  QWidget* control(std::string_view field) const;
  QString label(std::string_view field) const;
  MiscValueInput* miscValue() const { return miscValue_; }
  MiscValueInput* miscValueB() const { return miscValueB_; }

 private:
  struct Cell;
  static constexpr int kRows = 6;

  void refresh();
  void buildRow();

  SpellDetailViewModel& viewModel_;
  int slot_;
  int rowsBuilt_ = 0;
  std::vector<std::shared_ptr<Cell>> cells_;
  MiscValueInput* miscValue_ = nullptr;
  MiscValueInput* miscValueB_ = nullptr;
  ZelkFormItem* miscValueItem_ = nullptr;
  ZelkFormItem* miscValueBItem_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
