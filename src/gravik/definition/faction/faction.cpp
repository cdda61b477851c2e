/*
 * Supplies the 57-field Faction layout, mixing repeated columns with two closing locale blocks.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& faction() {
  // The four ranges of four fill fields 2 to 17, ParentFactionID is 18, and the f letters at 19
  // and 20 belong to ParentFactionMod.
  static const DbcSchema schema =
      buildSchema("Faction", "niiiiiiiiiiiiiiiiiiffiissssssssssssssssissssssssssssssssi",
                  {one("ID"), one("ReputationIndex"), range("ReputationRaceMask", 0, 3),
                   range("ReputationClassMask", 0, 3), range("ReputationBase", 0, 3), range("ReputationFlags", 0, 3),
                   one("ParentFactionID"), range("ParentFactionMod", 0, 1), range("ParentFactionCap", 0, 1),
                   localeBlock("Name_lang"), localeBlock("Description_lang")});
  return schema;
}

}  // namespace gravik::definition
