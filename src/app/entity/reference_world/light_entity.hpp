// Records of zelk.dbc_light, the client's lights:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds three value types for one light table from column lists: an F entry gives a member, its
// column name, a value kind and a default. The record macros supply F, so a struct takes its shape
// from the list handed to it. The lists must exist before the structs and are undefined after
// them, which keeps their names out of including files.
#define ZELK_LIGHT_FIELDS(F) \
  F(id, "ID", Int, 0)                                  \
  F(continentId, "ContinentID", Int, 0)                \
  F(gameCoords0, "GameCoords0", Float, 0.0)            \
  F(gameCoords1, "GameCoords1", Float, 0.0)            \
  F(gameCoords2, "GameCoords2", Float, 0.0)            \
  F(gameFalloffStart, "GameFalloffStart", Float, 0.0)  \
  F(gameFalloffEnd, "GameFalloffEnd", Float, 0.0)      \
  F(lightParamsId0, "LightParamsID0", Int, 0)          \
  F(lightParamsId1, "LightParamsID1", Int, 0)          \
  F(lightParamsId2, "LightParamsID2", Int, 0)          \
  F(lightParamsId3, "LightParamsID3", Int, 0)          \
  F(lightParamsId4, "LightParamsID4", Int, 0)          \
  F(lightParamsId5, "LightParamsID5", Int, 0)          \
  F(lightParamsId6, "LightParamsID6", Int, 0)          \
  F(lightParamsId7, "LightParamsID7", Int, 0)

// Repeats five entries of the full list, so a renamed column has to change in both places.
#define ZELK_BRIEF_LIGHT_FIELDS(F) \
  F(id, "ID", Int, 0)                        \
  F(continentId, "ContinentID", Int, 0)      \
  F(gameCoords0, "GameCoords0", Float, 0.0)  \
  F(gameCoords1, "GameCoords1", Float, 0.0)  \
  F(gameCoords2, "GameCoords2", Float, 0.0)

// Both are Text although the rows hold them as Int, so the typed characters still need converting
// or comparing as text.
#define ZELK_LIGHT_FILTER_FIELDS(F) F(id, Text) F(continentId, Text)

namespace zelk {

struct LightEntity {
  ZELK_RECORD_FIELDS(LightEntity, ZELK_LIGHT_FIELDS)
};

struct BriefLightEntity {
  ZELK_LIST_ROW_FIELDS(BriefLightEntity, ZELK_BRIEF_LIGHT_FIELDS)
};

struct LightFilter {
  ZELK_FILTER_FIELDS(LightFilter, ZELK_LIGHT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_LIGHT_FIELDS
#undef ZELK_BRIEF_LIGHT_FIELDS
#undef ZELK_LIGHT_FILTER_FIELDS
