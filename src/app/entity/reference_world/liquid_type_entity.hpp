// Records of zelk.dbc_liquid_type, the client's liquid types:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Generates the liquid type records from two column lists of different length, plus a list of
// search texts. The full list covers 45 columns and shapes the complete record; the brief one
// picks the few a list needs, so code that holds only a list row cannot reach textures, colours or
// the float and int columns. Each row entry ties a member to a quoted column name, and that quoted
// name, not the member, has to match the result row.
#define ZELK_LIQUID_TYPE_FIELDS(F) \
  F(id, "ID", Int, 0)                                      \
  F(name, "Name", Text, "")                                \
  F(flags, "Flags", Int, 0)                                \
  F(soundBank, "SoundBank", Int, 0)                        \
  F(soundId, "SoundID", Int, 0)                            \
  F(spellId, "SpellID", Int, 0)                            \
  F(maxDarkenDepth, "MaxDarkenDepth", Float, 0.0)          \
  F(fogDarkenIntensity, "FogDarkenIntensity", Float, 0.0)  \
  F(ambDarkenIntensity, "AmbDarkenIntensity", Float, 0.0)  \
  F(dirDarkenIntensity, "DirDarkenIntensity", Float, 0.0)  \
  F(lightId, "LightID", Int, 0)                            \
  F(particleScale, "ParticleScale", Float, 0.0)            \
  F(particleMovement, "ParticleMovement", Int, 0)          \
  F(particleTexSlots, "ParticleTexSlots", Int, 0)          \
  F(materialId, "MaterialID", Int, 0)                      \
  F(texture0, "Texture0", Text, "")                        \
  F(texture1, "Texture1", Text, "")                        \
  F(texture2, "Texture2", Text, "")                        \
  F(texture3, "Texture3", Text, "")                        \
  F(texture4, "Texture4", Text, "")                        \
  F(texture5, "Texture5", Text, "")                        \
  F(color0, "Color0", Int, 0)                              \
  F(color1, "Color1", Int, 0)                              \
  F(float0, "Float0", Float, 0.0)                          \
  F(float1, "Float1", Float, 0.0)                          \
  F(float2, "Float2", Float, 0.0)                          \
  F(float3, "Float3", Float, 0.0)                          \
  F(float4, "Float4", Float, 0.0)                          \
  F(float5, "Float5", Float, 0.0)                          \
  F(float6, "Float6", Float, 0.0)                          \
  F(float7, "Float7", Float, 0.0)                          \
  F(float8, "Float8", Float, 0.0)                          \
  F(float9, "Float9", Float, 0.0)                          \
  F(float10, "Float10", Float, 0.0)                        \
  F(float11, "Float11", Float, 0.0)                        \
  F(float12, "Float12", Float, 0.0)                        \
  F(float13, "Float13", Float, 0.0)                        \
  F(float14, "Float14", Float, 0.0)                        \
  F(float15, "Float15", Float, 0.0)                        \
  F(float16, "Float16", Float, 0.0)                        \
  F(float17, "Float17", Float, 0.0)                        \
  F(int0, "Int0", Int, 0)                                  \
  F(int1, "Int1", Int, 0)                                  \
  F(int2, "Int2", Int, 0)                                  \
  F(int3, "Int3", Int, 0)

// The kinds and defaults here are the same as in the full list; keep them so, or the same column
// would read differently in the two rows. soundBank is included but soundId is not.
#define ZELK_BRIEF_LIQUID_TYPE_FIELDS(F) \
  F(id, "ID", Int, 0)               \
  F(name, "Name", Text, "")         \
  F(flags, "Flags", Int, 0)         \
  F(soundBank, "SoundBank", Int, 0) \
  F(spellId, "SpellID", Int, 0)

// Filter entries carry just a member and a kind, with no column name or default, so the link to a
// column is made outside this list.
#define ZELK_LIQUID_TYPE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

// texture0 to texture5, float0 to float17 and int0 to int3 are written out one by one, so their
// numbering starts at 0 and the last index is one less than the count: 18 floats end at float17.
struct LiquidTypeEntity {
  ZELK_RECORD_FIELDS(LiquidTypeEntity, ZELK_LIQUID_TYPE_FIELDS)
};

// Stands apart from the full record, with no conversion between the two declared here.
struct BriefLiquidTypeEntity {
  ZELK_LIST_ROW_FIELDS(BriefLiquidTypeEntity, ZELK_BRIEF_LIQUID_TYPE_FIELDS)
};

// Unlike id, name is Text in the rows as well.
struct LiquidTypeFilter {
  ZELK_FILTER_FIELDS(LiquidTypeFilter, ZELK_LIQUID_TYPE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_LIQUID_TYPE_FIELDS
#undef ZELK_BRIEF_LIQUID_TYPE_FIELDS
#undef ZELK_LIQUID_TYPE_FILTER_FIELDS
