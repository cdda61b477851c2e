// Reads of zelk.dbc_creature_movement_info: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/creature_movement_info_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CreatureMovementInfoRepository
    : public LookupRepository<CreatureMovementInfoEntity, BriefCreatureMovementInfoEntity, CreatureMovementInfoFilter> {
 public:
  CreatureMovementInfoRepository();

  ZELK_LOOKUP_READS(countCreatureMovementInfos, getBriefCreatureMovementInfos, getCreatureMovementInfos)

  static const LookupSpec<CreatureMovementInfoFilter>& spec();
};

}  // namespace zelk
