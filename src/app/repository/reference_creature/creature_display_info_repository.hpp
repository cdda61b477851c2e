// Reads of zelk.dbc_creature_display_info: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/creature_display_info_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CreatureDisplayInfoRepository
    : public LookupRepository<CreatureDisplayInfoEntity, BriefCreatureDisplayInfoEntity, CreatureDisplayInfoFilter> {
 public:
  CreatureDisplayInfoRepository();

  ZELK_LOOKUP_READS(countCreatureDisplayInfos, getBriefCreatureDisplayInfos, getCreatureDisplayInfos)

  static const LookupSpec<CreatureDisplayInfoFilter>& spec();
};

}  // namespace zelk
