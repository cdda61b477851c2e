// Records of zelk.dbc_spell_duration, the client's spell durations (base,
// growth per level, maximum): the full row, the duration picker's list row and
// its filter (the ID only).
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_DURATION_FIELDS(F)              \
  F(id, "ID", Int, 0)                              \
  F(duration, "Duration", Int, 0)                  \
  F(durationPerLevel, "DurationPerLevel", Int, 0)  \
  F(maxDuration, "MaxDuration", Int, 0)

#define ZELK_SPELL_DURATION_FILTER_FIELDS(F) F(id, Text)

namespace zelk {

struct SpellDurationEntity {
  ZELK_RECORD_FIELDS(SpellDurationEntity, ZELK_SPELL_DURATION_FIELDS)
};

struct BriefSpellDurationEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellDurationEntity, ZELK_SPELL_DURATION_FIELDS)
};

struct SpellDurationFilter {
  ZELK_FILTER_FIELDS(SpellDurationFilter, ZELK_SPELL_DURATION_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_DURATION_FIELDS
#undef ZELK_SPELL_DURATION_FILTER_FIELDS
