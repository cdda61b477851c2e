// Reads of waypoint_data: the picker's count and page of 50 list rows.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/waypoint_data_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class WaypointDataRepository : public LookupRepository<NoRecord, BriefWaypointDataEntity, WaypointDataFilter> {
 public:
  WaypointDataRepository();

  ZELK_LOOKUP_COUNT(countWaypointDatas)
  ZELK_LOOKUP_PAGE(getBriefWaypointDatas)

  static const LookupSpec<WaypointDataFilter>& spec();
};

}  // namespace zelk
