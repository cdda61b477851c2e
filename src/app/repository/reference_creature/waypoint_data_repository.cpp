// The description of waypoint_data that the generic lookup queries are built from.
#include "repository/reference_creature/waypoint_data_repository.hpp"

namespace zelk {

const LookupSpec<WaypointDataFilter>& WaypointDataRepository::spec() {
  static const LookupSpec<WaypointDataFilter> kSpec{
      .table = "waypoint_data",
      .briefColumns = {"id", "count(point) as points"},
      .conditions = {idCondition(&WaypointDataFilter::id, "id")},
      .groups = {"id"},
      .pageOrder = "id",
  };
  return kSpec;
}

WaypointDataRepository::WaypointDataRepository() : LookupRepository(spec()) {}

}  // namespace zelk
