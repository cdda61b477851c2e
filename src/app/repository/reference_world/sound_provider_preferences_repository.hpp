// Reads of zelk.dbc_sound_provider_preferences: the picker's count and page of 50 list rows and the DBC export's
// load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/sound_provider_preferences_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SoundProviderPreferencesRepository
    : public LookupRepository<SoundProviderPreferencesEntity, BriefSoundProviderPreferencesEntity,
                              SoundProviderPreferencesFilter> {
 public:
  SoundProviderPreferencesRepository();

  ZELK_LOOKUP_READS(countSoundProviderPreferences, getBriefSoundProviderPreferences, getAllSoundProviderPreferences)

  static const LookupSpec<SoundProviderPreferencesFilter>& spec();
};

}  // namespace zelk
