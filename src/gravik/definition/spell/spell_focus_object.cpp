/*
 * Supplies the 18-field SpellFocusObject layout: the ID, then Name_lang at 1 to 17.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& spellFocusObject() {
  static const DbcSchema schema =
      buildSchema("SpellFocusObject", "nssssssssssssssssi", {one("ID"), localeBlock("Name_lang")});
  return schema;
}

}  // namespace gravik::definition
