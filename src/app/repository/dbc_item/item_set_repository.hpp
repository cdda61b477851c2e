// Access to zelk.dbc_item_set: list and picker reads, writes by ID, new record, copy and the DBC export's
// load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/dbc_item/item_set_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class ItemSetRepository
    : public DbcTableRepository<ItemSetEntity, BriefItemSetEntity, ItemSetFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  ItemSetRepository();

  ZELK_DBC_READS(countItemSets, getBriefItemSets, getItemSet, getItemSets)
  ZELK_DBC_WRITES(storeItemSet, updateItemSet, destroyItemSet, createItemSet, copyItemSet)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_item_set"; }

  static DbcTableSpec<ItemSetFilter> spec();
};

}  // namespace zelk
