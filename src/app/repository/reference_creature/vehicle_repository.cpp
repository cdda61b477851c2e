// The description of zelk.dbc_vehicle that the generic lookup queries are built from.
#include "repository/reference_creature/vehicle_repository.hpp"

namespace zelk {

const LookupSpec<VehicleFilter>& VehicleRepository::spec() {
  static const LookupSpec<VehicleFilter> kSpec{
      .table = "zelk.dbc_vehicle",
      .briefColumns = {"ID", "Flags", "TurnSpeed"},
      .conditions = {idCondition(&VehicleFilter::id, "ID")},
  };
  return kSpec;
}

VehicleRepository::VehicleRepository() : LookupRepository(spec()) {}

}  // namespace zelk
