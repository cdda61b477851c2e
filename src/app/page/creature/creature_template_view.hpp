// The first tab of the creature detail page, "生物模板": every column of
// creature_template in seven sections bound to the detail view model's
// controllers, then "保存" (toast of the outcome) and "取消" (back). The view
// keeps no state: the page re-creates it when the stored key changes.
#pragma once

#include <optional>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_tab_view.hpp"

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

class CreatureTemplateView final : public FormTabView {
 public:
  // storedKey: the owner of the locale pickers (none while new).
  CreatureTemplateView(CreatureTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                       QWidget* parent = nullptr);

 private:
  void persist() override;

  CreatureTemplateDetailViewModel& viewModel_;
};

}  // namespace zelk
