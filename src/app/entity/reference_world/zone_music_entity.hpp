// Records of zelk.dbc_zone_music, the client's zone music sets:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ZONE_MUSIC_FIELDS(F) \
  F(id, "ID", Int, 0)                                   \
  F(setName, "SetName", Text, "")                       \
  F(silenceIntervalMin0, "SilenceIntervalMin0", Int, 0) \
  F(silenceIntervalMin1, "SilenceIntervalMin1", Int, 0) \
  F(silenceIntervalMax0, "SilenceIntervalMax0", Int, 0) \
  F(silenceIntervalMax1, "SilenceIntervalMax1", Int, 0) \
  F(sounds0, "Sounds0", Int, 0)                         \
  F(sounds1, "Sounds1", Int, 0)

#define ZELK_BRIEF_ZONE_MUSIC_FIELDS(F) \
  F(id, "ID", Int, 0)             \
  F(setName, "SetName", Text, "") \
  F(sounds0, "Sounds0", Int, 0)   \
  F(sounds1, "Sounds1", Int, 0)

#define ZELK_ZONE_MUSIC_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ZoneMusicEntity {
  ZELK_RECORD_FIELDS(ZoneMusicEntity, ZELK_ZONE_MUSIC_FIELDS)
};

struct BriefZoneMusicEntity {
  ZELK_LIST_ROW_FIELDS(BriefZoneMusicEntity, ZELK_BRIEF_ZONE_MUSIC_FIELDS)
};

struct ZoneMusicFilter {
  ZELK_FILTER_FIELDS(ZoneMusicFilter, ZELK_ZONE_MUSIC_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ZONE_MUSIC_FIELDS
#undef ZELK_BRIEF_ZONE_MUSIC_FIELDS
#undef ZELK_ZONE_MUSIC_FILTER_FIELDS
