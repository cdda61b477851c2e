// The "链接技能" tab of the spell detail page: the spells linked to the spell or to its removal (spell_linked_spell).
// Given the spell's id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_linked_spell_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class SpellLinkedSpellView : public LinkedTabView<SpellLinkedSpellLinkedListViewModel> {
 public:
  explicit SpellLinkedSpellView(std::int64_t spellId, QWidget* parent = nullptr, std::unique_ptr<SpellLinkedSpellLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
