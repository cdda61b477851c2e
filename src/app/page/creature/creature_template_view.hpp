// The first tab of the creature detail page, "生物模板": every column of
// creature_template in seven sections bound to the detail view model's
// controllers, then "保存" (toast of the outcome) and "取消" (back). The view
// keeps no state: the page re-creates it when the stored key changes.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class CreatureTemplateDetailViewModel;

// The sections of the form, in order; the locale pickers open their rows.
const std::vector<FormSectionSpec>& creatureTemplateSections();

// The flag lists of the form's masks.
const std::vector<FlagItem>& creatureNpcFlags();
const std::vector<FlagItem>& creatureUnitFlags();
const std::vector<FlagItem>& creatureUnitFlags2();
const std::vector<FlagItem>& creatureTypeFlags();
const std::vector<FlagItem>& creatureDynamicFlags();
const std::vector<FlagItem>& creatureExtraFlags();

class CreatureTemplateView final : public QWidget {
 public:
  // storedKey: the owner of the locale pickers (none while new).
  CreatureTemplateView(CreatureTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                       QWidget* parent = nullptr);

  // The widget whose window shows the save's toast, and whose closing drops
  // it: the page, which outlives this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;

 private:
  void persist();

  CreatureTemplateDetailViewModel& viewModel_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
};

}  // namespace zelk
