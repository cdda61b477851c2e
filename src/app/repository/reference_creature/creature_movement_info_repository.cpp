// The description of zelk.dbc_creature_movement_info that the generic lookup queries are built from.
#include "repository/reference_creature/creature_movement_info_repository.hpp"

namespace zelk {

const LookupSpec<CreatureMovementInfoFilter>& CreatureMovementInfoRepository::spec() {
  static const LookupSpec<CreatureMovementInfoFilter> kSpec{
      .table = "zelk.dbc_creature_movement_info",
      .briefColumns = {"ID", "SmoothFacingChaseRate"},
      .conditions = {idCondition(&CreatureMovementInfoFilter::id, "ID")},
  };
  return kSpec;
}

CreatureMovementInfoRepository::CreatureMovementInfoRepository() : LookupRepository(spec()) {}

}  // namespace zelk
