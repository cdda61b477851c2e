// Records of creature_questitem, the quest items a creature drops, keyed by
// (CreatureEntry, Idx): the full row, its key (whose text names a row in the
// activity log) and the tab's list row with the item's name, zhCN name,
// quality and icon joined in. VerifiedBuild may be NULL and stays so.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_QUEST_ITEM_FIELDS(F)  \
  F(creatureEntry, "CreatureEntry", Int, 0) \
  F(idx, "Idx", Int, 0)                     \
  F(itemId, "ItemId", Int, 0)               \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS(F) F(creatureEntry, "CreatureEntry", Int, 0) F(idx, "Idx", Int, 0)

#define ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS(F)  \
  ZELK_CREATURE_QUEST_ITEM_FIELDS(F)              \
  F(itemName, "itemName", Text, "")               \
  F(itemLocaleName, "itemLocaleName", Text, "")   \
  F(itemQuality, "itemQuality", Int, 0)           \
  F(itemIcon, "itemIcon", Text, "")

namespace zelk {

struct CreatureQuestItemKey {
  ZELK_RECORD_FIELDS(CreatureQuestItemKey, ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS)

  template <class Row>
  static CreatureQuestItemKey fromEntity(const Row& row) {
    return {.creatureEntry = row.creatureEntry, .idx = row.idx};
  }
};

struct CreatureQuestItemEntity {
  ZELK_RECORD_FIELDS(CreatureQuestItemEntity, ZELK_CREATURE_QUEST_ITEM_FIELDS)
};

struct BriefCreatureQuestItemEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureQuestItemEntity, ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS)

  CreatureQuestItemKey key() const { return CreatureQuestItemKey::fromEntity(*this); }
  // The zhCN name when it is not empty, else the item's own name.
  const std::string& displayName() const { return itemLocaleName.empty() ? itemName : itemLocaleName; }
};

}  // namespace zelk

#undef ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS
#undef ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS
#undef ZELK_CREATURE_QUEST_ITEM_FIELDS
