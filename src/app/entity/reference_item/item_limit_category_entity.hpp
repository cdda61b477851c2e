// Records of zelk.dbc_item_limit_category, the client's item limit categories:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ITEM_LIMIT_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)  \
  F(quantity, "Quantity", Int, 0)              \
  F(flags, "Flags", Int, 0)

#define ZELK_BRIEF_ITEM_LIMIT_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)             \
  F(quantity, "Quantity", Int, 0) \
  F(flags, "Flags", Int, 0)       \
  F(name, "name", Text, "")

#define ZELK_ITEM_LIMIT_CATEGORY_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemLimitCategoryEntity {
  ZELK_RECORD_FIELDS(ItemLimitCategoryEntity, ZELK_ITEM_LIMIT_CATEGORY_FIELDS)
};

struct BriefItemLimitCategoryEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemLimitCategoryEntity, ZELK_BRIEF_ITEM_LIMIT_CATEGORY_FIELDS)
};

struct ItemLimitCategoryFilter {
  ZELK_FILTER_FIELDS(ItemLimitCategoryFilter, ZELK_ITEM_LIMIT_CATEGORY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_LIMIT_CATEGORY_FIELDS
#undef ZELK_BRIEF_ITEM_LIMIT_CATEGORY_FIELDS
#undef ZELK_ITEM_LIMIT_CATEGORY_FILTER_FIELDS
