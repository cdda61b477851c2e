/*
 * Supplies the 18-field QuestSort layout: the ID, then SortName_lang at 1 to 17.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& questSort() {
  static const DbcSchema schema =
      buildSchema("QuestSort", "nssssssssssssssssi", {one("ID"), localeBlock("SortName_lang")});
  return schema;
}

}  // namespace gravik::definition
