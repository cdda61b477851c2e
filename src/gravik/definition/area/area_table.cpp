/*
 * Supplies the 36-field AreaTable layout, with one format letter per field.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& areaTable() {
  // Range bounds are inclusive, so LiquidTypeID 0 to 3 takes four fields, 29 to 32; the two f
  // letters then fall on MinElevation and Ambient_multiplier, 33 and 34.
  static const DbcSchema schema =
      buildSchema("AreaTable", "niiiiiiiiiissssssssssssssssiiiiiiffi",
                  {one("ID"), one("ContinentID"), one("ParentAreaID"), one("AreaBit"), one("Flags"),
                   one("SoundProviderPref"), one("SoundProviderPrefUnderwater"), one("AmbienceID"), one("ZoneMusic"),
                   one("IntroSound"), one("ExplorationLevel"), localeBlock("AreaName_lang"), one("FactionGroupMask"),
                   range("LiquidTypeID", 0, 3), one("MinElevation"), one("Ambient_multiplier"), one("LightID")});
  return schema;
}

}  // namespace gravik::definition
