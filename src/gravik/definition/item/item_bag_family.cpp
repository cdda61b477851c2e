/*
 * Supplies the 18-field ItemBagFamily layout: the ID, then Name_lang at 1 to 17.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemBagFamily() {
  static const DbcSchema schema =
      buildSchema("ItemBagFamily", "nssssssssssssssssi", {one("ID"), localeBlock("Name_lang")});
  return schema;
}

}  // namespace gravik::definition
