// Records of zelk.dbc_map, the client's maps:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Shapes the map records from column lists in which a single locale entry stands for a whole group
// of language columns. The full list has 18 single entries and three locale groups; at 16 columns
// a group that makes 66 columns. Each group is followed by its own flags column, a separate Int
// entry that the group does not include. The brief row skips the groups and names one language
// column directly.
#define ZELK_MAP_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                                                \
  F(directory, "Directory", Text, "")                                \
  F(instanceType, "InstanceType", Int, 0)                            \
  F(flags, "Flags", Int, 0)                                          \
  F(pvp, "PVP", Int, 0)                                              \
  ZELK_LOCALE_FIELDS(F, mapNameLang, "MapName_lang")                 \
  F(mapNameLangFlags, "MapName_lang_Flags", Int, 0)                  \
  F(areaTableId, "AreaTableID", Int, 0)                              \
  ZELK_LOCALE_FIELDS(F, mapDescription0Lang, "MapDescription0_lang") \
  F(mapDescription0LangFlags, "MapDescription0_lang_Flags", Int, 0)  \
  ZELK_LOCALE_FIELDS(F, mapDescription1Lang, "MapDescription1_lang") \
  F(mapDescription1LangFlags, "MapDescription1_lang_Flags", Int, 0)  \
  F(loadingScreenId, "LoadingScreenID", Int, 0)                      \
  F(minimapIconScale, "MinimapIconScale", Float, 0.0)                \
  F(corpseMapId, "CorpseMapID", Int, 0)                              \
  F(corpse0, "Corpse0", Float, 0.0)                                  \
  F(corpse1, "Corpse1", Float, 0.0)                                  \
  F(timeOfDayOverride, "TimeOfDayOverride", Int, 0)                  \
  F(expansionId, "ExpansionID", Int, 0)                              \
  F(raidOffset, "RaidOffset", Int, 0)                                \
  F(maxPlayers, "MaxPlayers", Int, 0)

// Only the zhCN name is carried, so a map without that text has no other language to fall back on
// within this row.
#define ZELK_BRIEF_MAP_INFO_FIELDS(F) \
  F(id, "ID", Int, 0)                               \
  F(instanceType, "InstanceType", Int, 0)           \
  F(pvp, "PVP", Int, 0)                             \
  F(mapNameLangZhCN, "MapName_lang_zhCN", Text, "")

// name matches no member of the rows, where the text is mapNameLang or mapNameLangZhCN; the code
// that builds the query decides what it searches.
#define ZELK_MAP_INFO_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct MapInfoEntity {
  ZELK_RECORD_FIELDS(MapInfoEntity, ZELK_MAP_INFO_FIELDS)
};

struct BriefMapInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefMapInfoEntity, ZELK_BRIEF_MAP_INFO_FIELDS)
};

struct MapInfoFilter {
  ZELK_FILTER_FIELDS(MapInfoFilter, ZELK_MAP_INFO_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_MAP_INFO_FIELDS
#undef ZELK_BRIEF_MAP_INFO_FIELDS
#undef ZELK_MAP_INFO_FILTER_FIELDS
