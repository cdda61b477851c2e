/*
 * Supplies the 40-field SpellRange layout; the four f letters are RangeMin at 1 and 2 and RangeMax
 * at 3 and 4.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& spellRange() {
  static const DbcSchema schema =
      buildSchema("SpellRange", "nffffissssssssssssssssissssssssssssssssi",
                  {one("ID"), range("RangeMin", 0, 1), range("RangeMax", 0, 1), one("Flags"),
                   localeBlock("DisplayName_lang"), localeBlock("DisplayNameShort_lang")});
  return schema;
}

}  // namespace gravik::definition
