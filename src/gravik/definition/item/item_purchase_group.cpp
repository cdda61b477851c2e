/*
 * Supplies the 26-field ItemPurchaseGroup layout; ItemID 0 to 7 is eight fields, so Name_lang
 * starts at field 9.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemPurchaseGroup() {
  static const DbcSchema schema = buildSchema("ItemPurchaseGroup", "niiiiiiiissssssssssssssssi",
                                              {one("ID"), range("ItemID", 0, 7), localeBlock("Name_lang")});
  return schema;
}

}  // namespace gravik::definition
