// The first tab of the quest detail page, "任务模板": every column of
// quest_template in eight sections bound to the detail view model's
// controllers, then "保存" (toast of the outcome) and "取消" (back). The view
// keeps no state: the page re-creates it when the stored ID changes.
#pragma once

#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_tab_view.hpp"

namespace zelk {

class QuestTemplateDetailViewModel;

// The sections of the form, in order; the nine texts open their translations.
const std::vector<FormSectionSpec>& questTemplateSections();

// The flag lists of Flags and AllowableRaces.
const std::vector<FlagItem>& questFlags();
const std::vector<FlagItem>& questRaceFlags();

class QuestTemplateView final : public FormTabView {
 public:
  // storedKey: the owner of the locale pickers (none while new).
  QuestTemplateView(QuestTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                    QWidget* parent = nullptr);

 private:
  void persist() override;

  QuestTemplateDetailViewModel& viewModel_;
};

}  // namespace zelk
