/*
 * Supplies the 53-field ItemSet layout; ItemID 0 to 16 is seventeen fields, 18 to 34, and
 * SetSpellID and SetThreshold follow with eight each.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& itemSet() {
  static const DbcSchema schema =
      buildSchema("ItemSet", "nssssssssssssssssiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                  {one("ID"), localeBlock("Name_lang"), range("ItemID", 0, 16), range("SetSpellID", 0, 7),
                   range("SetThreshold", 0, 7), one("RequiredSkill"), one("RequiredSkillRank")});
  return schema;
}

}  // namespace gravik::definition
