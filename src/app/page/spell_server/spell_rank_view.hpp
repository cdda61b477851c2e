// The "技能排行" tab of the spell detail page: the rank chain that holds the spell (spell_ranks).
// Given the spell's id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_rank_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class SpellRankView : public LinkedTabView<SpellRankLinkedListViewModel> {
 public:
  explicit SpellRankView(std::int64_t spellId, QWidget* parent = nullptr, std::unique_ptr<SpellRankLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
