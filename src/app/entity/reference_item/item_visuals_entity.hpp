// Records of zelk.dbc_item_visuals, the client's item visuals (five visual-effect slots):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ITEM_VISUALS_FIELDS(F) \
  F(id, "ID", Int, 0)       \
  F(slot0, "Slot0", Int, 0) \
  F(slot1, "Slot1", Int, 0) \
  F(slot2, "Slot2", Int, 0) \
  F(slot3, "Slot3", Int, 0) \
  F(slot4, "Slot4", Int, 0)

#define ZELK_BRIEF_ITEM_VISUALS_FIELDS(F) \
  F(id, "ID", Int, 0)       \
  F(slot0, "Slot0", Int, 0) \
  F(slot1, "Slot1", Int, 0) \
  F(slot2, "Slot2", Int, 0) \
  F(slot3, "Slot3", Int, 0) \
  F(slot4, "Slot4", Int, 0)

namespace zelk {

struct ItemVisualsEntity {
  ZELK_RECORD_FIELDS(ItemVisualsEntity, ZELK_ITEM_VISUALS_FIELDS)
};

struct BriefItemVisualsEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemVisualsEntity, ZELK_BRIEF_ITEM_VISUALS_FIELDS)
};

// Searched by id alone.
using ItemVisualsFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_ITEM_VISUALS_FIELDS
#undef ZELK_BRIEF_ITEM_VISUALS_FIELDS
