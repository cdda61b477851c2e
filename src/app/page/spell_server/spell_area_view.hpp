// The "区域技能" tab of the spell detail page: the areas of the spell (spell_area).
// Given the spell's id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_area_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class SpellAreaView : public LinkedTabView<SpellAreaLinkedListViewModel> {
 public:
  explicit SpellAreaView(std::int64_t spellId, QWidget* parent = nullptr, std::unique_ptr<SpellAreaLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
