// Reads of zelk.dbc_item_display_info: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_display_info_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemDisplayInfoRepository
    : public LookupRepository<ItemDisplayInfoEntity, BriefItemDisplayInfoEntity, ItemDisplayInfoFilter> {
 public:
  ItemDisplayInfoRepository();

  ZELK_LOOKUP_READS(countItemDisplayInfos, getBriefItemDisplayInfos, getItemDisplayInfos)

  static const LookupSpec<ItemDisplayInfoFilter>& spec();
};

}  // namespace zelk
