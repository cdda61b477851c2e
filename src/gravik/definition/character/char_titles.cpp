/*
 * Supplies the 37-field CharTitles layout; its two locale blocks take fields 2 to 18 and 19 to 35.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& charTitles() {
  static const DbcSchema schema = buildSchema(
      "CharTitles", "nissssssssssssssssissssssssssssssssii",
      {one("ID"), one("Condition_ID"), localeBlock("Name_lang"), localeBlock("Name1_lang"), one("Mask_ID")});
  return schema;
}

}  // namespace gravik::definition
