// The "奖励系数" tab of the spell detail page: the spell's spell_bonus_data row
// (its four power coefficients and a comment), edited in place. Given the
// spell's id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_bonus_data_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

class SpellBonusDataView : public LinkedDetailTabView<SpellBonusDataLinkedDetailViewModel> {
 public:
  explicit SpellBonusDataView(std::int64_t spellId, QWidget* parent = nullptr,
                              std::unique_ptr<SpellBonusDataLinkedDetailViewModel> viewModel = nullptr);
};

}  // namespace zelk
