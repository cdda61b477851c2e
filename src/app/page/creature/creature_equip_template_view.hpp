// The "装备模板" tab of the creature detail page: the creature's equipment
// sets, each with its main-hand, off-hand and ranged weapon.
#pragma once

#include <memory>

#include "view_model/creature/creature_equip_template_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class CreatureEquipTemplateView : public LinkedTabView<CreatureEquipTemplateLinkedListViewModel> {
 public:
  explicit CreatureEquipTemplateView(std::int64_t link, QWidget* parent = nullptr,
                                     std::unique_ptr<CreatureEquipTemplateLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
