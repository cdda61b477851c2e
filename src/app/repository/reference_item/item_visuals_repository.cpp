// The description of zelk.dbc_item_visuals that the generic lookup queries are built from.
#include "repository/reference_item/item_visuals_repository.hpp"

namespace zelk {

const LookupSpec<ItemVisualsFilter>& ItemVisualsRepository::spec() {
  static const LookupSpec<ItemVisualsFilter> kSpec{
      .table = "zelk.dbc_item_visuals",
      .briefColumns = {"ID", "Slot0", "Slot1", "Slot2", "Slot3", "Slot4"},
      .conditions = {idCondition(&ItemVisualsFilter::id, "ID")},
  };
  return kSpec;
}

ItemVisualsRepository::ItemVisualsRepository() : LookupRepository(spec()) {}

}  // namespace zelk
