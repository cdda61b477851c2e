// Records of zelk.dbc_creature_model_data, the client's creature model data (model file, size, collision and effect measures):
// the full row. Read-only values built from result rows.
#pragma once

#include "entity/zelk_record.hpp"

// ModelScale defaults to 0.0 here, while CreatureModelScale in the display info records defaults
// to 1.0, so don't multiply by it before the row has been read. The box is stored as two corners,
// minimum x, y, z and then maximum x, y, z, which makes its width along x geoBoxMaxX - geoBoxMinX:
// with -1.5 and 2.0 that is 3.5. The member bloodId is spelled bloodID in the display info
// records, although the column is BloodID in both.
#define ZELK_CREATURE_MODEL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                                              \
  F(flags, "Flags", Int, 0)                                        \
  F(modelName, "ModelName", Text, "")                              \
  F(sizeClass, "SizeClass", Int, 0)                                \
  F(modelScale, "ModelScale", Float, 0.0)                          \
  F(bloodId, "BloodID", Int, 0)                                    \
  F(footprintTextureId, "FootprintTextureID", Int, 0)              \
  F(footprintTextureLength, "FootprintTextureLength", Float, 0.0)  \
  F(footprintTextureWidth, "FootprintTextureWidth", Float, 0.0)    \
  F(footprintParticleScale, "FootprintParticleScale", Float, 0.0)  \
  F(foleyMaterialId, "FoleyMaterialID", Int, 0)                    \
  F(footstepShakeSize, "FootstepShakeSize", Int, 0)                \
  F(deathThudShakeSize, "DeathThudShakeSize", Int, 0)              \
  F(soundId, "SoundID", Int, 0)                                    \
  F(collisionWidth, "CollisionWidth", Float, 0.0)                  \
  F(collisionHeight, "CollisionHeight", Float, 0.0)                \
  F(mountHeight, "MountHeight", Float, 0.0)                        \
  F(geoBoxMinX, "GeoBoxMinX", Float, 0.0)                          \
  F(geoBoxMinY, "GeoBoxMinY", Float, 0.0)                          \
  F(geoBoxMinZ, "GeoBoxMinZ", Float, 0.0)                          \
  F(geoBoxMaxX, "GeoBoxMaxX", Float, 0.0)                          \
  F(geoBoxMaxY, "GeoBoxMaxY", Float, 0.0)                          \
  F(geoBoxMaxZ, "GeoBoxMaxZ", Float, 0.0)                          \
  F(worldEffectScale, "WorldEffectScale", Float, 0.0)              \
  F(attachedEffectScale, "AttachedEffectScale", Float, 0.0)        \
  F(missileCollisionRadius, "MissileCollisionRadius", Float, 0.0)  \
  F(missileCollisionPush, "MissileCollisionPush", Float, 0.0)      \
  F(missileCollisionRaise, "MissileCollisionRaise", Float, 0.0)

namespace zelk {

// There is no list row or filter beside this record, which is why the header includes only
// zelk_record.hpp; a filter would also need zelk_filter.hpp.
struct CreatureModelDataEntity {
  ZELK_RECORD_FIELDS(CreatureModelDataEntity, ZELK_CREATURE_MODEL_DATA_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_MODEL_DATA_FIELDS
