// Reads of zelk.dbc_zone_music: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/zone_music_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ZoneMusicRepository : public LookupRepository<ZoneMusicEntity, BriefZoneMusicEntity, ZoneMusicFilter> {
 public:
  ZoneMusicRepository();

  ZELK_LOOKUP_READS(countZoneMusics, getBriefZoneMusics, getZoneMusics)

  static const LookupSpec<ZoneMusicFilter>& spec();
};

}  // namespace zelk
