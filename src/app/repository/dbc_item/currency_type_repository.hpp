// Access to zelk.dbc_currency_types: the list's count and page joined with the
// world's item_template (and its zhCN locale rows while locales are on), writes
// by ID, the new record and the DBC export's load-all. There is no copy.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_item/currency_type_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class CurrencyTypeRepository
    : public DbcTableRepository<CurrencyTypeEntity, BriefCurrencyTypeEntity, CurrencyTypeFilter> {
 public:
  CurrencyTypeRepository();

  ZELK_DBC_READS(countCurrencyTypes, getBriefCurrencyTypes, getCurrencyType, getCurrencyTypes)
  ZELK_DBC_STORE_UPDATE_DESTROY(storeCurrencyType, updateCurrencyType, destroyCurrencyType)
  EntityType createCurrencyType() const { return createDbcRecord(); }

  static DbcTableSpec<CurrencyTypeFilter> spec();
};

}  // namespace zelk
