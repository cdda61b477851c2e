// Records of creature_questitem, the quest items a creature drops, keyed by
// (CreatureEntry, Idx); see quest_item_records.hpp.
#pragma once

#include "entity/quest_item_records.hpp"

#define ZELK_CREATURE_QUEST_ITEM_FIELDS(F) ZELK_QUEST_ITEM_FIELDS(F, creatureEntry, "CreatureEntry")
#define ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS(F) ZELK_QUEST_ITEM_KEY_FIELDS(F, creatureEntry, "CreatureEntry")
#define ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS(F) ZELK_BRIEF_QUEST_ITEM_FIELDS(F, creatureEntry, "CreatureEntry")

namespace zelk {

ZELK_QUEST_ITEM_RECORDS(CreatureQuestItem, creatureEntry, ZELK_CREATURE_QUEST_ITEM_FIELDS,
                        ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS, ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS);

}  // namespace zelk

#undef ZELK_BRIEF_CREATURE_QUEST_ITEM_FIELDS
#undef ZELK_CREATURE_QUEST_ITEM_KEY_FIELDS
#undef ZELK_CREATURE_QUEST_ITEM_FIELDS
