// Records of creature_template_spell: the spell in one of a creature's eight
// slots, keyed by (CreatureID, Index); the list row adds the spell's zhCN
// name and subtext.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

// Spell and VerifiedBuild may be NULL: the row keeps NULL through a read and
// a write, the list row reads it as 0.
#define ZELK_CREATURE_TEMPLATE_SPELL_COLUMNS(F, MaybeNull) \
  F(creatureID, "CreatureID", Int, 0)                      \
  F(index, "Index", Int, 0)                                \
  F(spell, "Spell", MaybeNull, 0)                          \
  F(verifiedBuild, "VerifiedBuild", MaybeNull, 0)
#define ZELK_CREATURE_TEMPLATE_SPELL_FIELDS(F) ZELK_CREATURE_TEMPLATE_SPELL_COLUMNS(F, NullableInt)

#define ZELK_BRIEF_CREATURE_TEMPLATE_SPELL_FIELDS(F) \
  ZELK_CREATURE_TEMPLATE_SPELL_COLUMNS(F, Int)       \
  F(spellName, "spellName", Text, "")                \
  F(spellSubtext, "spellSubtext", Text, "")

#define ZELK_CREATURE_TEMPLATE_SPELL_KEY_FIELDS(F) \
  F(creatureID, "CreatureID", Int, 0)              \
  F(index, "Index", Int, 0)

namespace zelk {

struct CreatureTemplateSpellKey {
  ZELK_RECORD_FIELDS(CreatureTemplateSpellKey, ZELK_CREATURE_TEMPLATE_SPELL_KEY_FIELDS)
  template <class Row>
  static CreatureTemplateSpellKey fromEntity(const Row& row) {
    return {row.creatureID, row.index};
  }
};

struct CreatureTemplateSpellEntity {
  ZELK_RECORD_FIELDS(CreatureTemplateSpellEntity, ZELK_CREATURE_TEMPLATE_SPELL_FIELDS)
};

struct BriefCreatureTemplateSpellEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureTemplateSpellEntity, ZELK_BRIEF_CREATURE_TEMPLATE_SPELL_FIELDS)
  CreatureTemplateSpellKey key() const { return CreatureTemplateSpellKey::fromEntity(*this); }
  // The name, then " - " and the subtext when there is one.
  std::string displayName() const { return spellSubtext.empty() ? spellName : spellName + " - " + spellSubtext; }
};

}  // namespace zelk

#undef ZELK_CREATURE_TEMPLATE_SPELL_KEY_FIELDS
#undef ZELK_BRIEF_CREATURE_TEMPLATE_SPELL_FIELDS
#undef ZELK_CREATURE_TEMPLATE_SPELL_FIELDS
#undef ZELK_CREATURE_TEMPLATE_SPELL_COLUMNS
