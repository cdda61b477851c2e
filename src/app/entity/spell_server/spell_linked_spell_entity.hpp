// Records of spell_linked_spell: a trigger spell (negative: its removal)
// linked to an effect spell under a link type, keyed by all three.
#pragma once

#include <QString>

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_LINKED_SPELL_KEY_FIELDS(F) \
  F(spellTrigger, "spell_trigger", Int, 0)    \
  F(spellEffect, "spell_effect", Int, 0)      \
  F(type, "type", Int, 0)

#define ZELK_SPELL_LINKED_SPELL_FIELDS(F) \
  ZELK_SPELL_LINKED_SPELL_KEY_FIELDS(F)   \
  F(comment, "comment", Text, "")

namespace zelk {

struct SpellLinkedSpellKey {
  ZELK_RECORD_FIELDS(SpellLinkedSpellKey, ZELK_SPELL_LINKED_SPELL_KEY_FIELDS)
  template <class Row>
  static SpellLinkedSpellKey fromEntity(const Row& row) {
    return {row.spellTrigger, row.spellEffect, row.type};
  }
};

struct SpellLinkedSpellEntity {
  ZELK_RECORD_FIELDS(SpellLinkedSpellEntity, ZELK_SPELL_LINKED_SPELL_FIELDS)
};

struct BriefSpellLinkedSpellEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellLinkedSpellEntity, ZELK_SPELL_LINKED_SPELL_FIELDS)
  SpellLinkedSpellKey key() const { return SpellLinkedSpellKey::fromEntity(*this); }
  // The link type's name, or its number when it has none.
  QString typeLabel() const;
};

}  // namespace zelk

#undef ZELK_SPELL_LINKED_SPELL_FIELDS
#undef ZELK_SPELL_LINKED_SPELL_KEY_FIELDS
