// The description of zelk.dbc_totem_category that the generic lookup queries are built from.
#include "repository/reference_item/totem_category_repository.hpp"

namespace zelk {

const LookupSpec<TotemCategoryFilter>& TotemCategoryRepository::spec() {
  static const LookupSpec<TotemCategoryFilter> kSpec{
      .table = "zelk.dbc_totem_category",
      .briefColumns = {"ID", "Name_lang_zhCN as name", "TotemCategoryType", "TotemCategoryMask"},
      .conditions = {idCondition(&TotemCategoryFilter::id, "ID"),
                     likeCondition(&TotemCategoryFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

TotemCategoryRepository::TotemCategoryRepository() : LookupRepository(spec()) {}

}  // namespace zelk
