// The quest item tab's view model: the one-to-many machine over
// creature_questitem, linked to the creature's entry. A new one per tab (a
// factory). A save that meets a taken index is stored under the next free
// one, and that stored key is what the form and the activity log name.
#pragma once

#include "repository/creature/creature_quest_item_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct CreatureQuestItemLinkedListTraits : LinkedTableTraits<CreatureQuestItemRepository> {
  static constexpr const char* kModule = "creature_questitem";
  static constexpr const char* kActivityTitle = "任务物品";
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyCreatureQuestItem(key, write);
  }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createCreatureQuestItem(entry); }
  static Entity blank(const Link& entry) { return {.creatureEntry = entry, .idx = 0, .itemId = 0, .verifiedBuild = 0}; }
  static bool usable(const Link& entry) { return entry > 0; }
};

class CreatureQuestItemLinkedListViewModel : public FormLinkedListViewModel<CreatureQuestItemLinkedListTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& creatureEntryController() { return form().intController("creatureEntry"); }
  IntFieldController& idxController() { return form().intController("idx"); }
  IntFieldController& itemIdController() { return form().intController("itemId"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureQuestItemLinkedListTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureQuestItemLinkedListTraits, LinkedListViewModel>)

}  // namespace zelk
