// Records of zelk.dbc_creature_display_info, the client's creature display info (model, scale, textures):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// CreatureModelScale is the one entry whose default is neither zero nor empty: 1.0 leaves a size
// unchanged when multiplied, where 0.0 would reduce it to nothing. The brief list repeats this
// default, so change both together.
#define ZELK_CREATURE_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                       \
  F(modelId, "ModelID", Int, 0)                             \
  F(soundId, "SoundID", Int, 0)                             \
  F(extendedDisplayInfoId, "ExtendedDisplayInfoID", Int, 0) \
  F(creatureModelScale, "CreatureModelScale", Float, 1.0)   \
  F(creatureModelAlpha, "CreatureModelAlpha", Int, 0)       \
  F(textureVariation0, "TextureVariation0", Text, "")       \
  F(textureVariation1, "TextureVariation1", Text, "")       \
  F(textureVariation2, "TextureVariation2", Text, "")       \
  F(portraitTextureName, "PortraitTextureName", Text, "")   \
  F(sizeClass, "SizeClass", Int, 0)                         \
  F(bloodID, "BloodID", Int, 0)                             \
  F(npcSoundID, "NPCSoundID", Int, 0)                       \
  F(particleColorID, "ParticleColorID", Int, 0)             \
  F(creatureGeosetData, "CreatureGeosetData", Int, 0)       \
  F(objectEffectPackageID, "ObjectEffectPackageID", Int, 0)

// The entry modelName has no counterpart in the full list, which knows the model only by ModelID,
// so the list query has to supply the name under this spelling.
#define ZELK_BRIEF_CREATURE_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                      \
  F(modelId, "ModelID", Int, 0)                            \
  F(creatureModelScale, "CreatureModelScale", Float, 1.0)  \
  F(sizeClass, "SizeClass", Int, 0)                        \
  F(bloodID, "BloodID", Int, 0)                            \
  F(modelName, "modelName", Text, "")

// Here id is Text, unlike the Int in the records, so it can be empty or hold something other than
// a number.
#define ZELK_CREATURE_DISPLAY_INFO_FILTER_FIELDS(F) F(id, Text) F(modelName, Text)

namespace zelk {

struct CreatureDisplayInfoEntity {
  ZELK_RECORD_FIELDS(CreatureDisplayInfoEntity, ZELK_CREATURE_DISPLAY_INFO_FIELDS)
};

// Leaves out the texture and sound columns; code that needs them has to load the full record.
struct BriefCreatureDisplayInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureDisplayInfoEntity, ZELK_BRIEF_CREATURE_DISPLAY_INFO_FIELDS)
};

struct CreatureDisplayInfoFilter {
  ZELK_FILTER_FIELDS(CreatureDisplayInfoFilter, ZELK_CREATURE_DISPLAY_INFO_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_DISPLAY_INFO_FIELDS
#undef ZELK_BRIEF_CREATURE_DISPLAY_INFO_FIELDS
#undef ZELK_CREATURE_DISPLAY_INFO_FILTER_FIELDS
