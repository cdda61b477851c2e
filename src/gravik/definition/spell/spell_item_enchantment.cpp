/*
 * Supplies the 38-field SpellItemEnchantment layout from single, repeated and locale columns.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& spellItemEnchantment() {
  // The four Effect ranges hold three fields each and fill 2 to 13, so Name_lang starts at 14 and
  // ItemVisual at 31.
  static const DbcSchema schema = buildSchema(
      "SpellItemEnchantment", "niiiiiiiiiiiiissssssssssssssssiiiiiiii",
      {one("ID"), one("Charges"), range("Effect", 0, 2), range("EffectPointsMin", 0, 2), range("EffectPointsMax", 0, 2),
       range("EffectArg", 0, 2), localeBlock("Name_lang"), one("ItemVisual"), one("Flags"), one("Src_itemID"),
       one("Condition_ID"), one("RequiredSkillID"), one("RequiredSkillRank"), one("MinLevel")});
  return schema;
}

}  // namespace gravik::definition
