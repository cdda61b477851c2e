// Reads of zelk.dbc_item: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/dbc_item_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class DbcItemRepository : public LookupRepository<DbcItemEntity, BriefDbcItemEntity, DbcItemFilter> {
 public:
  DbcItemRepository();

  ZELK_LOOKUP_READS(countDbcItems, getBriefDbcItems, getDbcItems)

  static const LookupSpec<DbcItemFilter>& spec();
};

}  // namespace zelk
