// Records of gameobject_questitem, the items a game object yields for quests,
// keyed by (GameObjectEntry, Idx) with the slots 0 to 5: the full row, its key
// (whose text names a row in the activity log) and the tab's list row with the
// item's name, zhCN name, quality and icon joined in. VerifiedBuild may be
// NULL and stays so.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS(F)   \
  F(gameObjectEntry, "GameObjectEntry", Int, 0) \
  F(idx, "Idx", Int, 0)                         \
  F(itemId, "ItemId", Int, 0)                   \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS(F) \
  F(gameObjectEntry, "GameObjectEntry", Int, 0) F(idx, "Idx", Int, 0)

#define ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS(F) \
  ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS(F)             \
  F(itemName, "itemName", Text, "")                 \
  F(itemLocaleName, "itemLocaleName", Text, "")     \
  F(itemQuality, "itemQuality", Int, 0)             \
  F(itemIcon, "itemIcon", Text, "")

namespace zelk {

struct GameObjectQuestItemKey {
  ZELK_RECORD_FIELDS(GameObjectQuestItemKey, ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS)

  template <class Row>
  static GameObjectQuestItemKey fromEntity(const Row& row) {
    return {.gameObjectEntry = row.gameObjectEntry, .idx = row.idx};
  }
};

struct GameObjectQuestItemEntity {
  ZELK_RECORD_FIELDS(GameObjectQuestItemEntity, ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS)
};

struct BriefGameObjectQuestItemEntity {
  ZELK_LIST_ROW_FIELDS(BriefGameObjectQuestItemEntity, ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS)

  GameObjectQuestItemKey key() const { return GameObjectQuestItemKey::fromEntity(*this); }
  // The zhCN name when it is not empty, else the item's own name.
  const std::string& displayName() const { return itemLocaleName.empty() ? itemName : itemLocaleName; }
};

}  // namespace zelk

#undef ZELK_BRIEF_GAME_OBJECT_QUEST_ITEM_FIELDS
#undef ZELK_GAME_OBJECT_QUEST_ITEM_KEY_FIELDS
#undef ZELK_GAME_OBJECT_QUEST_ITEM_FIELDS
