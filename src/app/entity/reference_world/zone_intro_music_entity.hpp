// Records of zelk.dbc_zone_intro_music_table, the client's zone intro music:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_ZONE_INTRO_MUSIC_FIELDS(F) \
  F(id, "ID", Int, 0)                           \
  F(name, "Name", Text, "")                     \
  F(soundId, "SoundID", Int, 0)                 \
  F(priority, "Priority", Int, 0)               \
  F(minDelayMinutes, "MinDelayMinutes", Int, 0)

#define ZELK_BRIEF_ZONE_INTRO_MUSIC_FIELDS(F) \
  F(id, "ID", Int, 0)           \
  F(name, "Name", Text, "")     \
  F(soundId, "SoundID", Int, 0)

#define ZELK_ZONE_INTRO_MUSIC_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct ZoneIntroMusicEntity {
  ZELK_RECORD_FIELDS(ZoneIntroMusicEntity, ZELK_ZONE_INTRO_MUSIC_FIELDS)
};

struct BriefZoneIntroMusicEntity {
  ZELK_LIST_ROW_FIELDS(BriefZoneIntroMusicEntity, ZELK_BRIEF_ZONE_INTRO_MUSIC_FIELDS)
};

struct ZoneIntroMusicFilter {
  ZELK_FILTER_FIELDS(ZoneIntroMusicFilter, ZELK_ZONE_INTRO_MUSIC_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ZONE_INTRO_MUSIC_FIELDS
#undef ZELK_BRIEF_ZONE_INTRO_MUSIC_FIELDS
#undef ZELK_ZONE_INTRO_MUSIC_FILTER_FIELDS
