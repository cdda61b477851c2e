// The description of zelk.dbc_item_random_properties that the generic lookup queries are built from.
#include "repository/reference_item/item_random_properties_repository.hpp"

namespace zelk {

const LookupSpec<ItemRandomPropertiesFilter>& ItemRandomPropertiesRepository::spec() {
  static const LookupSpec<ItemRandomPropertiesFilter> kSpec{
      .table = "zelk.dbc_item_random_properties",
      .briefColumns = {"ID", "Name", "Name_lang_zhCN"},
      .conditions = {idCondition(&ItemRandomPropertiesFilter::id, "ID"),
                     likeCondition(&ItemRandomPropertiesFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

ItemRandomPropertiesRepository::ItemRandomPropertiesRepository() : LookupRepository(spec()) {}

}  // namespace zelk
