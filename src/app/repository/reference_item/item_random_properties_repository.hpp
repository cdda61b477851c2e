// Reads of zelk.dbc_item_random_properties: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_random_properties_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemRandomPropertiesRepository
    : public LookupRepository<ItemRandomPropertiesEntity, BriefItemRandomPropertiesEntity, ItemRandomPropertiesFilter> {
 public:
  ItemRandomPropertiesRepository();

  ZELK_LOOKUP_READS(countItemRandomProperties, getBriefItemRandomProperties, getAllItemRandomProperties)

  static const LookupSpec<ItemRandomPropertiesFilter>& spec();
};

}  // namespace zelk
