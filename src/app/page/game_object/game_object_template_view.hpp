// The first tab of the game object detail page, "游戏对象模板": the columns
// of gameobject_template in four sections bound to the detail view model's
// controllers ("基础信息", "类型与外观", "动态数据", "AI与脚本"), then "保存"
// (toast of the outcome) and "取消" (back). The section "动态数据" shows
// Data0 .. Data23 with the labels and editors of the selected type and is
// rebuilt when the type changes; the values stay in the view model. The rows
// come in stages, a few per event-loop turn, top-down; the lookups of the
// data rows and the buttons finish the build first.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

#include <optional>
#include <string_view>
#include <vector>

#include "constant/game_object_constants.hpp"
#include "widget/editor/form_builder.hpp"

class QVBoxLayout;

namespace zelk {

class GameObjectTemplateDetailViewModel;
class StagedBuild;
class ZelkFormItem;
class ZelkFormSection;

// The 36 type names as the type select's options.
const SelectOptionsPtr& gameObjectTypeOptions();

class GameObjectTemplateView final : public QWidget {
 public:
  // storedKey: the owner of the locale pickers (none while new).
  GameObjectTemplateView(GameObjectTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                         QWidget* parent = nullptr);

  // The sections built from declarations (the data section is not one of them).
  static const std::vector<FormSectionSpec>& sections();

  // The widget whose window shows the save's toast: the page, which outlives
  // this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  // The control of a declared field ("entry", "name", "type", ...).
  QWidget* control(std::string_view field) const;
  const std::vector<ZelkLocaleControl*>& localePickers() const { return top_.localePickers(); }
  // The form row of Data<index> as shown now.
  ZelkFormItem* dataItem(int index) const;
  ZelkFormButtons* buttons() const;
  // False while rows are still to come.
  bool isComplete() const { return staging_->complete(); }

  // The picker of a data column's table; none has no picker (std::invalid_argument).
  static QWidget* delegateFor(GameObjectDataReference reference, IntFieldController& controller,
                              const QString& placeholder, bool readOnly);

 private:
  static constexpr int kDataRows = kGameObjectDataFieldCount / FormBuilder::kColumns;

  // The data section's card, its rows queued on the staging.
  ZelkFormSection* placeDataSection(int reservedHeight);
  void buildDataRow(ZelkFormSection* section, int rowIndex);
  void orderDataFocus(ZelkFormSection* section);
  void rebuildDataSection();
  void persist();

  GameObjectTemplateDetailViewModel& viewModel_;
  StagedBuild* staging_;
  QWidget* content_ = nullptr;
  BuiltForm top_;
  BuiltForm bottom_;
  QVBoxLayout* column_ = nullptr;
  ZelkFormSection* dataSection_ = nullptr;
  std::vector<ZelkFormItem*> dataItems_;  // null while its row is still to come
  int dataRowsBuilt_ = 0;
  int builtType_ = 0;  // the type the built rows show
  ZelkFormButtons* buttons_ = nullptr;
  QPointer<QWidget> toastContext_;
  QPropertyNotifier typeNotifier_;
};

}  // namespace zelk
