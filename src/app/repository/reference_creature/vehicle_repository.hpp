// Reads of zelk.dbc_vehicle: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/vehicle_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class VehicleRepository : public LookupRepository<VehicleEntity, BriefVehicleEntity, VehicleFilter> {
 public:
  VehicleRepository();

  ZELK_LOOKUP_READS(countVehicles, getBriefVehicles, getVehicles)

  static const LookupSpec<VehicleFilter>& spec();
};

}  // namespace zelk
