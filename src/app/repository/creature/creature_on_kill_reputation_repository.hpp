// The store of creature_onkill_reputation: get, store and update by
// creature_id (a store of 0 or less is refused; a taken id fails with
// DuplicateKeyException), and the default row of a creature without one.
#pragma once

#include <cstdint>

#include "entity/creature/creature_on_kill_reputation_entity.hpp"
#include "repository/creature/creature_satellite_repository.hpp"

namespace zelk {

class CreatureOnKillReputationRepository : public CreatureOneRowRepository<CreatureOnKillReputationEntity> {
 public:
  CreatureOnKillReputationRepository() : CreatureOneRowRepository("creature_onkill_reputation", "creature_id") {}

  std::optional<CreatureOnKillReputationEntity> getCreatureOnKillReputation(std::int64_t creatureId) const {
    return getByKey(creatureId);
  }
  std::int64_t storeCreatureOnKillReputation(const CreatureOnKillReputationEntity& record, WriteContext& write) const {
    return storeRecord(record, write);
  }
  void updateCreatureOnKillReputation(std::int64_t creatureId, const CreatureOnKillReputationEntity& record, WriteContext& write) const {
    updateRecord(creatureId, record, write);
  }

  // No factions, standings 0, no awards, values 0.0; nothing is written.
  CreatureOnKillReputationEntity createCreatureOnKillReputation(std::int64_t creatureId) const {
    CreatureOnKillReputationEntity row;
    row.creatureID = creatureId;
    return row;
  }
};

}  // namespace zelk
