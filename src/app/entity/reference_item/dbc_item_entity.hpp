// Records of zelk.dbc_item, the client's item table (class, display, inventory type):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_DBC_ITEM_FIELDS(F) \
  F(id, "ID", Int, 0)                                             \
  F(classId, "ClassID", Int, 0)                                   \
  F(subclassId, "SubclassID", Int, 0)                             \
  F(soundOverrideSubclassId, "Sound_override_subclassID", Int, 0) \
  F(material, "Material", Int, 0)                                 \
  F(displayInfoId, "DisplayInfoID", Int, 0)                       \
  F(inventoryType, "InventoryType", Int, 0)                       \
  F(sheatheType, "SheatheType", Int, 0)

#define ZELK_BRIEF_DBC_ITEM_FIELDS(F) \
  F(id, "ID", Int, 0)                       \
  F(classId, "ClassID", Int, 0)             \
  F(subclassId, "SubclassID", Int, 0)       \
  F(displayInfoId, "DisplayInfoID", Int, 0) \
  F(inventoryType, "InventoryType", Int, 0)

#define ZELK_DBC_ITEM_FILTER_FIELDS(F) F(id, Text) F(handEquippableOnly, Flag)

namespace zelk {

struct DbcItemEntity {
  ZELK_RECORD_FIELDS(DbcItemEntity, ZELK_DBC_ITEM_FIELDS)
};

struct BriefDbcItemEntity {
  ZELK_LIST_ROW_FIELDS(BriefDbcItemEntity, ZELK_BRIEF_DBC_ITEM_FIELDS)
};

struct DbcItemFilter {
  ZELK_FILTER_FIELDS(DbcItemFilter, ZELK_DBC_ITEM_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_DBC_ITEM_FIELDS
#undef ZELK_BRIEF_DBC_ITEM_FIELDS
#undef ZELK_DBC_ITEM_FILTER_FIELDS
