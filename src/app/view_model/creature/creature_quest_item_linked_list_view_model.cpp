/*
 * Carries a quest item row into the form's inputs and reads it back. Applying also keeps the row's
 * VerifiedBuild, since the later collect needs it to tell a NULL from a number.
 */
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"

namespace zelk {

void CreatureQuestItemLinkedListViewModel::applyCandidate(const CreatureQuestItemEntity& row) {
  creatureEntryController().init(row.creatureEntry);
  idxController().init(row.idx);
  itemIdController().init(row.itemId);
  initNullableInt(verifiedBuildController(), row.verifiedBuild);
  loadedVerifiedBuild_ = row.verifiedBuild;
}

CreatureQuestItemEntity CreatureQuestItemLinkedListViewModel::collectCandidate() const {
  // The controller accessors are non-const, so this const method casts to reach them.
  auto& self = const_cast<CreatureQuestItemLinkedListViewModel&>(*this);
  return {.creatureEntry = self.creatureEntryController().collect(),
          .idx = self.idxController().collect(),
          .itemId = self.itemIdController().collect(),
          .verifiedBuild = collectNullableInt(self.verifiedBuildController(), loadedVerifiedBuild_)};
}

}  // namespace zelk
