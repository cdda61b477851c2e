// Records of the trainer tab: trainer_spell rows (the spells a trainer
// teaches, keyed by (TrainerId, SpellId)) and the creature_default_trainer
// row that maps a creature to its trainer.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

// VerifiedBuild may be NULL and keeps NULL through a read and a write.
#define ZELK_NPC_TRAINER_FIELDS(F)                  \
  F(trainerId, "TrainerId", Int, 0)                 \
  F(spellId, "SpellId", Int, 0)                     \
  F(moneyCost, "MoneyCost", Int, 0)                 \
  F(reqSkillLine, "ReqSkillLine", Int, 0)           \
  F(reqSkillRank, "ReqSkillRank", Int, 0)           \
  F(reqAbility1, "ReqAbility1", Int, 0)             \
  F(reqAbility2, "ReqAbility2", Int, 0)             \
  F(reqAbility3, "ReqAbility3", Int, 0)             \
  F(reqLevel, "ReqLevel", Int, 0)                   \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_NPC_TRAINER_FIELDS(F)    \
  F(trainerId, "TrainerId", Int, 0)         \
  F(spellId, "SpellId", Int, 0)             \
  F(moneyCost, "MoneyCost", Int, 0)         \
  F(reqSkillLine, "ReqSkillLine", Int, 0)   \
  F(reqLevel, "ReqLevel", Int, 0)           \
  F(spellName, "spellName", Text, "")       \
  F(spellSubtext, "spellSubtext", Text, "")

#define ZELK_NPC_TRAINER_KEY_FIELDS(F) \
  F(trainerId, "TrainerId", Int, 0)    \
  F(spellId, "SpellId", Int, 0)

#define ZELK_CREATURE_DEFAULT_TRAINER_FIELDS(F) \
  F(creatureId, "CreatureId", Int, 0)           \
  F(trainerId, "TrainerId", Int, 0)

namespace zelk {

struct NpcTrainerKey {
  ZELK_RECORD_FIELDS(NpcTrainerKey, ZELK_NPC_TRAINER_KEY_FIELDS)
  template <class Row>
  static NpcTrainerKey fromEntity(const Row& row) {
    return {row.trainerId, row.spellId};
  }
};

struct NpcTrainerEntity {
  ZELK_RECORD_FIELDS(NpcTrainerEntity, ZELK_NPC_TRAINER_FIELDS)
};

struct BriefNpcTrainerEntity {
  ZELK_LIST_ROW_FIELDS(BriefNpcTrainerEntity, ZELK_BRIEF_NPC_TRAINER_FIELDS)
  NpcTrainerKey key() const { return NpcTrainerKey::fromEntity(*this); }
  // The name, then " - " and the subtext when there is one.
  std::string displayName() const { return spellSubtext.empty() ? spellName : spellName + " - " + spellSubtext; }
};

struct CreatureDefaultTrainerEntity {
  ZELK_RECORD_FIELDS(CreatureDefaultTrainerEntity, ZELK_CREATURE_DEFAULT_TRAINER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_DEFAULT_TRAINER_FIELDS
#undef ZELK_NPC_TRAINER_KEY_FIELDS
#undef ZELK_BRIEF_NPC_TRAINER_FIELDS
#undef ZELK_NPC_TRAINER_FIELDS
