// The description of zelk.dbc_item_limit_category that the generic lookup queries are built from.
#include "repository/reference_item/item_limit_category_repository.hpp"

namespace zelk {

const LookupSpec<ItemLimitCategoryFilter>& ItemLimitCategoryRepository::spec() {
  static const LookupSpec<ItemLimitCategoryFilter> kSpec{
      .table = "zelk.dbc_item_limit_category",
      .briefColumns = {"ID", "Name_lang_zhCN as name", "Quantity", "Flags"},
      .conditions = {idCondition(&ItemLimitCategoryFilter::id, "ID"),
                     likeCondition(&ItemLimitCategoryFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

ItemLimitCategoryRepository::ItemLimitCategoryRepository() : LookupRepository(spec()) {}

}  // namespace zelk
