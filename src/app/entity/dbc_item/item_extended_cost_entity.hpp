// Records of zelk.dbc_item_extended_cost, the client's extended prices
// (honor and arena points, up to five items with counts, a rating and a
// purchase group): the full row, the list row (the first 14 columns) with its
// items text, and the list filter (the ID box).
#pragma once

#include <string>

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ITEM_EXTENDED_COST_LIST_COLUMNS_(F) \
  F(id, "ID", Int, 0)                            \
  F(honorPoints, "HonorPoints", Int, 0)          \
  F(arenaPoints, "ArenaPoints", Int, 0)          \
  F(arenaBracket, "ArenaBracket", Int, 0)        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, itemID, "ItemID", Int, 0)   \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, itemCount, "ItemCount", Int, 0)

#define ZELK_ITEM_EXTENDED_COST_FIELDS(F)               \
  ZELK_ITEM_EXTENDED_COST_LIST_COLUMNS_(F)              \
  F(requiredArenaRating, "RequiredArenaRating", Int, 0) \
  F(itemPurchaseGroup, "ItemPurchaseGroup", Int, 0)

namespace zelk {

struct ItemExtendedCostEntity {
  ZELK_RECORD_FIELDS(ItemExtendedCostEntity, ZELK_ITEM_EXTENDED_COST_FIELDS)
};

struct BriefItemExtendedCostEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemExtendedCostEntity, ZELK_ITEM_EXTENDED_COST_LIST_COLUMNS_)

  // The required items as "item x count" pieces joined by ", " (slots whose
  // item is 0 left out), or "-" when there is none.
  std::string displayItems() const;
};

// The ID text as typed; the server compares it (no parsing here).
struct ItemExtendedCostFilter {
  ZELK_FILTER_FIELDS(ItemExtendedCostFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_EXTENDED_COST_LIST_COLUMNS_
#undef ZELK_ITEM_EXTENDED_COST_FIELDS
