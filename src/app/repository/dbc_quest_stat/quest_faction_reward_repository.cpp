// The description of zelk.dbc_quest_faction_reward and its new-record rule:
// the table holds the fixed rows 1 and 2, so a new record takes whichever of
// them is free.
#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "infrastructure/errors/refused_column_value.hpp"

namespace zelk {

DbcTableSpec<QuestFactionRewardFilter> QuestFactionRewardRepository::spec() {
  // No key limit is set here, since withNewKeys() below chooses between two fixed keys.
  return {
      .table = "zelk.dbc_quest_faction_reward",
      .list =
          {
              .table = "zelk.dbc_quest_faction_reward",
              .briefColumns = {"`ID`", "`Difficulty0`", "`Difficulty1`", "`Difficulty2`", "`Difficulty3`",
                               "`Difficulty4`", "`Difficulty5`", "`Difficulty6`", "`Difficulty7`", "`Difficulty8`",
                               "`Difficulty9`"},
              .conditions = {asTypedCondition(&QuestFactionRewardFilter::id, "`ID`")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
  };
}

QuestFactionRewardRepository::QuestFactionRewardRepository() : DbcTableRepository(spec()) {}

QuestFactionRewardEntity QuestFactionRewardRepository::createQuestFactionReward() const {
  return createDbcRecord();
}

// Row 1 is tried first, so with both rows missing the record gets 1, and with just row 1 present
// it gets 2. The key is chosen by reading and is not reserved; the row exists once the record is
// stored.
QuestFactionRewardEntity QuestFactionRewardRepository::withNewKeys(QuestFactionRewardEntity record) const {
  if (!getQuestFactionReward(1)) {
    record.id = 1;
  } else if (!getQuestFactionReward(2)) {
    record.id = 2;
  } else {
    // Carries the column name and a Chinese text for the user, which says that both rows exist and
    // an existing one should be edited.
    throw TakenColumnValueException("fixed quest faction reward records 1 and 2 already exist", "ID",
                                    "任务声望只有编号 1 和 2 两行，两行都已存在，无法新增：请编辑已有的行");
  }
  return record;
}

}  // namespace zelk
