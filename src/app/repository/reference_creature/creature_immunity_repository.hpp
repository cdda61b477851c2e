// Reads of creature_immunities: the picker's count and page of 50 list rows.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/creature_immunity_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CreatureImmunityRepository
    : public LookupRepository<NoRecord, BriefCreatureImmunityEntity, CreatureImmunityFilter> {
 public:
  CreatureImmunityRepository();

  ZELK_LOOKUP_COUNT(countCreatureImmunities)
  ZELK_LOOKUP_PAGE(getBriefCreatureImmunities)

  static const LookupSpec<CreatureImmunityFilter>& spec();
};

}  // namespace zelk
