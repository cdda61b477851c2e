// Records of item_enchantment_template, the members of an item's random
// enchantment group, one row per (entry, ench): the full row, its key, the list
// row of the tab and of the group pickers, the pickers' filter and the tab's
// link (group id and kind). Plain values.
#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>

#include "constant/item_enchantment_kind.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ITEM_ENCHANTMENT_TEMPLATE_FIELDS(F) \
  F(entry, "entry", Int, 0)                      \
  F(ench, "ench", Int, 0)                        \
  F(chance, "chance", Float, 0.0)

#define ZELK_ITEM_ENCHANTMENT_TEMPLATE_KEY_FIELDS(F) \
  F(entry, "entry", Int, 0)                          \
  F(ench, "ench", Int, 0)

// A member row fills entry, ench, chance and name; a group row fills entry and
// itemCount (the group's members that exist in the kind's client table).
#define ZELK_BRIEF_ITEM_ENCHANTMENT_TEMPLATE_FIELDS(F) \
  F(entry, "entry", Int, 0)                            \
  F(ench, "ench", Int, 0)                              \
  F(chance, "chance", Float, 0.0)                      \
  F(name, "name", Text, "")                            \
  F(itemCount, "ItemCount", Int, 0)

#define ZELK_ITEM_ENCHANTMENT_TEMPLATE_FILTER_FIELDS(F) F(entry, Text)

namespace zelk {

struct ItemEnchantmentTemplateKey {
  ZELK_RECORD_FIELDS(ItemEnchantmentTemplateKey, ZELK_ITEM_ENCHANTMENT_TEMPLATE_KEY_FIELDS)
};

struct ItemEnchantmentTemplateEntity {
  ZELK_RECORD_FIELDS(ItemEnchantmentTemplateEntity, ZELK_ITEM_ENCHANTMENT_TEMPLATE_FIELDS)
};

struct BriefItemEnchantmentTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemEnchantmentTemplateEntity, ZELK_BRIEF_ITEM_ENCHANTMENT_TEMPLATE_FIELDS)

  ItemEnchantmentTemplateKey key() const { return {.entry = entry, .ench = ench}; }
};

struct ItemEnchantmentTemplateFilter {
  ZELK_FILTER_FIELDS(ItemEnchantmentTemplateFilter, ZELK_ITEM_ENCHANTMENT_TEMPLATE_FILTER_FIELDS)
};

// The group an item draws from: the id its RandomProperty or RandomSuffix
// column names, and which of the two it was.
struct ItemEnchantmentTemplateLinkKey {
  std::int64_t id = 0;
  ItemEnchantmentKind kind = ItemEnchantmentKind::randomProperty;

  bool operator==(const ItemEnchantmentTemplateLinkKey&) const = default;
  std::size_t hashCode() const {
    return hashCombine(std::hash<std::int64_t>{}(id), static_cast<std::size_t>(kind));
  }
};

}  // namespace zelk

#undef ZELK_ITEM_ENCHANTMENT_TEMPLATE_FIELDS
#undef ZELK_ITEM_ENCHANTMENT_TEMPLATE_KEY_FIELDS
#undef ZELK_BRIEF_ITEM_ENCHANTMENT_TEMPLATE_FIELDS
#undef ZELK_ITEM_ENCHANTMENT_TEMPLATE_FILTER_FIELDS
