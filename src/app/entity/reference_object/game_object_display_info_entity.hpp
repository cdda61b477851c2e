// Records of zelk.dbc_game_object_display_info, the client's game object display info (model file, sounds, bounding box):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the game object display structs from field lists that the record, list-row and filter
// macros expand. The bounding box is six Float members, with geoBoxMin0 to geoBoxMin2 for one
// corner and geoBoxMax0 to geoBoxMax2 for the opposite one, paired by axis number. The size along
// axis 1, for example, is geoBoxMax1 minus geoBoxMin1: with -2.0 and 3.0 that is 5.0. The ten
// sounds are separate Int members, sound0 to sound9.
#define ZELK_GAME_OBJECT_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                       \
  F(modelName, "ModelName", Text, "")                       \
  F(sound0, "Sound0", Int, 0)                               \
  F(sound1, "Sound1", Int, 0)                               \
  F(sound2, "Sound2", Int, 0)                               \
  F(sound3, "Sound3", Int, 0)                               \
  F(sound4, "Sound4", Int, 0)                               \
  F(sound5, "Sound5", Int, 0)                               \
  F(sound6, "Sound6", Int, 0)                               \
  F(sound7, "Sound7", Int, 0)                               \
  F(sound8, "Sound8", Int, 0)                               \
  F(sound9, "Sound9", Int, 0)                               \
  F(geoBoxMin0, "GeoBoxMin0", Float, 0.0)                   \
  F(geoBoxMin1, "GeoBoxMin1", Float, 0.0)                   \
  F(geoBoxMin2, "GeoBoxMin2", Float, 0.0)                   \
  F(geoBoxMax0, "GeoBoxMax0", Float, 0.0)                   \
  F(geoBoxMax1, "GeoBoxMax1", Float, 0.0)                   \
  F(geoBoxMax2, "GeoBoxMax2", Float, 0.0)                   \
  F(objectEffectPackageId, "ObjectEffectPackageID", Int, 0)

// Leaves out sounds and box, so code that needs the object's size has to use the full row.
#define ZELK_BRIEF_GAME_OBJECT_DISPLAY_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                 \
  F(modelName, "ModelName", Text, "")

// modelName has the same member name here as in both row lists, while id changes from Int in the
// rows to Text in the filter.
#define ZELK_GAME_OBJECT_DISPLAY_INFO_FILTER_FIELDS(F) F(id, Text) F(modelName, Text)

namespace zelk {

struct GameObjectDisplayInfoEntity {
  ZELK_RECORD_FIELDS(GameObjectDisplayInfoEntity, ZELK_GAME_OBJECT_DISPLAY_INFO_FIELDS)
};

struct BriefGameObjectDisplayInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefGameObjectDisplayInfoEntity, ZELK_BRIEF_GAME_OBJECT_DISPLAY_INFO_FIELDS)
};

struct GameObjectDisplayInfoFilter {
  ZELK_FILTER_FIELDS(GameObjectDisplayInfoFilter, ZELK_GAME_OBJECT_DISPLAY_INFO_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GAME_OBJECT_DISPLAY_INFO_FIELDS
#undef ZELK_BRIEF_GAME_OBJECT_DISPLAY_INFO_FIELDS
#undef ZELK_GAME_OBJECT_DISPLAY_INFO_FILTER_FIELDS
