// The "击杀声望" tab of the creature detail page: the factions that gain
// reputation when the creature is killed, by how much and up to which standing.
#pragma once

#include <memory>

#include "view_model/creature/creature_on_kill_reputation_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

class CreatureOnKillReputationView : public LinkedDetailTabView<CreatureOnKillReputationLinkedDetailViewModel> {
 public:
  explicit CreatureOnKillReputationView(
      std::int64_t link, QWidget* parent = nullptr,
      std::unique_ptr<CreatureOnKillReputationLinkedDetailViewModel> viewModel = nullptr);
};

}  // namespace zelk
