/*
 * Supplies the 24-field ItemRandomProperties layout; Name is a lone s field at 1, apart from the
 * Name_lang block at 7 to 23.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemRandomProperties() {
  static const DbcSchema schema =
      buildSchema("ItemRandomProperties", "nsiiiiissssssssssssssssi",
                  {one("ID"), one("Name"), range("Enchantment", 0, 4), localeBlock("Name_lang")});
  return schema;
}

}  // namespace gravik::definition
