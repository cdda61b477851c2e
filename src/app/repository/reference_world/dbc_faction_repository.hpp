// Reads of zelk.dbc_faction: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/dbc_faction_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class DbcFactionRepository : public LookupRepository<DbcFactionEntity, BriefDbcFactionEntity, DbcFactionFilter> {
 public:
  DbcFactionRepository();

  ZELK_LOOKUP_READS(countDbcFactions, getBriefDbcFactions, getDbcFactions)

  static const LookupSpec<DbcFactionFilter>& spec();
};

}  // namespace zelk
