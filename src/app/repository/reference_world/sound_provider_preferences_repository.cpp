// The description of zelk.dbc_sound_provider_preferences that the generic lookup queries are built from.
#include "repository/reference_world/sound_provider_preferences_repository.hpp"

namespace zelk {

const LookupSpec<SoundProviderPreferencesFilter>& SoundProviderPreferencesRepository::spec() {
  static const LookupSpec<SoundProviderPreferencesFilter> kSpec{
      .table = "zelk.dbc_sound_provider_preferences",
      .briefColumns = {"ID", "Description", "Flags"},
      .conditions = {idCondition(&SoundProviderPreferencesFilter::id, "ID"),
                     likeCondition(&SoundProviderPreferencesFilter::description, "Description")},
  };
  return kSpec;
}

SoundProviderPreferencesRepository::SoundProviderPreferencesRepository() : LookupRepository(spec()) {}

}  // namespace zelk
