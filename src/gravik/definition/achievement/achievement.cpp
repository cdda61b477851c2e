/*
 * Supplies the 62-field Achievement layout, naming the format's letters in field order.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& achievement() {
  // A locale block covers 17 letters, sixteen s and one i: after the four leading fields,
  // Title_lang takes fields 4 to 20 and Description_lang 21 to 37.
  static const DbcSchema schema =
      buildSchema("Achievement", "niiissssssssssssssssissssssssssssssssiiiiiissssssssssssssssiii",
                  {one("ID"), one("Faction"), one("Instance_ID"), one("Supercedes"), localeBlock("Title_lang"),
                   localeBlock("Description_lang"), one("Category"), one("Points"), one("Ui_order"), one("Flags"),
                   one("IconID"), localeBlock("Reward_lang"), one("Minimum_criteria"), one("Shares_criteria")});
  return schema;
}

}  // namespace gravik::definition
