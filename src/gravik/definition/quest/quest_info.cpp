/*
 * Supplies the 18-field QuestInfo layout: the ID, then InfoName_lang at 1 to 17.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& questInfo() {
  static const DbcSchema schema =
      buildSchema("QuestInfo", "nssssssssssssssssi", {one("ID"), localeBlock("InfoName_lang")});
  return schema;
}

}  // namespace gravik::definition
