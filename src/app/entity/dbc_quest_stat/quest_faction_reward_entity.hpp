// Records of zelk.dbc_quest_faction_reward, the reputation a quest grants per
// difficulty index (two fixed rows): the full row, the list row (every column)
// and the list filter (the ID box).
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_QUEST_FACTION_REWARD_FIELDS(F) \
  F(id, "ID", Int, 0)                       \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 9, difficulty, "Difficulty", Int, 0)

namespace zelk {

struct QuestFactionRewardEntity {
  ZELK_RECORD_FIELDS(QuestFactionRewardEntity, ZELK_QUEST_FACTION_REWARD_FIELDS)
};

struct BriefQuestFactionRewardEntity {
  ZELK_LIST_ROW_FIELDS(BriefQuestFactionRewardEntity, ZELK_QUEST_FACTION_REWARD_FIELDS)
};

// The ID text as typed; the server compares it (no parsing here).
struct QuestFactionRewardFilter {
  ZELK_FILTER_FIELDS(QuestFactionRewardFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_QUEST_FACTION_REWARD_FIELDS
