// The "训练师" tab of the creature detail page: the spells of the creature's
// default trainer. Given the creature's entry, it first looks up the trainer
// (creature_default_trainer) and links to that; a creature without one shows
// an empty, unlinked tab. No copy.
#pragma once

#include "view_model/creature/npc_trainer_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class NpcTrainerView : public LinkedTabView<NpcTrainerLinkedListViewModel> {
 public:
  explicit NpcTrainerView(std::int64_t link, QWidget* parent = nullptr,
                          std::unique_ptr<NpcTrainerLinkedListViewModel> viewModel = nullptr);

 protected:
  // Resolves the creature's trainer, then links to it (or unlinks); a failure
  // is shown as a toast of its user text and leaves the tab as it was.
  void linkTo(std::int64_t creatureEntry) override;
};

}  // namespace zelk
