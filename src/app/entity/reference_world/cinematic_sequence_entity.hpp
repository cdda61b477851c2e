// Records of zelk.dbc_cinematic_sequences, the client's cinematic sequences:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CINEMATIC_SEQUENCE_FIELDS(F) \
  F(id, "ID", Int, 0)           \
  F(soundId, "SoundID", Int, 0) \
  F(camera0, "Camera0", Int, 0) \
  F(camera1, "Camera1", Int, 0) \
  F(camera2, "Camera2", Int, 0) \
  F(camera3, "Camera3", Int, 0) \
  F(camera4, "Camera4", Int, 0) \
  F(camera5, "Camera5", Int, 0) \
  F(camera6, "Camera6", Int, 0) \
  F(camera7, "Camera7", Int, 0)

#define ZELK_BRIEF_CINEMATIC_SEQUENCE_FIELDS(F) \
  F(id, "ID", Int, 0)           \
  F(soundId, "SoundID", Int, 0) \
  F(camera0, "Camera0", Int, 0)

namespace zelk {

struct CinematicSequenceEntity {
  ZELK_RECORD_FIELDS(CinematicSequenceEntity, ZELK_CINEMATIC_SEQUENCE_FIELDS)
};

struct BriefCinematicSequenceEntity {
  ZELK_LIST_ROW_FIELDS(BriefCinematicSequenceEntity, ZELK_BRIEF_CINEMATIC_SEQUENCE_FIELDS)
};

// Searched by id alone.
using CinematicSequenceFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_CINEMATIC_SEQUENCE_FIELDS
#undef ZELK_BRIEF_CINEMATIC_SEQUENCE_FIELDS
