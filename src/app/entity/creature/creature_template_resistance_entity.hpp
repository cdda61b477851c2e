// Records of creature_template_resistance: one resistance value of a creature
// in one magic school, keyed by (CreatureID, School).
#pragma once

#include "entity/zelk_record.hpp"

// Resistance and VerifiedBuild may be NULL: the row keeps NULL through a read
// and a write, the list row reads it as 0.
#define ZELK_CREATURE_TEMPLATE_RESISTANCE_COLUMNS(F, MaybeNull) \
  F(creatureID, "CreatureID", Int, 0)                           \
  F(school, "School", Int, 0)                                   \
  F(resistance, "Resistance", MaybeNull, 0)                     \
  F(verifiedBuild, "VerifiedBuild", MaybeNull, 0)
#define ZELK_CREATURE_TEMPLATE_RESISTANCE_FIELDS(F) ZELK_CREATURE_TEMPLATE_RESISTANCE_COLUMNS(F, NullableInt)
#define ZELK_BRIEF_CREATURE_TEMPLATE_RESISTANCE_FIELDS(F) ZELK_CREATURE_TEMPLATE_RESISTANCE_COLUMNS(F, Int)

#define ZELK_CREATURE_TEMPLATE_RESISTANCE_KEY_FIELDS(F) \
  F(creatureID, "CreatureID", Int, 0)                   \
  F(school, "School", Int, 0)

namespace zelk {

struct CreatureTemplateResistanceKey {
  ZELK_RECORD_FIELDS(CreatureTemplateResistanceKey, ZELK_CREATURE_TEMPLATE_RESISTANCE_KEY_FIELDS)
  template <class Row>
  static CreatureTemplateResistanceKey fromEntity(const Row& row) {
    return {row.creatureID, row.school};
  }
};

struct CreatureTemplateResistanceEntity {
  ZELK_RECORD_FIELDS(CreatureTemplateResistanceEntity, ZELK_CREATURE_TEMPLATE_RESISTANCE_FIELDS)
};

struct BriefCreatureTemplateResistanceEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureTemplateResistanceEntity, ZELK_BRIEF_CREATURE_TEMPLATE_RESISTANCE_FIELDS)
  CreatureTemplateResistanceKey key() const { return CreatureTemplateResistanceKey::fromEntity(*this); }
};

}  // namespace zelk

#undef ZELK_CREATURE_TEMPLATE_RESISTANCE_KEY_FIELDS
#undef ZELK_BRIEF_CREATURE_TEMPLATE_RESISTANCE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_RESISTANCE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_RESISTANCE_COLUMNS
