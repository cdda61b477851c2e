// Records of waypoint_data, the world table of waypoint points, listed one row per path:
// the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_BRIEF_WAYPOINT_DATA_FIELDS(F) \
  F(id, "id", StrictInt, 0)         \
  F(points, "points", StrictInt, 0)

namespace zelk {

struct BriefWaypointDataEntity {
  ZELK_LIST_ROW_FIELDS(BriefWaypointDataEntity, ZELK_BRIEF_WAYPOINT_DATA_FIELDS)
};

// Searched by id alone.
using WaypointDataFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_BRIEF_WAYPOINT_DATA_FIELDS
