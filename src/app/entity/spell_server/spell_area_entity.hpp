// Records of spell_area: a spell tied to an area, with start and end quests
// and their status masks, an aura, a race mask, a gender and autocast, keyed
// by (spell, area, quest_start, aura_spell, racemask, gender). A missing or
// NULL gender reads 2, the statuses 64 and 11, as the table's defaults.
#pragma once

#include <QString>

#include "entity/zelk_record.hpp"

#define ZELK_SPELL_AREA_KEY_FIELDS(F)    \
  F(spell, "spell", Int, 0)              \
  F(area, "area", Int, 0)                \
  F(questStart, "quest_start", Int, 0)   \
  F(auraSpell, "aura_spell", Int, 0)     \
  F(racemask, "racemask", Int, 0)        \
  F(gender, "gender", Int, 2)

#define ZELK_SPELL_AREA_FIELDS(F)                       \
  F(spell, "spell", Int, 0)                             \
  F(area, "area", Int, 0)                               \
  F(questStart, "quest_start", Int, 0)                  \
  F(questEnd, "quest_end", Int, 0)                      \
  F(auraSpell, "aura_spell", Int, 0)                    \
  F(racemask, "racemask", Int, 0)                       \
  F(gender, "gender", Int, 2)                           \
  F(autocast, "autocast", Int, 0)                       \
  F(questStartStatus, "quest_start_status", Int, 64)    \
  F(questEndStatus, "quest_end_status", Int, 11)

#define ZELK_BRIEF_SPELL_AREA_FIELDS(F)                 \
  F(spell, "spell", Int, 0)                             \
  F(area, "area", Int, 0)                               \
  F(questStart, "quest_start", Int, 0)                  \
  F(questEnd, "quest_end", Int, 0)                      \
  F(auraSpell, "aura_spell", Int, 0)                    \
  F(racemask, "racemask", Int, 0)                       \
  F(gender, "gender", Int, 2)                           \
  F(questStartStatus, "quest_start_status", Int, 64)    \
  F(questEndStatus, "quest_end_status", Int, 11)

namespace zelk {

struct SpellAreaKey {
  ZELK_RECORD_FIELDS(SpellAreaKey, ZELK_SPELL_AREA_KEY_FIELDS)
  template <class Row>
  static SpellAreaKey fromEntity(const Row& row) {
    return {row.spell, row.area, row.questStart, row.auraSpell, row.racemask, row.gender};
  }
};

struct SpellAreaEntity {
  ZELK_RECORD_FIELDS(SpellAreaEntity, ZELK_SPELL_AREA_FIELDS)
};

struct BriefSpellAreaEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellAreaEntity, ZELK_BRIEF_SPELL_AREA_FIELDS)
  SpellAreaKey key() const { return SpellAreaKey::fromEntity(*this); }
  // The names of the quest status bits set, or the number when none is listed.
  QString questStartStatusLabel() const;
  QString questEndStatusLabel() const;
};

}  // namespace zelk

#undef ZELK_BRIEF_SPELL_AREA_FIELDS
#undef ZELK_SPELL_AREA_FIELDS
#undef ZELK_SPELL_AREA_KEY_FIELDS
