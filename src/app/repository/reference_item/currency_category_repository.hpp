// Reads of zelk.dbc_currency_category: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/currency_category_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CurrencyCategoryRepository
    : public LookupRepository<CurrencyCategoryEntity, BriefCurrencyCategoryEntity, CurrencyCategoryFilter> {
 public:
  CurrencyCategoryRepository();

  ZELK_LOOKUP_READS(countCurrencyCategories, getBriefCurrencyCategories, getCurrencyCategories)

  static const LookupSpec<CurrencyCategoryFilter>& spec();
};

}  // namespace zelk
