/*
 * Supplies the 19-field CurrencyCategory layout; Name_lang takes the last 17 fields, 2 to 18.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& currencyCategory() {
  static const DbcSchema schema =
      buildSchema("CurrencyCategory", "nissssssssssssssssi", {one("ID"), one("Flags"), localeBlock("Name_lang")});
  return schema;
}

}  // namespace gravik::definition
