// Records of zelk.dbc_item_purchase_group, the client's item purchase groups:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the purchase group structs from field lists that the record, list-row and filter macros
// expand. The eight item ids are separate numbered members, not an array, so code that walks them
// has to name itemID0 to itemID7 one by one.
#define ZELK_ITEM_PURCHASE_GROUP_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  F(itemID0, "ItemID0", Int, 0)                \
  F(itemID1, "ItemID1", Int, 0)                \
  F(itemID2, "ItemID2", Int, 0)                \
  F(itemID3, "ItemID3", Int, 0)                \
  F(itemID4, "ItemID4", Int, 0)                \
  F(itemID5, "ItemID5", Int, 0)                \
  F(itemID6, "ItemID6", Int, 0)                \
  F(itemID7, "ItemID7", Int, 0)                \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

// Names the zhCN column directly instead of using ZELK_LOCALE_FIELDS, so a list row has one
// language of the name and none of the item ids. A group without a zhCN name has nothing else here
// to show but its id.
#define ZELK_BRIEF_ITEM_PURCHASE_GROUP_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_ITEM_PURCHASE_GROUP_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemPurchaseGroupEntity {
  ZELK_RECORD_FIELDS(ItemPurchaseGroupEntity, ZELK_ITEM_PURCHASE_GROUP_FIELDS)
};

struct BriefItemPurchaseGroupEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemPurchaseGroupEntity, ZELK_BRIEF_ITEM_PURCHASE_GROUP_FIELDS)
};

struct ItemPurchaseGroupFilter {
  ZELK_FILTER_FIELDS(ItemPurchaseGroupFilter, ZELK_ITEM_PURCHASE_GROUP_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_PURCHASE_GROUP_FIELDS
#undef ZELK_BRIEF_ITEM_PURCHASE_GROUP_FIELDS
#undef ZELK_ITEM_PURCHASE_GROUP_FILTER_FIELDS
