// The description of zelk.dbc_destructible_model_data that the generic lookup queries are built from.
#include "repository/reference_object/destructible_model_data_repository.hpp"

namespace zelk {

const LookupSpec<DestructibleModelDataFilter>& DestructibleModelDataRepository::spec() {
  static const LookupSpec<DestructibleModelDataFilter> kSpec{
      .table = "zelk.dbc_destructible_model_data",
      .briefColumns = {"ID", "State1WMO", "State2WMO", "State3WMO"},
      .conditions = {idCondition(&DestructibleModelDataFilter::id, "ID")},
  };
  return kSpec;
}

DestructibleModelDataRepository::DestructibleModelDataRepository() : LookupRepository(spec()) {}

}  // namespace zelk
