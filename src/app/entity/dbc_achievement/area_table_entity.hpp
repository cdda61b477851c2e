// Records of zelk.dbc_area_table, the client's zones and sub-zones: the full
// row, the list and picker row, and the list filter.
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// The two numbers in the numbered line are the first and last suffix, both included: 0 and 3 give
// four members, liquidTypeId0 to liquidTypeId3. With them, the 16 locale texts and 16 plain
// entries, the row has 36 columns. minElevation and ambientMultiplier are the two Float entries;
// the other numbers are Int.
#define ZELK_AREA_TABLE_FIELDS(F)                                       \
  F(id, "ID", Int, 0)                                                   \
  F(continentId, "ContinentID", Int, 0)                                 \
  F(parentAreaId, "ParentAreaID", Int, 0)                               \
  F(areaBit, "AreaBit", Int, 0)                                         \
  F(flags, "Flags", Int, 0)                                             \
  F(soundProviderPref, "SoundProviderPref", Int, 0)                     \
  F(soundProviderPrefUnderwater, "SoundProviderPrefUnderwater", Int, 0) \
  F(ambienceId, "AmbienceID", Int, 0)                                   \
  F(zoneMusic, "ZoneMusic", Int, 0)                                     \
  F(introSound, "IntroSound", Int, 0)                                   \
  F(explorationLevel, "ExplorationLevel", Int, 0)                       \
  ZELK_LOCALE_FIELDS(F, areaNameLang, "AreaName_lang")                  \
  F(areaNameLangFlags, "AreaName_lang_Flags", Int, 0)                   \
  F(factionGroupMask, "FactionGroupMask", Int, 0)                       \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 3, liquidTypeId, "LiquidTypeID", Int, 0)              \
  F(minElevation, "MinElevation", Float, 0.0)                           \
  F(ambientMultiplier, "Ambient_multiplier", Float, 0.0)                \
  F(lightId, "LightID", Int, 0)

// A hand-kept subset of the full list, in the same order; minElevation has to stay Float here too,
// or its fraction would be lost. parentAreaId is not among the entries, so telling a sub-zone from
// a zone takes the full row.
#define ZELK_BRIEF_AREA_TABLE_FIELDS(F)               \
  F(id, "ID", Int, 0)                                 \
  F(continentId, "ContinentID", Int, 0)               \
  F(zoneMusic, "ZoneMusic", Int, 0)                   \
  F(explorationLevel, "ExplorationLevel", Int, 0)     \
  F(areaNameLangZhCN, "AreaName_lang_zhCN", Text, "") \
  F(minElevation, "MinElevation", Float, 0.0)

// Both boxes are held as text, so an empty box stays distinct from a typed 0.
#define ZELK_AREA_TABLE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct AreaTableEntity {
  ZELK_RECORD_FIELDS(AreaTableEntity, ZELK_AREA_TABLE_FIELDS)
};

struct BriefAreaTableEntity {
  ZELK_LIST_ROW_FIELDS(BriefAreaTableEntity, ZELK_BRIEF_AREA_TABLE_FIELDS)
};

// The filter shares no members with the rows except the name id, which is Text here and Int there.
struct AreaTableFilter {
  ZELK_FILTER_FIELDS(AreaTableFilter, ZELK_AREA_TABLE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_AREA_TABLE_FIELDS
#undef ZELK_BRIEF_AREA_TABLE_FIELDS
#undef ZELK_AREA_TABLE_FILTER_FIELDS
