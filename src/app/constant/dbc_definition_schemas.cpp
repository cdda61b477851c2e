/*
 * Describes the column layout of client files, one function per file, each handing buildSchema a
 * file name, a string of type letters and the column names in file order. Letters and names pair
 * up by position, with a range standing for several consecutive columns of one base name, so the
 * two lists have to be edited together. Each function keeps its schema in a static and returns a
 * reference to it, which is what lets the definition list hold references instead of copies.
 */
#include "constant/dbc_definition_schemas.hpp"

namespace zelk {

using gravik::localeBlock;
using gravik::one;
using gravik::range;

// Both ends of a range count: range("Camera", 0, 7) covers eight columns, so ID, SoundID and the
// cameras make ten, matching the ten letters.
const gravik::DbcSchema& cinematicSequencesSchema() {
  // Static, because the caller receives a reference that must stay valid after the return. The
  // schema is built on the first call and the same object is handed out afterwards.
  static const gravik::DbcSchema schema =
      gravik::buildSchema("CinematicSequences", "niiiiiiiii", {one("ID"), one("SoundID"), range("Camera", 0, 7)});
  return schema;
}

// Sixteen columns. The lone f belongs to CreatureModelScale, and the four s letters cover the
// three TextureVariation columns plus PortraitTextureName; a name inserted before them without its
// letter would shift every later pairing.
const gravik::DbcSchema& creatureDisplayInfoSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("CreatureDisplayInfo", "niiifissssiiiiii",
                          {one("ID"), one("ModelID"), one("SoundID"), one("ExtendedDisplayInfoID"),
                           one("CreatureModelScale"), one("CreatureModelAlpha"), range("TextureVariation", 0, 2),
                           one("PortraitTextureName"), one("SizeClass"), one("BloodID"), one("NPCSoundID"),
                           one("ParticleColorID"), one("CreatureGeosetData"), one("ObjectEffectPackageID")});
  return schema;
}

// Twenty-eight columns, named one by one. The final run of f letters starts at CollisionWidth, the
// fifteenth column, and covers fourteen names through MissileCollisionRaise. The box corners are
// spelled out per axis here, unlike the ranges in gameObjectDisplayInfoSchema, so the two files do
// not share column names.
const gravik::DbcSchema& creatureModelDataSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("CreatureModelData", "nisifiifffiiiiffffffffffffff",
                                                              {one("ID"),
                                                               one("Flags"),
                                                               one("ModelName"),
                                                               one("SizeClass"),
                                                               one("ModelScale"),
                                                               one("BloodID"),
                                                               one("FootprintTextureID"),
                                                               one("FootprintTextureLength"),
                                                               one("FootprintTextureWidth"),
                                                               one("FootprintParticleScale"),
                                                               one("FoleyMaterialID"),
                                                               one("FootstepShakeSize"),
                                                               one("DeathThudShakeSize"),
                                                               one("SoundID"),
                                                               one("CollisionWidth"),
                                                               one("CollisionHeight"),
                                                               one("MountHeight"),
                                                               one("GeoBoxMinX"),
                                                               one("GeoBoxMinY"),
                                                               one("GeoBoxMinZ"),
                                                               one("GeoBoxMaxX"),
                                                               one("GeoBoxMaxY"),
                                                               one("GeoBoxMaxZ"),
                                                               one("WorldEffectScale"),
                                                               one("AttachedEffectScale"),
                                                               one("MissileCollisionRadius"),
                                                               one("MissileCollisionPush"),
                                                               one("MissileCollisionRaise")});
  return schema;
}

// The smallest layout with an f: the ID and a single value.
const gravik::DbcSchema& creatureMovementInfoSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("CreatureMovementInfo", "nf", {one("ID"), one("SmoothFacingChaseRate")});
  return schema;
}

// Two parallel groups of four: the Spells columns all come first, then the Availability columns,
// so entry k of one belongs to position k of the other, four columns further on. With the ID that
// makes nine.
const gravik::DbcSchema& creatureSpellDataSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "CreatureSpellData", "niiiiiiii", {one("ID"), range("Spells", 0, 3), range("Availability", 0, 3)});
  return schema;
}

// Four columns, all i after the ID. The category column is named CategoryID, and a reader has to
// use that exact name.
const gravik::DbcSchema& currencyTypesSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("CurrencyTypes", "niii", {one("ID"), one("ItemID"), one("CategoryID"), one("BitIndex")});
  return schema;
}

// The states do not have equal sets of columns, so they cannot be folded into ranges. State 0 has
// two columns and no WMO, states 1 and 2 have four each, and state 3 has three, with an Init
// column in place of Destruction. With the ID and the five columns after them: 1 + 2 + 4 + 4 + 3 +
// 5 = 19.
const gravik::DbcSchema& destructibleModelDataSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "DestructibleModelData", "niiiiiiiiiiiiiiiiii",
      {one("ID"), one("State0ImpactEffectDoodadSet"), one("State0AmbientDoodadSet"), one("State1WMO"),
       one("State1DestructionDoodadSet"), one("State1ImpactEffectDoodadSet"), one("State1AmbientDoodadSet"),
       one("State2WMO"), one("State2DestructionDoodadSet"), one("State2ImpactEffectDoodadSet"),
       one("State2AmbientDoodadSet"), one("State3WMO"), one("State3InitDoodadSet"), one("State3AmbientDoodadSet"),
       one("EjectDirection"), one("RepairGroundFx"), one("DoNotHighlight"), one("HealEffect"), one("HealEffectSpeed")});
  return schema;
}

// The range runs from 0 to 15, giving sixteen EmoteText columns after ID, Name and EmoteID,
// nineteen in all. Name takes the single s.
const gravik::DbcSchema& emotesTextSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "EmotesText", "nsiiiiiiiiiiiiiiiii", {one("ID"), one("Name"), one("EmoteID"), range("EmoteText", 0, 15)});
  return schema;
}

// EmoteSlashCommand is the only s; the five columns from AnimID to EventSoundID are i.
const gravik::DbcSchema& emotesSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("Emotes", "nsiiiii",
                          {one("ID"), one("EmoteSlashCommand"), one("AnimID"), one("EmoteFlags"), one("EmoteSpecProc"),
                           one("EmoteSpecProcParam"), one("EventSoundID")});
  return schema;
}

// The single columns FriendGroup and EnemyGroup are separate from the four-column ranges Friend
// and Enemies. The order also flips: FriendGroup precedes EnemyGroup, but Enemies precedes Friend.
// The total is 6 + 4 + 4 = 14.
const gravik::DbcSchema& factionTemplateSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("FactionTemplate", "niiiiiiiiiiiii",
                          {one("ID"), one("Faction"), one("Flags"), one("FactionGroup"), one("FriendGroup"),
                           one("EnemyGroup"), range("Enemies", 0, 3), range("Friend", 0, 3)});
  return schema;
}

// The names mix underscores and capitals (Enchant_ID, Maxcount_inv). Columns are known by these
// spellings, so tidying one would change the name that other code has to use.
const gravik::DbcSchema& gemPropertiesSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "GemProperties", "niiii", {one("ID"), one("Enchant_ID"), one("Maxcount_inv"), one("Maxcount_item"), one("Type")});
  return schema;
}

// Four columns. The icon column is spelled SpellIconID and sits last, after the slot flags.
const gravik::DbcSchema& glyphPropertiesSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "GlyphProperties", "niii", {one("ID"), one("SpellID"), one("GlyphSlotFlags"), one("SpellIconID")});
  return schema;
}

// All seven columns after the ID are s: three TextureVariation, then four AttachModel. As the
// letters are alike, the lengths of the two ranges alone decide where one group ends and the next
// begins.
const gravik::DbcSchema& gameObjectArtKitSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "GameObjectArtKit", "nsssssss", {one("ID"), range("TextureVariation", 0, 2), range("AttachModel", 0, 3)});
  return schema;
}

// Ten Sound columns come between ModelName and the box. The six f letters are split into two
// ranges of three, GeoBoxMin then GeoBoxMax, so the whole minimum corner precedes the maximum. In
// total 1 + 1 + 10 + 3 + 3 + 1 = 19.
const gravik::DbcSchema& gameObjectDisplayInfoSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("GameObjectDisplayInfo", "nsiiiiiiiiiiffffffi",
                          {one("ID"), one("ModelName"), range("Sound", 0, 9), range("GeoBoxMin", 0, 2),
                           range("GeoBoxMax", 0, 2), one("ObjectEffectPackageID")});
  return schema;
}

// Mostly one long run of i, where a miscount is hard to see, so check by adding up the names: ID
// 1, Duration 10, Date 26, Region and Looping 2, CalendarFlags 10, the two text IDs 2. That is 51,
// so the single s has to be the 52nd letter, for TextureFileName, followed by three i for a total
// of 55.
const gravik::DbcSchema& holidaysSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("Holidays", "niiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiisiii",
                          {one("ID"), range("Duration", 0, 9), range("Date", 0, 25), one("Region"), one("Looping"),
                           range("CalendarFlags", 0, 9), one("HolidayNameID"), one("HolidayDescriptionID"),
                           one("TextureFileName"), one("Priority"), one("CalendarFilterType"), one("Flags")});
  return schema;
}

// Two separate runs of s. The first six letters after the ID are three pairs (ModelName,
// ModelTexture, InventoryIcon); the later eight are the Texture range. Between them lie eight i
// columns: three GeosetGroup, three single ones and two HelmetGeosetVisID. The total is 1 + 6 + 8
// + 8 + 2 = 25.
const gravik::DbcSchema& itemDisplayInfoSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "ItemDisplayInfo", "nssssssiiiiiiiissssssssii",
      {one("ID"), range("ModelName", 0, 1), range("ModelTexture", 0, 1), range("InventoryIcon", 0, 1),
       range("GeosetGroup", 0, 2), one("Flags"), one("SpellVisualID"), one("GroupSoundIndex"),
       range("HelmetGeosetVisID", 0, 1), range("Texture", 0, 7), one("ItemVisual"), one("ParticleColorID")});
  return schema;
}

// Eight columns, all i after the ID, so the letters cannot reveal two swapped names; the order of
// this list alone ties a name to its place in the record.
const gravik::DbcSchema& itemSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("Item", "niiiiiii",
                          {one("ID"), one("ClassID"), one("SubclassID"), one("Sound_override_subclassID"),
                           one("Material"), one("DisplayInfoID"), one("InventoryType"), one("SheatheType")});
  return schema;
}

// The five ItemID columns come first and the five ItemCount columns after them, not in alternating
// pairs: the count for ItemID entry 2 is ItemCount entry 2, five columns later. The total is 4 + 5
// + 5 + 2 = 16.
const gravik::DbcSchema& itemExtendedCostSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "ItemExtendedCost", "niiiiiiiiiiiiiii",
      {one("ID"), one("HonorPoints"), one("ArenaPoints"), one("ArenaBracket"), range("ItemID", 0, 4),
       range("ItemCount", 0, 4), one("RequiredArenaRating"), one("ItemPurchaseGroup")});
  return schema;
}

const gravik::DbcSchema& itemVisualEffectsSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("ItemVisualEffects", "ns", {one("ID"), one("Model")});
  return schema;
}

// Five Slot columns follow the ID, numbered from 0 to 4.
const gravik::DbcSchema& itemVisualsSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("ItemVisuals", "niiiii", {one("ID"), range("Slot", 0, 4)});
  return schema;
}

// Four parallel groups of eight: lock entry k is spread over Type, Index, Skill and Action, each
// eight columns after the one before. Entry 0 therefore sits in columns 1, 9, 17 and 25, counting
// the ID as 0, and the total is 33.
const gravik::DbcSchema& lockSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "Lock", "niiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
      {one("ID"), range("Type", 0, 7), range("Index", 0, 7), range("Skill", 0, 7), range("Action", 0, 7)});
  return schema;
}

// The five f letters cover the three GameCoords columns and both falloff distances; ContinentID
// before them and the eight LightParamsID after them are i. That gives 2 + 5 + 8 = 15.
const gravik::DbcSchema& lightSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("Light", "nifffffiiiiiiii",
                          {one("ID"), one("ContinentID"), range("GameCoords", 0, 2), one("GameFalloffStart"),
                           one("GameFalloffEnd"), range("LightParamsID", 0, 7)});
  return schema;
}

// The letters change kind often in the first half: ParticleScale is a lone f between LightID and
// ParticleMovement. From Texture on the columns form blocks of six s, two i, eighteen f and four
// i. The first fifteen names plus those thirty make 45. Color, although it follows the textures,
// is i.
const gravik::DbcSchema& liquidTypeSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "LiquidType", "nsiiiiffffifiiissssssiiffffffffffffffffffiiii",
      {one("ID"), one("Name"), one("Flags"), one("SoundBank"), one("SoundID"), one("SpellID"), one("MaxDarkenDepth"),
       one("FogDarkenIntensity"), one("AmbDarkenIntensity"), one("DirDarkenIntensity"), one("LightID"),
       one("ParticleScale"), one("ParticleMovement"), one("ParticleTexSlots"), one("MaterialID"),
       range("Texture", 0, 5), range("Color", 0, 1), range("Float", 0, 17), range("Int", 0, 3)});
  return schema;
}

// Ten Difficulty columns, numbered from 0 to 9, follow the ID.
const gravik::DbcSchema& questFactionRewardSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("QuestFactionReward", "niiiiiiiiii", {one("ID"), range("Difficulty", 0, 9)});
  return schema;
}

// StatID and Bonus are parallel ranges of ten, so a stat and its bonus share an index and lie ten
// columns apart: StatID 3 is column 4 and Bonus 3 is column 14, counting the ID as 0. Maxlevel
// closes the record as column 21.
const gravik::DbcSchema& scalingStatDistributionSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("ScalingStatDistribution", "niiiiiiiiiiiiiiiiiiiii",
                          {one("ID"), range("StatID", 0, 9), range("Bonus", 0, 9), one("Maxlevel")});
  return schema;
}

// Twenty-four columns, all i after the ID, including the DPS ones. Related columns are not all
// adjacent: the four shoulder armor columns come before the DPS group, while the cloak and chest
// armor columns end the record. PrimaryBudget and TertiaryBudget likewise stand apart from the
// earlier budgets, so a new name must not be placed by subject.
const gravik::DbcSchema& scalingStatValuesSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("ScalingStatValues", "niiiiiiiiiiiiiiiiiiiiiii",
                                                              {one("ID"),
                                                               one("Charlevel"),
                                                               one("ShoulderBudget"),
                                                               one("TrinketBudget"),
                                                               one("WeaponBudget1H"),
                                                               one("RangedBudget"),
                                                               one("ClothShoulderArmor"),
                                                               one("LeatherShoulderArmor"),
                                                               one("MailShoulderArmor"),
                                                               one("PlateShoulderArmor"),
                                                               one("WeaponDPS1H"),
                                                               one("WeaponDPS2H"),
                                                               one("SpellcasterDPS1H"),
                                                               one("SpellcasterDPS2H"),
                                                               one("RangedDPS"),
                                                               one("WandDPS"),
                                                               one("SpellPower"),
                                                               one("PrimaryBudget"),
                                                               one("TertiaryBudget"),
                                                               one("ClothCloakArmor"),
                                                               one("ClothChestArmor"),
                                                               one("LeatherChestArmor"),
                                                               one("MailChestArmor"),
                                                               one("PlateChestArmor")});
  return schema;
}

// Three i columns after the ID, in the order base, per level, maximum.
const gravik::DbcSchema& spellDurationSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema(
      "SpellDuration", "niii", {one("ID"), one("Duration"), one("DurationPerLevel"), one("MaxDuration")});
  return schema;
}

const gravik::DbcSchema& spellIconSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("SpellIcon", "ns", {one("ID"), one("TextureFilename")});
  return schema;
}

// The one schema in this file that uses the letter b. Six parallel ranges of five describe up to
// five conditions, with the two operand ranges as i and the other four as b. The middle run of ten
// b letters spans two ranges, Operator and Rt_operandType. The total is 1 + 6 × 5 = 31, and
// condition k takes entry k of each range.
const gravik::DbcSchema& spellItemEnchantmentConditionSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("SpellItemEnchantmentCondition", "nbbbbbiiiiibbbbbbbbbbiiiiibbbbb",
                          {one("ID"), range("Lt_operandType", 0, 4), range("Lt_operand", 0, 4), range("Operator", 0, 4),
                           range("Rt_operandType", 0, 4), range("Rt_operand", 0, 4), range("Logic", 0, 4)});
  return schema;
}

// Two AmbienceID columns, numbered 0 and 1, follow the ID.
const gravik::DbcSchema& soundAmbienceSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("SoundAmbience", "nii", {one("ID"), range("AmbienceID", 0, 1)});
  return schema;
}

// Twenty-four columns in which i and f alternate in short runs, so a name moved by one place can
// take on the other kind. The prefixes do not mark the kind: EAX2Room is i while EAX2DecayHFRatio
// is f. Keep each name opposite its letter when editing.
const gravik::DbcSchema& soundProviderPreferencesSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("SoundProviderPreferences", "nsiifffiifififffifffffff",
                                                              {one("ID"),
                                                               one("Description"),
                                                               one("Flags"),
                                                               one("EAXEnvironmentSelection"),
                                                               one("EAXDecayTime"),
                                                               one("EAX2EnvironmentSize"),
                                                               one("EAX2EnvironmentDiffusion"),
                                                               one("EAX2Room"),
                                                               one("EAX2RoomHF"),
                                                               one("EAX2DecayHFRatio"),
                                                               one("EAX2Reflections"),
                                                               one("EAX2ReflectionsDelay"),
                                                               one("EAX2Reverb"),
                                                               one("EAX2ReverbDelay"),
                                                               one("EAX2RoomRolloff"),
                                                               one("EAX2AirAbsorption"),
                                                               one("EAX3RoomLF"),
                                                               one("EAX3DecayLFRatio"),
                                                               one("EAX3EchoTime"),
                                                               one("EAX3EchoDepth"),
                                                               one("EAX3ModulationTime"),
                                                               one("EAX3ModulationDepth"),
                                                               one("EAX3HFReference"),
                                                               one("EAX3LFReference")});
  return schema;
}

// Nine SpellRank columns, from 0 to 8, come before the prerequisites. PrereqTalent and PrereqRank
// are parallel ranges of three, so a required talent and its rank share an index. The total is 4 +
// 9 + 3 + 3 + 2 + 2 = 23.
const gravik::DbcSchema& talentSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("Talent", "niiiiiiiiiiiiiiiiiiiiii",
                          {one("ID"), one("TabID"), one("TierID"), one("ColumnIndex"), range("SpellRank", 0, 8),
                           range("PrereqTalent", 0, 2), range("PrereqRank", 0, 2), one("Flags"), one("RequiredSpellID"),
                           range("CategoryMask", 0, 1)});
  return schema;
}

const gravik::DbcSchema& taxiPathSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("TaxiPath", "niii", {one("ID"), one("FromTaxiNode"), one("ToTaxiNode"), one("Cost")});
  return schema;
}

// Forty columns. After the eight SeatID columns comes a run of fifteen f: thirteen single names
// from MouseLookOffsetPitch to MsslTrgtArcWidth, then the two MsslTrgtImpactRadius. The four s
// cover two textures and two models. Next come f, i, f for CameraYawOffset, UiLocomotionType and
// MsslTrgtImpactTexRadius, so these three cannot be reordered without changing the letters too.
const gravik::DbcSchema& vehicleSchema() {
  static const gravik::DbcSchema schema = gravik::buildSchema("Vehicle", "niffffiiiiiiiifffffffffffffffssssfifiiii",
                                                              {one("ID"),
                                                               one("Flags"),
                                                               one("TurnSpeed"),
                                                               one("PitchSpeed"),
                                                               one("PitchMin"),
                                                               one("PitchMax"),
                                                               range("SeatID", 0, 7),
                                                               one("MouseLookOffsetPitch"),
                                                               one("CameraFadeDistScalarMin"),
                                                               one("CameraFadeDistScalarMax"),
                                                               one("CameraPitchOffset"),
                                                               one("FacingLimitRight"),
                                                               one("FacingLimitLeft"),
                                                               one("MsslTrgtTurnLingering"),
                                                               one("MsslTrgtPitchLingering"),
                                                               one("MsslTrgtMouseLingering"),
                                                               one("MsslTrgtEndOpacity"),
                                                               one("MsslTrgtArcSpeed"),
                                                               one("MsslTrgtArcRepeat"),
                                                               one("MsslTrgtArcWidth"),
                                                               range("MsslTrgtImpactRadius", 0, 1),
                                                               one("MsslTrgtArcTexture"),
                                                               one("MsslTrgtImpactTexture"),
                                                               range("MsslTrgtImpactModel", 0, 1),
                                                               one("CameraYawOffset"),
                                                               one("UiLocomotionType"),
                                                               one("MsslTrgtImpactTexRadius"),
                                                               one("VehicleUIIndicatorID"),
                                                               range("PowerDisplayID", 0, 2)});
  return schema;
}

// Three ranges of two. Entry k of the minimum, the maximum and Sounds share an index, but both
// minimum columns come before both maximum columns, so an interval's two ends are two columns
// apart.
const gravik::DbcSchema& zoneMusicSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("ZoneMusic", "nsiiiiii",
                          {one("ID"), one("SetName"), range("SilenceIntervalMin", 0, 1),
                           range("SilenceIntervalMax", 0, 1), range("Sounds", 0, 1)});
  return schema;
}

// The schema name, "Table" included, yields the file name ZoneIntroMusicTable.dbc, so shortening
// it would break the lookup by file name.
const gravik::DbcSchema& zoneIntroMusicTableSchema() {
  static const gravik::DbcSchema schema =
      gravik::buildSchema("ZoneIntroMusicTable", "nsiii",
                          {one("ID"), one("Name"), one("SoundID"), one("Priority"), one("MinDelayMinutes")});
  return schema;
}

}  // namespace zelk
