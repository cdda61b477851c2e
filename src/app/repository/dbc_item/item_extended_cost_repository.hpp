// Access to zelk.dbc_item_extended_cost: list and picker reads, writes by ID, new record, copy and the DBC export's
// load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_item/item_extended_cost_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class ItemExtendedCostRepository
    : public DbcTableRepository<ItemExtendedCostEntity, BriefItemExtendedCostEntity, ItemExtendedCostFilter> {
 public:
  ItemExtendedCostRepository();

  ZELK_DBC_READS(countItemExtendedCosts, getBriefItemExtendedCosts, getItemExtendedCost, getItemExtendedCosts)
  ZELK_DBC_WRITES(storeItemExtendedCost, updateItemExtendedCost, destroyItemExtendedCost, createItemExtendedCost,
                  copyItemExtendedCost)

  static DbcTableSpec<ItemExtendedCostFilter> spec();
};

}  // namespace zelk
