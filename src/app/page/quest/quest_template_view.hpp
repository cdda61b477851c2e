// The first tab of the quest detail page, "任务模板": every column of
// quest_template in eight sections bound to the detail view model's
// controllers, then "保存" (toast of the outcome) and "取消" (back). The view
// keeps no state: the page re-creates it when the stored ID changes.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class QuestTemplateDetailViewModel;

// The sections of the form, in order; the nine texts open their translations.
const std::vector<FormSectionSpec>& questTemplateSections();

// The flag lists of Flags and AllowableRaces.
const std::vector<FlagItem>& questFlags();
const std::vector<FlagItem>& questRaceFlags();

class QuestTemplateView final : public QWidget {
 public:
  // storedKey: the owner of the locale pickers (none while new).
  QuestTemplateView(QuestTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                    QWidget* parent = nullptr);

  // The widget whose window shows the save's toast, and whose closing drops
  // it: the page, which outlives this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;

 private:
  void persist();

  QuestTemplateDetailViewModel& viewModel_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
};

}  // namespace zelk
