// The description of zelk.dbc_zone_intro_music_table that the generic lookup queries are built from.
#include "repository/reference_world/zone_intro_music_repository.hpp"

namespace zelk {

const LookupSpec<ZoneIntroMusicFilter>& ZoneIntroMusicRepository::spec() {
  static const LookupSpec<ZoneIntroMusicFilter> kSpec{
      .table = "zelk.dbc_zone_intro_music_table",
      .briefColumns = {"ID", "Name", "SoundID"},
      .conditions = {idCondition(&ZoneIntroMusicFilter::id, "ID"), likeCondition(&ZoneIntroMusicFilter::name, "Name")},
  };
  return kSpec;
}

ZoneIntroMusicRepository::ZoneIntroMusicRepository() : LookupRepository(spec()) {}

}  // namespace zelk
