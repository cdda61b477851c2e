// The spells a trainer teaches (trainer_spell, keyed by trainer and spell),
// listed by spell with the spell's zhCN name and subtext; and the read-only
// creature_default_trainer row that names a creature's trainer. Neither table
// re-keys a duplicate.
#pragma once

#include <cstdint>
#include <optional>

#include "entity/creature/npc_trainer_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class NpcTrainerRepository : public LinkedTableRepository<NpcTrainerEntity, NpcTrainerKey, BriefNpcTrainerEntity> {
 public:
  NpcTrainerRepository();

  ZELK_TABLE_OPERATIONS(getNpcTrainer, storeNpcTrainer, updateNpcTrainer, destroyNpcTrainer)
  ZELK_LINKED_TABLE_READS(NpcTrainer)

  // The trainer's id, every other column 0; the user picks the spell.
  NpcTrainerEntity createNpcTrainer(std::int64_t trainerId) const;
};

class CreatureDefaultTrainerRepository : public TableRepository<CreatureDefaultTrainerEntity, std::int64_t> {
 public:
  CreatureDefaultTrainerRepository();

  std::optional<CreatureDefaultTrainerEntity> getCreatureDefaultTrainer(std::int64_t creatureId) const {
    return getByKey(creatureId);
  }
};

}  // namespace zelk
