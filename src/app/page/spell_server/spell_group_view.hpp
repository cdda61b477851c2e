// The "技能组" tab of the spell detail page: the groups the spell belongs to (spell_group).
// Given the spell's id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_group_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class SpellGroupView : public LinkedTabView<SpellGroupLinkedListViewModel> {
 public:
  explicit SpellGroupView(std::int64_t spellId, QWidget* parent = nullptr, std::unique_ptr<SpellGroupLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
