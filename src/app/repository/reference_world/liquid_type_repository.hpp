// Reads of zelk.dbc_liquid_type: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/liquid_type_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class LiquidTypeRepository : public LookupRepository<LiquidTypeEntity, BriefLiquidTypeEntity, LiquidTypeFilter> {
 public:
  LiquidTypeRepository();

  ZELK_LOOKUP_READS(countLiquidTypes, getBriefLiquidTypes, getLiquidTypes)

  static const LookupSpec<LiquidTypeFilter>& spec();
};

}  // namespace zelk
