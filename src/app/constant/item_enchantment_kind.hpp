// Which client table an item-enchantment list or picker reads.
#pragma once

#include <QString>

namespace zelk {

// Both functions below test only for randomProperty, so a third enumerator would fall into their
// randomSuffix branch without a compile error; it needs a branch of its own in each.
enum class ItemEnchantmentKind { randomProperty, randomSuffix };

inline QString toString(ItemEnchantmentKind kind) {
  return kind == ItemEnchantmentKind::randomProperty ? QStringLiteral("ItemEnchantmentKind.randomProperty")
                                                     : QStringLiteral("ItemEnchantmentKind.randomSuffix");
}

inline QString enchantmentTable(ItemEnchantmentKind kind) {
  return kind == ItemEnchantmentKind::randomProperty ? QStringLiteral("zelk.dbc_item_random_properties")
                                                     : QStringLiteral("zelk.dbc_item_random_suffix");
}

}  // namespace zelk
