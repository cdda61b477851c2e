// The description of zelk.dbc_item that the generic lookup queries are built from.
#include "repository/reference_item/dbc_item_repository.hpp"

namespace zelk {

const LookupSpec<DbcItemFilter>& DbcItemRepository::spec() {
  static const LookupSpec<DbcItemFilter> kSpec{
      .table = "zelk.dbc_item",
      .briefColumns = {"ID", "ClassID", "SubclassID", "DisplayInfoID", "InventoryType"},
      .conditions = {idCondition(&DbcItemFilter::id, "ID"),
                     inWhenSetCondition(&DbcItemFilter::handEquippableOnly, "InventoryType",
                                        {13, 14, 15, 17, 21, 22, 23, 25, 26})},
  };
  return kSpec;
}

DbcItemRepository::DbcItemRepository() : LookupRepository(spec()) {}

}  // namespace zelk
