// Reads of zelk.dbc_item_set: the list and picker count and page, the row by ID and the DBC export's load-all.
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
  std::string dbcLocaleTableName() const override { return "zelk.dbc_item_set"; }

  static DbcTableSpec<ItemSetFilter> spec();
};

}  // namespace zelk
