// The description of zelk.dbc_item_extended_cost; the ID box is compared as typed.
#include "repository/dbc_item/item_extended_cost_repository.hpp"

namespace zelk {

DbcTableSpec<ItemExtendedCostFilter> ItemExtendedCostRepository::spec() {
  // The table name stands twice, for the record itself and for its list, so a rename has to change
  // both. Pages and the load-all share the ID order, which keeps the list and the export in the
  // same sequence.
  return {
      .table = "zelk.dbc_item_extended_cost",
      .list =
          {
              .table = "zelk.dbc_item_extended_cost",
              .briefColumns = {"`ID`", "`HonorPoints`", "`ArenaPoints`", "`ArenaBracket`", "`ItemID0`", "`ItemID1`",
                               "`ItemID2`", "`ItemID3`", "`ItemID4`", "`ItemCount0`", "`ItemCount1`", "`ItemCount2`",
                               "`ItemCount3`", "`ItemCount4`"},
              .conditions = {asTypedCondition(&ItemExtendedCostFilter::id, "`ID`")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
  };
}

// The base gets its own freshly built description; no static copy is shared here.
ItemExtendedCostRepository::ItemExtendedCostRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
