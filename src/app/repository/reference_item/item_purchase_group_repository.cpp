// The description of zelk.dbc_item_purchase_group that the generic lookup queries are built from.
#include "repository/reference_item/item_purchase_group_repository.hpp"

namespace zelk {

const LookupSpec<ItemPurchaseGroupFilter>& ItemPurchaseGroupRepository::spec() {
  static const LookupSpec<ItemPurchaseGroupFilter> kSpec{
      .table = "zelk.dbc_item_purchase_group",
      .briefColumns = {"ID", "Name_lang_zhCN"},
      .conditions = {idCondition(&ItemPurchaseGroupFilter::id, "ID"),
                     likeCondition(&ItemPurchaseGroupFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

ItemPurchaseGroupRepository::ItemPurchaseGroupRepository() : LookupRepository(spec()) {}

}  // namespace zelk
