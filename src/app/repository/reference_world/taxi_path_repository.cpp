// The description of zelk.dbc_taxi_path that the generic lookup queries are built from.
#include "repository/reference_world/taxi_path_repository.hpp"

namespace zelk {

const LookupSpec<TaxiPathFilter>& TaxiPathRepository::spec() {
  static const LookupSpec<TaxiPathFilter> kSpec{
      .table = "zelk.dbc_taxi_path",
      .briefColumns = {"ID", "FromTaxiNode", "ToTaxiNode", "Cost"},
      .conditions = {idCondition(&TaxiPathFilter::id, "ID")},
  };
  return kSpec;
}

TaxiPathRepository::TaxiPathRepository() : LookupRepository(spec()) {}

}  // namespace zelk
