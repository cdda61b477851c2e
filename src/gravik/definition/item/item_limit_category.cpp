/*
 * Supplies the 20-field ItemLimitCategory layout; Name_lang ends at field 17, leaving Quantity at
 * 18 and Flags at 19.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemLimitCategory() {
  static const DbcSchema schema = buildSchema("ItemLimitCategory", "nssssssssssssssssiii",
                                              {one("ID"), localeBlock("Name_lang"), one("Quantity"), one("Flags")});
  return schema;
}

}  // namespace gravik::definition
