// Records of gameobject_questitem, the items a game object yields for quests,
// keyed by (GameObjectEntry, Idx) with the slots 0 to 5; see
// quest_item_records.hpp.
#pragma once

#include "entity/quest_item_records.hpp"

#define ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS(F) ZELK_QUEST_ITEM_FIELDS(F, gameObjectEntry, "GameObjectEntry")
#define ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS(F) ZELK_QUEST_ITEM_KEY_FIELDS(F, gameObjectEntry, "GameObjectEntry")
#define ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS(F) ZELK_BRIEF_QUEST_ITEM_FIELDS(F, gameObjectEntry, "GameObjectEntry")

namespace zelk {

ZELK_QUEST_ITEM_RECORDS(GameObjectQuestItem, gameObjectEntry, ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS,
                        ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS, ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS);

}  // namespace zelk

#undef ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS
#undef ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS
#undef ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS
