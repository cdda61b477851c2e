// The description of zelk.dbc_item_display_info that the generic lookup queries are built from.
#include "repository/reference_item/item_display_info_repository.hpp"

namespace zelk {

const LookupSpec<ItemDisplayInfoFilter>& ItemDisplayInfoRepository::spec() {
  static const LookupSpec<ItemDisplayInfoFilter> kSpec{
      .table = "zelk.dbc_item_display_info",
      .briefColumns = {"ID", "ModelName0", "InventoryIcon0"},
      .conditions = {idCondition(&ItemDisplayInfoFilter::id, "ID"),
                     likeCondition(&ItemDisplayInfoFilter::name, "ModelName0")},
  };
  return kSpec;
}

ItemDisplayInfoRepository::ItemDisplayInfoRepository() : LookupRepository(spec()) {}

}  // namespace zelk
