// The description of zelk.dbc_light that the generic lookup queries are built from.
#include "repository/reference_world/light_repository.hpp"

namespace zelk {

const LookupSpec<LightFilter>& LightRepository::spec() {
  static const LookupSpec<LightFilter> kSpec{
      .table = "zelk.dbc_light",
      .briefColumns = {"ID", "ContinentID", "GameCoords0", "GameCoords1", "GameCoords2"},
      .conditions = {idCondition(&LightFilter::id, "ID"), idCondition(&LightFilter::continentId, "ContinentID")},
  };
  return kSpec;
}

LightRepository::LightRepository() : LookupRepository(spec()) {}

}  // namespace zelk
