/*
 * Supplies the 18-field EmotesTextData layout: the ID, then Text_lang at 1 to 17.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& emotesTextData() {
  static const DbcSchema schema =
      buildSchema("EmotesTextData", "nssssssssssssssssi", {one("ID"), localeBlock("Text_lang")});
  return schema;
}

}  // namespace gravik::definition
