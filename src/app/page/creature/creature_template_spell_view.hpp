// The "技能" tab of the creature detail page: the spells in the creature's eight slots.
#pragma once

#include "view_model/creature/creature_template_spell_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class CreatureTemplateSpellView : public LinkedTabView<CreatureTemplateSpellLinkedListViewModel> {
 public:
  explicit CreatureTemplateSpellView(std::int64_t link, QWidget* parent = nullptr,
                                     std::unique_ptr<CreatureTemplateSpellLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
