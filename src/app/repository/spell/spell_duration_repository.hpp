// Reads of zelk.dbc_spell_duration: the duration picker's count and page of 50
// rows and the DBC export's load-all. Stateless; runs on the caller's (worker)
// thread.
#pragma once

#include "entity/spell/spell_duration_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SpellDurationRepository
    : public LookupRepository<SpellDurationEntity, BriefSpellDurationEntity, SpellDurationFilter> {
 public:
  SpellDurationRepository();

  ZELK_LOOKUP_READS(countSpellDurations, getBriefSpellDurations, getSpellDurations)

  static const LookupSpec<SpellDurationFilter>& spec();
};

}  // namespace zelk
