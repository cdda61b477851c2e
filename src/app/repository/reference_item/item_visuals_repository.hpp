// Reads of zelk.dbc_item_visuals: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_visuals_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemVisualsRepository : public LookupRepository<ItemVisualsEntity, BriefItemVisualsEntity, ItemVisualsFilter> {
 public:
  ItemVisualsRepository();

  ZELK_LOOKUP_READS(countItemVisuals, getBriefItemVisuals, getAllItemVisuals)

  static const LookupSpec<ItemVisualsFilter>& spec();
};

}  // namespace zelk
