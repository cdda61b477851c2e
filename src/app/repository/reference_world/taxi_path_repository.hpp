// Reads of zelk.dbc_taxi_path: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/taxi_path_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class TaxiPathRepository : public LookupRepository<TaxiPathEntity, BriefTaxiPathEntity, TaxiPathFilter> {
 public:
  TaxiPathRepository();

  ZELK_LOOKUP_READS(countTaxiPaths, getBriefTaxiPaths, getTaxiPaths)

  static const LookupSpec<TaxiPathFilter>& spec();
};

}  // namespace zelk
