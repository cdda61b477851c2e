// Records of zelk.dbc_item_random_properties, the client's random item properties:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the random property structs from field lists, so a column is added by editing a list and
// not a struct. The full list has both a plain Name column and the Name_lang locale set, which are
// separate values, plus five numbered enchantment members.
#define ZELK_ITEM_RANDOM_PROPERTIES_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  F(name, "Name", Text, "")                    \
  F(enchantment0, "Enchantment0", Int, 0)      \
  F(enchantment1, "Enchantment1", Int, 0)      \
  F(enchantment2, "Enchantment2", Int, 0)      \
  F(enchantment3, "Enchantment3", Int, 0)      \
  F(enchantment4, "Enchantment4", Int, 0)      \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

// Carries both names, so a row whose zhCN text is empty may still have text in name. The
// enchantments are left out and need the full row.
#define ZELK_BRIEF_ITEM_RANDOM_PROPERTIES_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(name, "Name", Text, "")                   \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_ITEM_RANDOM_PROPERTIES_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemRandomPropertiesEntity {
  ZELK_RECORD_FIELDS(ItemRandomPropertiesEntity, ZELK_ITEM_RANDOM_PROPERTIES_FIELDS)
};

struct BriefItemRandomPropertiesEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemRandomPropertiesEntity, ZELK_BRIEF_ITEM_RANDOM_PROPERTIES_FIELDS)
};

struct ItemRandomPropertiesFilter {
  ZELK_FILTER_FIELDS(ItemRandomPropertiesFilter, ZELK_ITEM_RANDOM_PROPERTIES_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_RANDOM_PROPERTIES_FIELDS
#undef ZELK_BRIEF_ITEM_RANDOM_PROPERTIES_FIELDS
#undef ZELK_ITEM_RANDOM_PROPERTIES_FILTER_FIELDS
