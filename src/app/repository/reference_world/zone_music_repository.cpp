// The description of zelk.dbc_zone_music that the generic lookup queries are built from.
#include "repository/reference_world/zone_music_repository.hpp"

namespace zelk {

const LookupSpec<ZoneMusicFilter>& ZoneMusicRepository::spec() {
  static const LookupSpec<ZoneMusicFilter> kSpec{
      .table = "zelk.dbc_zone_music",
      .briefColumns = {"ID", "SetName", "Sounds0", "Sounds1"},
      .conditions = {idCondition(&ZoneMusicFilter::id, "ID"), likeCondition(&ZoneMusicFilter::name, "SetName")},
  };
  return kSpec;
}

ZoneMusicRepository::ZoneMusicRepository() : LookupRepository(spec()) {}

}  // namespace zelk
