// Reads of zelk.dbc_item_purchase_group: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_purchase_group_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemPurchaseGroupRepository
    : public LookupRepository<ItemPurchaseGroupEntity, BriefItemPurchaseGroupEntity, ItemPurchaseGroupFilter> {
 public:
  ItemPurchaseGroupRepository();

  ZELK_LOOKUP_READS(countItemPurchaseGroups, getBriefItemPurchaseGroups, getItemPurchaseGroups)

  static const LookupSpec<ItemPurchaseGroupFilter>& spec();
};

}  // namespace zelk
