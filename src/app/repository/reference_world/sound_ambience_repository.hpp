// Reads of zelk.dbc_sound_ambience: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/sound_ambience_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SoundAmbienceRepository
    : public LookupRepository<SoundAmbienceEntity, BriefSoundAmbienceEntity, SoundAmbienceFilter> {
 public:
  SoundAmbienceRepository();

  ZELK_LOOKUP_READS(countSoundAmbiences, getBriefSoundAmbiences, getSoundAmbiences)

  static const LookupSpec<SoundAmbienceFilter>& spec();
};

}  // namespace zelk
