/*
 * Supplies the 56-field SkillLine layout; its locale blocks start at fields 3, 20 and 38, with
 * SpellIconID at 37 between the last two.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& skillLine() {
  static const DbcSchema schema = buildSchema(
      "SkillLine", "niissssssssssssssssissssssssssssssssiissssssssssssssssii",
      {one("ID"), one("CategoryID"), one("SkillCostsID"), localeBlock("DisplayName_lang"),
       localeBlock("Description_lang"), one("SpellIconID"), localeBlock("AlternateVerb_lang"), one("CanLink")});
  return schema;
}

}  // namespace gravik::definition
