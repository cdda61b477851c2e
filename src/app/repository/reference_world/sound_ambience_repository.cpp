// The description of zelk.dbc_sound_ambience that the generic lookup queries are built from.
#include "repository/reference_world/sound_ambience_repository.hpp"

namespace zelk {

const LookupSpec<SoundAmbienceFilter>& SoundAmbienceRepository::spec() {
  static const LookupSpec<SoundAmbienceFilter> kSpec{
      .table = "zelk.dbc_sound_ambience",
      .briefColumns = {"ID", "AmbienceID0", "AmbienceID1"},
      .conditions = {idCondition(&SoundAmbienceFilter::id, "ID")},
  };
  return kSpec;
}

SoundAmbienceRepository::SoundAmbienceRepository() : LookupRepository(spec()) {}

}  // namespace zelk
