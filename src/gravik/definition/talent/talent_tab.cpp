/*
 * Supplies the 24-field TalentTab layout; the closing s, outside the locale block, is
 * BackgroundFile at field 23.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& talentTab() {
  static const DbcSchema schema =
      buildSchema("TalentTab", "nssssssssssssssssiiiiiis",
                  {one("ID"), localeBlock("Name_lang"), one("SpellIconID"), one("RaceMask"), one("ClassMask"),
                   one("CategoryEnumID"), one("OrderIndex"), one("BackgroundFile")});
  return schema;
}

}  // namespace gravik::definition
