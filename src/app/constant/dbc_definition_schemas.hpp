// The schemas of the client files that only the application handles (the
// library's own schemas live in gravik/definition). Each is built on first use.
#pragma once

#include "gravik/dbc/schema.hpp"

namespace zelk {

// Declares one argument-free accessor for each client table, which hands back a const reference to
// that table's schema. The caller borrows the object and must neither free nor change it; binding
// the result to a const reference avoids a copy. As the schema is reached by a call and not
// through a global object, code that runs during static initialisation can ask for it too.
const gravik::DbcSchema& cinematicSequencesSchema();
const gravik::DbcSchema& creatureDisplayInfoSchema();
const gravik::DbcSchema& creatureModelDataSchema();
const gravik::DbcSchema& creatureMovementInfoSchema();
const gravik::DbcSchema& creatureSpellDataSchema();
const gravik::DbcSchema& currencyTypesSchema();
const gravik::DbcSchema& destructibleModelDataSchema();
// The accessors share one signature, so taking emotesTextSchema for emotesSchema, or
// itemVisualsSchema for itemVisualEffectsSchema, still compiles; match the accessor to the table
// by hand.
const gravik::DbcSchema& emotesTextSchema();
const gravik::DbcSchema& emotesSchema();
const gravik::DbcSchema& factionTemplateSchema();
const gravik::DbcSchema& gemPropertiesSchema();
const gravik::DbcSchema& glyphPropertiesSchema();
const gravik::DbcSchema& gameObjectArtKitSchema();
const gravik::DbcSchema& gameObjectDisplayInfoSchema();
const gravik::DbcSchema& holidaysSchema();
const gravik::DbcSchema& itemDisplayInfoSchema();
const gravik::DbcSchema& itemSchema();
const gravik::DbcSchema& itemExtendedCostSchema();
const gravik::DbcSchema& itemVisualEffectsSchema();
const gravik::DbcSchema& itemVisualsSchema();
const gravik::DbcSchema& lockSchema();
const gravik::DbcSchema& lightSchema();
const gravik::DbcSchema& liquidTypeSchema();
const gravik::DbcSchema& questFactionRewardSchema();
const gravik::DbcSchema& scalingStatDistributionSchema();
const gravik::DbcSchema& scalingStatValuesSchema();
const gravik::DbcSchema& spellDurationSchema();
const gravik::DbcSchema& spellIconSchema();
const gravik::DbcSchema& spellItemEnchantmentConditionSchema();
const gravik::DbcSchema& soundAmbienceSchema();
const gravik::DbcSchema& soundProviderPreferencesSchema();
const gravik::DbcSchema& talentSchema();
const gravik::DbcSchema& taxiPathSchema();
const gravik::DbcSchema& vehicleSchema();
const gravik::DbcSchema& zoneMusicSchema();
const gravik::DbcSchema& zoneIntroMusicTableSchema();

}  // namespace zelk
