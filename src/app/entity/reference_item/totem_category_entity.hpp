// Records of zelk.dbc_totem_category, the client's totem categories:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_TOTEM_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)  \
  F(categoryType, "TotemCategoryType", Int, 0) \
  F(categoryMask, "TotemCategoryMask", Int, 0)

#define ZELK_BRIEF_TOTEM_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  F(categoryType, "TotemCategoryType", Int, 0) \
  F(categoryMask, "TotemCategoryMask", Int, 0) \
  F(name, "name", Text, "")

#define ZELK_TOTEM_CATEGORY_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct TotemCategoryEntity {
  ZELK_RECORD_FIELDS(TotemCategoryEntity, ZELK_TOTEM_CATEGORY_FIELDS)
};

struct BriefTotemCategoryEntity {
  ZELK_LIST_ROW_FIELDS(BriefTotemCategoryEntity, ZELK_BRIEF_TOTEM_CATEGORY_FIELDS)
};

struct TotemCategoryFilter {
  ZELK_FILTER_FIELDS(TotemCategoryFilter, ZELK_TOTEM_CATEGORY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_TOTEM_CATEGORY_FIELDS
#undef ZELK_BRIEF_TOTEM_CATEGORY_FIELDS
#undef ZELK_TOTEM_CATEGORY_FILTER_FIELDS
