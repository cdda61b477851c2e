// Seed row of the DBC record check (a unit test, with the DBC definitions):
// the subsystems add theirs in <subsystem>_dbc_rows_test.cpp files here.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/reference_creature/vehicle_entity.hpp"

namespace {

[[maybe_unused]] const bool kSeedDbcRowsAdded = zelk::test::addDbcRecordRows({
    zelk::test::worldRecordRow<zelk::VehicleEntity>("dbc_vehicle"),
});

}  // namespace
