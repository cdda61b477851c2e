// Reads of zelk.dbc_item_limit_category: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_limit_category_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemLimitCategoryRepository
    : public LookupRepository<ItemLimitCategoryEntity, BriefItemLimitCategoryEntity, ItemLimitCategoryFilter> {
 public:
  ItemLimitCategoryRepository();

  ZELK_LOOKUP_READS(countItemLimitCategories, getBriefItemLimitCategories, getItemLimitCategories)

  static const LookupSpec<ItemLimitCategoryFilter>& spec();
};

}  // namespace zelk
