// Records of spell_ranks: spell `spellId` is rank `rank` of the chain whose
// first spell is `firstSpellId`, keyed by (first_spell_id, rank). The list row
// adds the zhCN names and subtexts of the first spell and of the rank's spell.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_RANK_FIELDS(F)               \
  F(firstSpellId, "first_spell_id", Int, 0)     \
  F(spellId, "spell_id", Int, 0)                \
  F(rank, "rank", Int, 0)

#define ZELK_BRIEF_SPELL_RANK_FIELDS(F)                   \
  ZELK_SPELL_RANK_FIELDS(F)                               \
  F(firstSpellName, "firstSpellName", Text, "")           \
  F(firstSpellSubtext, "firstSpellSubtext", Text, "")     \
  F(spellName, "spellName", Text, "")                     \
  F(spellSubtext, "spellSubtext", Text, "")

#define ZELK_SPELL_RANK_KEY_FIELDS(F)           \
  F(firstSpellId, "first_spell_id", Int, 0)     \
  F(rank, "rank", Int, 0)

namespace zelk {

struct SpellRankKey {
  ZELK_RECORD_FIELDS(SpellRankKey, ZELK_SPELL_RANK_KEY_FIELDS)
  template <class Row>
  static SpellRankKey fromEntity(const Row& row) {
    return {row.firstSpellId, row.rank};
  }
};

struct SpellRankEntity {
  ZELK_RECORD_FIELDS(SpellRankEntity, ZELK_SPELL_RANK_FIELDS)
};

struct BriefSpellRankEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellRankEntity, ZELK_BRIEF_SPELL_RANK_FIELDS)
  SpellRankKey key() const { return SpellRankKey::fromEntity(*this); }
};

}  // namespace zelk

#undef ZELK_SPELL_RANK_KEY_FIELDS
#undef ZELK_BRIEF_SPELL_RANK_FIELDS
#undef ZELK_SPELL_RANK_FIELDS
