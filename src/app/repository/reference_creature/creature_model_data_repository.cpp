// The description of zelk.dbc_creature_model_data that the generic lookup queries are built from.
#include "repository/reference_creature/creature_model_data_repository.hpp"

namespace zelk {

const LookupSpec<NoFilter>& CreatureModelDataRepository::spec() {
  static const LookupSpec<NoFilter> kSpec{
      .table = "zelk.dbc_creature_model_data",
      .loadAllOrder = "ID",
  };
  return kSpec;
}

CreatureModelDataRepository::CreatureModelDataRepository() : LookupRepository(spec()) {}

}  // namespace zelk
