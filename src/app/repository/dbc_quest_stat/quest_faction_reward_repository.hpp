// Access to zelk.dbc_quest_faction_reward (the fixed rows 1 and 2): list reads, writes by ID, the new record and the
// DBC export's load-all; there is no copy. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_quest_stat/quest_faction_reward_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class QuestFactionRewardRepository
    : public DbcTableRepository<QuestFactionRewardEntity, BriefQuestFactionRewardEntity, QuestFactionRewardFilter> {
 public:
  QuestFactionRewardRepository();

  ZELK_DBC_READS(countQuestFactionRewards, getBriefQuestFactionRewards, getQuestFactionReward, getQuestFactionRewards)
  ZELK_DBC_STORE_UPDATE_DESTROY(storeQuestFactionReward, updateQuestFactionReward, destroyQuestFactionReward)
  // A new record under the free one of the fixed keys 1 and 2.
  QuestFactionRewardEntity createQuestFactionReward() const;

  static DbcTableSpec<QuestFactionRewardFilter> spec();

 protected:
  // The new record of the editor takes the free fixed key too.
  QuestFactionRewardEntity withNewKeys(QuestFactionRewardEntity record) const override;
};

}  // namespace zelk
