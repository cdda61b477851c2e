// Records of zelk.dbc_creature_spell_data, the client's creature spell data (four spells with their availability):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Spells and availabilities are matched by number, so availability2 belongs to spells2. Keep both
// groups the same size.
#define ZELK_CREATURE_SPELL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                       \
  F(spells0, "Spells0", Int, 0)             \
  F(spells1, "Spells1", Int, 0)             \
  F(spells2, "Spells2", Int, 0)             \
  F(spells3, "Spells3", Int, 0)             \
  F(availability0, "Availability0", Int, 0) \
  F(availability1, "Availability1", Int, 0) \
  F(availability2, "Availability2", Int, 0) \
  F(availability3, "Availability3", Int, 0)

// The joined names count from 1 while the spell ids count from 0. Taken in order, spells0 goes
// with spellName1 and spells3 with spellName4, so pairing them by equal digits would be off by
// one.
#define ZELK_BRIEF_CREATURE_SPELL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(spells0, "Spells0", Int, 0)         \
  F(spells1, "Spells1", Int, 0)         \
  F(spells2, "Spells2", Int, 0)         \
  F(spells3, "Spells3", Int, 0)         \
  F(spellName1, "spellName1", Text, "") \
  F(spellName2, "spellName2", Text, "") \
  F(spellName3, "spellName3", Text, "") \
  F(spellName4, "spellName4", Text, "")

// A single term, spell, covers four spell slots and matches no member of either record, so the
// query has to decide which columns it is compared with.
#define ZELK_CREATURE_SPELL_DATA_FILTER_FIELDS(F) F(id, Text) F(spell, Text)

namespace zelk {

struct CreatureSpellDataEntity {
  ZELK_RECORD_FIELDS(CreatureSpellDataEntity, ZELK_CREATURE_SPELL_DATA_FIELDS)
};

struct BriefCreatureSpellDataEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureSpellDataEntity, ZELK_BRIEF_CREATURE_SPELL_DATA_FIELDS)
};

struct CreatureSpellDataFilter {
  ZELK_FILTER_FIELDS(CreatureSpellDataFilter, ZELK_CREATURE_SPELL_DATA_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_SPELL_DATA_FIELDS
#undef ZELK_BRIEF_CREATURE_SPELL_DATA_FIELDS
#undef ZELK_CREATURE_SPELL_DATA_FILTER_FIELDS
