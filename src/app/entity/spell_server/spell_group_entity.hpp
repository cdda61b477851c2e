// Records of spell_group: spell `spellId` is a member of group `id`, keyed by
// both, with the membership's special flag.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_GROUP_KEY_FIELDS(F) \
  F(id, "id", Int, 0)                  \
  F(spellId, "spell_id", Int, 0)

#define ZELK_SPELL_GROUP_FIELDS(F) \
  ZELK_SPELL_GROUP_KEY_FIELDS(F)   \
  F(specialFlag, "special_flag", Int, 0)

namespace zelk {

struct SpellGroupKey {
  ZELK_RECORD_FIELDS(SpellGroupKey, ZELK_SPELL_GROUP_KEY_FIELDS)
  template <class Row>
  static SpellGroupKey fromEntity(const Row& row) {
    return {row.id, row.spellId};
  }
};

struct SpellGroupEntity {
  ZELK_RECORD_FIELDS(SpellGroupEntity, ZELK_SPELL_GROUP_FIELDS)
};

struct BriefSpellGroupEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellGroupEntity, ZELK_SPELL_GROUP_KEY_FIELDS)
  SpellGroupKey key() const { return SpellGroupKey::fromEntity(*this); }
};

}  // namespace zelk

#undef ZELK_SPELL_GROUP_FIELDS
#undef ZELK_SPELL_GROUP_KEY_FIELDS
