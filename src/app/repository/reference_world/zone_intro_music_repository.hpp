// Reads of zelk.dbc_zone_intro_music_table: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/zone_intro_music_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ZoneIntroMusicRepository
    : public LookupRepository<ZoneIntroMusicEntity, BriefZoneIntroMusicEntity, ZoneIntroMusicFilter> {
 public:
  ZoneIntroMusicRepository();

  ZELK_LOOKUP_READS(countZoneIntroMusics, getBriefZoneIntroMusics, getZoneIntroMusics)

  static const LookupSpec<ZoneIntroMusicFilter>& spec();
};

}  // namespace zelk
