// Records of zelk.dbc_item_random_suffix, the client's random item suffixes:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the random suffix structs from field lists expanded inside them. Enchantments and
// allocation values are parallel sets tied by their number: enchantment2 belongs with
// allocationPct2. A change to the slot count has to touch both sets, or an enchantment is left
// without its allocation.
#define ZELK_ITEM_RANDOM_SUFFIX_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)  \
  F(internalName, "InternalName", Text, "")    \
  F(enchantment0, "Enchantment0", Int, 0)      \
  F(enchantment1, "Enchantment1", Int, 0)      \
  F(enchantment2, "Enchantment2", Int, 0)      \
  F(enchantment3, "Enchantment3", Int, 0)      \
  F(enchantment4, "Enchantment4", Int, 0)      \
  F(allocationPct0, "AllocationPct0", Int, 0)  \
  F(allocationPct1, "AllocationPct1", Int, 0)  \
  F(allocationPct2, "AllocationPct2", Int, 0)  \
  F(allocationPct3, "AllocationPct3", Int, 0)  \
  F(allocationPct4, "AllocationPct4", Int, 0)

// Has the zhCN name and the internal name as two separate texts, so either can be empty while the
// other is filled. Neither enchantments nor allocation values are here, so a list row can't tell
// what a suffix grants.
#define ZELK_BRIEF_ITEM_RANDOM_SUFFIX_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "") \
  F(internalName, "InternalName", Text, "")

#define ZELK_ITEM_RANDOM_SUFFIX_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ItemRandomSuffixEntity {
  ZELK_RECORD_FIELDS(ItemRandomSuffixEntity, ZELK_ITEM_RANDOM_SUFFIX_FIELDS)
};

struct BriefItemRandomSuffixEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemRandomSuffixEntity, ZELK_BRIEF_ITEM_RANDOM_SUFFIX_FIELDS)
};

struct ItemRandomSuffixFilter {
  ZELK_FILTER_FIELDS(ItemRandomSuffixFilter, ZELK_ITEM_RANDOM_SUFFIX_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_RANDOM_SUFFIX_FIELDS
#undef ZELK_BRIEF_ITEM_RANDOM_SUFFIX_FIELDS
#undef ZELK_ITEM_RANDOM_SUFFIX_FILTER_FIELDS
