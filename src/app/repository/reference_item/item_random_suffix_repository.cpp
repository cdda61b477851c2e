// The description of zelk.dbc_item_random_suffix that the generic lookup queries are built from.
#include "repository/reference_item/item_random_suffix_repository.hpp"

namespace zelk {

const LookupSpec<ItemRandomSuffixFilter>& ItemRandomSuffixRepository::spec() {
  static const LookupSpec<ItemRandomSuffixFilter> kSpec{
      .table = "zelk.dbc_item_random_suffix",
      .briefColumns = {"ID", "Name_lang_zhCN", "InternalName"},
      .conditions = {idCondition(&ItemRandomSuffixFilter::id, "ID"),
                     likeCondition(&ItemRandomSuffixFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

ItemRandomSuffixRepository::ItemRandomSuffixRepository() : LookupRepository(spec()) {}

}  // namespace zelk
