// Reads of zelk.dbc_item_bag_family: the count and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_bag_family_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemBagFamilyRepository : public LookupRepository<ItemBagFamilyEntity, NoRecord, NoFilter> {
 public:
  ItemBagFamilyRepository();

  ZELK_LOOKUP_COUNT_ALL(countItemBagFamilies, getItemBagFamilies)

  static const LookupSpec<NoFilter>& spec();
};

}  // namespace zelk
