// The description of zelk.dbc_currency_category that the generic lookup queries are built from.
#include "repository/reference_item/currency_category_repository.hpp"

namespace zelk {

const LookupSpec<CurrencyCategoryFilter>& CurrencyCategoryRepository::spec() {
  static const LookupSpec<CurrencyCategoryFilter> kSpec{
      .table = "zelk.dbc_currency_category",
      .briefColumns = {"ID", "Flags", "Name_lang_zhCN"},
      .conditions = {idCondition(&CurrencyCategoryFilter::id, "ID"),
                     likeCondition(&CurrencyCategoryFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

CurrencyCategoryRepository::CurrencyCategoryRepository() : LookupRepository(spec()) {}

}  // namespace zelk
