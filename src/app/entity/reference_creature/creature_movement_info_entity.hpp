// Records of zelk.dbc_creature_movement_info, the client's creature movement info:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_MOVEMENT_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                            \
  F(smoothFacingChaseRate, "SmoothFacingChaseRate", Float, 0.0)

#define ZELK_BRIEF_CREATURE_MOVEMENT_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                            \
  F(smoothFacingChaseRate, "SmoothFacingChaseRate", Float, 0.0)

namespace zelk {

struct CreatureMovementInfoEntity {
  ZELK_RECORD_FIELDS(CreatureMovementInfoEntity, ZELK_CREATURE_MOVEMENT_INFO_FIELDS)
};

struct BriefCreatureMovementInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureMovementInfoEntity, ZELK_BRIEF_CREATURE_MOVEMENT_INFO_FIELDS)
};

// Searched by id alone.
using CreatureMovementInfoFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_CREATURE_MOVEMENT_INFO_FIELDS
#undef ZELK_BRIEF_CREATURE_MOVEMENT_INFO_FIELDS
