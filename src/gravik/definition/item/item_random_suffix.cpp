/*
 * Supplies the 29-field ItemRandomSuffix layout; the single s after the locale block is
 * InternalName at 18, followed by two groups of five at 19 and 24.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemRandomSuffix() {
  static const DbcSchema schema = buildSchema("ItemRandomSuffix", "nssssssssssssssssisiiiiiiiiii",
                                              {one("ID"), localeBlock("Name_lang"), one("InternalName"),
                                               range("Enchantment", 0, 4), range("AllocationPct", 0, 4)});
  return schema;
}

}  // namespace gravik::definition
