/*
 * Supplies the 66-field Map layout, the three locale blocks starting at fields 5, 23 and 40.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& map() {
  // In the tail the f letters must line up with MinimapIconScale at 58 and the Corpse pair at 60
  // and 61.
  static const DbcSchema schema = buildSchema(
      "Map", "nsiiissssssssssssssssiissssssssssssssssissssssssssssssssiififfiiii",
      {one("ID"), one("Directory"), one("InstanceType"), one("Flags"), one("PVP"), localeBlock("MapName_lang"),
       one("AreaTableID"), localeBlock("MapDescription0_lang"), localeBlock("MapDescription1_lang"),
       one("LoadingScreenID"), one("MinimapIconScale"), one("CorpseMapID"), range("Corpse", 0, 1),
       one("TimeOfDayOverride"), one("ExpansionID"), one("RaidOffset"), one("MaxPlayers")});
  return schema;
}

}  // namespace gravik::definition
