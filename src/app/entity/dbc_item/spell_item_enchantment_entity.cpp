/*
 * Turns an enchantment effect number into its display label.
 */
#include "entity/dbc_item/spell_item_enchantment_entity.hpp"

#include <array>
#include <string_view>

namespace zelk {

std::string spellItemEnchantmentEffectLabel(std::int64_t effect) {
  static constexpr std::array<std::string_view, 9> kNames = {"无效果", "战斗触发法术", "武器伤害", "装备法术", "抗性",
                                                             "属性",   "图腾武器伤害", "使用法术", "棱彩插槽"};
  // The size is cast to signed so that a negative effect compares correctly: 8 gets the last name,
  // while 9 and -1 come back as digits.
  if (effect >= 0 && effect < static_cast<std::int64_t>(kNames.size())) {
    return std::string(kNames[static_cast<std::size_t>(effect)]);
  }
  return std::to_string(effect);
}

}  // namespace zelk
