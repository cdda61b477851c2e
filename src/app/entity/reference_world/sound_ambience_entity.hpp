// Records of zelk.dbc_sound_ambience, the client's sound ambiences (day and night sound):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SOUND_AMBIENCE_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(ambienceId0, "AmbienceID0", Int, 0) \
  F(ambienceId1, "AmbienceID1", Int, 0)

#define ZELK_BRIEF_SOUND_AMBIENCE_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(ambienceId0, "AmbienceID0", Int, 0) \
  F(ambienceId1, "AmbienceID1", Int, 0)

namespace zelk {

struct SoundAmbienceEntity {
  ZELK_RECORD_FIELDS(SoundAmbienceEntity, ZELK_SOUND_AMBIENCE_FIELDS)
};

struct BriefSoundAmbienceEntity {
  ZELK_LIST_ROW_FIELDS(BriefSoundAmbienceEntity, ZELK_BRIEF_SOUND_AMBIENCE_FIELDS)
};

// Searched by id alone.
using SoundAmbienceFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_SOUND_AMBIENCE_FIELDS
#undef ZELK_BRIEF_SOUND_AMBIENCE_FIELDS
