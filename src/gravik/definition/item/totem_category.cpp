/*
 * Supplies the 20-field TotemCategory layout; Name_lang ends at field 17, so the type is 18 and
 * the mask 19.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& totemCategory() {
  static const DbcSchema schema =
      buildSchema("TotemCategory", "nssssssssssssssssiii",
                  {one("ID"), localeBlock("Name_lang"), one("TotemCategoryType"), one("TotemCategoryMask")});
  return schema;
}

}  // namespace gravik::definition
