// Records of zelk.dbc_creature_model_data, the client's creature model data (model file, size, collision and effect measures):
// the full row. Read-only values built from result rows.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_MODEL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                                              \
  F(flags, "Flags", Int, 0)                                        \
  F(modelName, "ModelName", Text, "")                              \
  F(sizeClass, "SizeClass", Int, 0)                                \
  F(modelScale, "ModelScale", Double, 0.0)                         \
  F(bloodId, "BloodID", Int, 0)                                    \
  F(footprintTextureId, "FootprintTextureID", Int, 0)              \
  F(footprintTextureLength, "FootprintTextureLength", Double, 0.0) \
  F(footprintTextureWidth, "FootprintTextureWidth", Double, 0.0)   \
  F(footprintParticleScale, "FootprintParticleScale", Double, 0.0) \
  F(foleyMaterialId, "FoleyMaterialID", Int, 0)                    \
  F(footstepShakeSize, "FootstepShakeSize", Int, 0)                \
  F(deathThudShakeSize, "DeathThudShakeSize", Int, 0)              \
  F(soundId, "SoundID", Int, 0)                                    \
  F(collisionWidth, "CollisionWidth", Double, 0.0)                 \
  F(collisionHeight, "CollisionHeight", Double, 0.0)               \
  F(mountHeight, "MountHeight", Double, 0.0)                       \
  F(geoBoxMinX, "GeoBoxMinX", Double, 0.0)                         \
  F(geoBoxMinY, "GeoBoxMinY", Double, 0.0)                         \
  F(geoBoxMinZ, "GeoBoxMinZ", Double, 0.0)                         \
  F(geoBoxMaxX, "GeoBoxMaxX", Double, 0.0)                         \
  F(geoBoxMaxY, "GeoBoxMaxY", Double, 0.0)                         \
  F(geoBoxMaxZ, "GeoBoxMaxZ", Double, 0.0)                         \
  F(worldEffectScale, "WorldEffectScale", Double, 0.0)             \
  F(attachedEffectScale, "AttachedEffectScale", Double, 0.0)       \
  F(missileCollisionRadius, "MissileCollisionRadius", Double, 0.0) \
  F(missileCollisionPush, "MissileCollisionPush", Double, 0.0)     \
  F(missileCollisionRaise, "MissileCollisionRaise", Double, 0.0)

namespace zelk {

struct CreatureModelDataEntity {
  ZELK_RECORD_FIELDS(CreatureModelDataEntity, ZELK_CREATURE_MODEL_DATA_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_MODEL_DATA_FIELDS
