// The description of zelk.dbc_liquid_type that the generic lookup queries are built from.
#include "repository/reference_world/liquid_type_repository.hpp"

namespace zelk {

const LookupSpec<LiquidTypeFilter>& LiquidTypeRepository::spec() {
  static const LookupSpec<LiquidTypeFilter> kSpec{
      .table = "zelk.dbc_liquid_type",
      .briefColumns = {"ID", "Name", "Flags", "SoundBank", "SpellID"},
      .conditions = {idCondition(&LiquidTypeFilter::id, "ID"), likeCondition(&LiquidTypeFilter::name, "Name")},
  };
  return kSpec;
}

LiquidTypeRepository::LiquidTypeRepository() : LookupRepository(spec()) {}

}  // namespace zelk
