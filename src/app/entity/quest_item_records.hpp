// The records of a quest-item table (creature_questitem, gameobject_questitem),
// declared once: keyed by (owner, Idx), the full row, its key (whose text names
// a row in the activity log) and the tab's list row with the item's name, zhCN
// name, quality and icon joined in. VerifiedBuild may be NULL and stays so.
//   #define MY_FIELDS(F) ZELK_QUEST_ITEM_FIELDS(F, creatureEntry, "CreatureEntry")
// and the key's and list row's alike, then
//   ZELK_QUEST_ITEM_RECORDS(CreatureQuestItem, creatureEntry, MY_FIELDS, MY_KEY_FIELDS, MY_BRIEF_FIELDS)
// gives CreatureQuestItemKey, CreatureQuestItemEntity and BriefCreatureQuestItemEntity.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_QUEST_ITEM_KEY_FIELDS(F, owner, ownerColumn) F(owner, ownerColumn, Int, 0) F(idx, "Idx", Int, 0)

#define ZELK_QUEST_ITEM_FIELDS(F, owner, ownerColumn) \
  ZELK_QUEST_ITEM_KEY_FIELDS(F, owner, ownerColumn)   \
  F(itemId, "ItemId", Int, 0)                         \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_QUEST_ITEM_FIELDS(F, owner, ownerColumn) \
  ZELK_QUEST_ITEM_FIELDS(F, owner, ownerColumn)             \
  F(itemName, "itemName", Text, "")                         \
  F(itemLocaleName, "itemLocaleName", Text, "")             \
  F(itemQuality, "itemQuality", Int, 0)                     \
  F(itemIcon, "itemIcon", Text, "")

#define ZELK_QUEST_ITEM_RECORDS(Name, owner, FIELDS, KEY_FIELDS, BRIEF_FIELDS)                            \
  struct Name##Key {                                                                                      \
    ZELK_RECORD_FIELDS(Name##Key, KEY_FIELDS)                                                             \
                                                                                                          \
    template <class Row>                                                                                  \
    static Name##Key fromEntity(const Row& row) {                                                         \
      return {.owner = row.owner, .idx = row.idx};                                                        \
    }                                                                                                     \
  };                                                                                                      \
                                                                                                          \
  ZELK_RECORD(Name##Entity, FIELDS);                                                                      \
                                                                                                          \
  struct Brief##Name##Entity {                                                                            \
    ZELK_LIST_ROW_FIELDS(Brief##Name##Entity, BRIEF_FIELDS)                                               \
                                                                                                          \
    Name##Key key() const { return Name##Key::fromEntity(*this); }                                        \
    /* The zhCN name when it is not empty, else the item's own name. */                                   \
    const std::string& displayName() const { return itemLocaleName.empty() ? itemName : itemLocaleName; } \
  }
