// The quest item tab's view model: the one-to-many machine over
// gameobject_questitem, linked to the game object's entry. A new one per tab
// (a factory). A slot outside 0 to 5 is refused before the write, and a save
// that meets a taken slot is stored under the first free one: that stored key
// is what the form and the activity log name.
#pragma once

#include "repository/game_object/game_object_quest_item_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The store and update of the slot rules, never the bare generated ones.
struct GameObjectQuestItemLinkedListTraits : LinkedTableTraits<GameObjectQuestItemRepository> {
  static constexpr const char* kModule = "gameobject_questitem";
  static constexpr const char* kActivityTitle = "任务物品";
  static Key store(const Repository& r, const Entity& row, WriteContext& write) {
    return r.storeGameObjectQuestItem(row, write);
  }
  static void update(const Repository& r, const Key& key, const Entity& row, WriteContext& write) {
    r.updateGameObjectQuestItem(key, row, write);
  }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyGameObjectQuestItem(key, write);
  }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createGameObjectQuestItem(entry); }
  static Entity blank(const Link& entry) {
    return {.gameObjectEntry = entry, .idx = 0, .itemId = 0, .verifiedBuild = 0};
  }
  static bool usable(const Link& entry) { return entry > 0; }
};

class GameObjectQuestItemLinkedListViewModel : public FormLinkedListViewModel<GameObjectQuestItemLinkedListTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& gameObjectEntryController() { return form().intController("gameObjectEntry"); }
  IntFieldController& idxController() { return form().intController("idx"); }
  IntFieldController& itemIdController() { return form().intController("itemId"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<GameObjectQuestItemLinkedListTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<GameObjectQuestItemLinkedListTraits, LinkedListViewModel>)

}  // namespace zelk
