// Reads of zelk.dbc_creature_spell_data: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/creature_spell_data_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CreatureSpellDataRepository
    : public LookupRepository<CreatureSpellDataEntity, BriefCreatureSpellDataEntity, CreatureSpellDataFilter> {
 public:
  CreatureSpellDataRepository();

  ZELK_LOOKUP_READS(countCreatureSpellDatas, getBriefCreatureSpellDatas, getCreatureSpellDatas)

  static const LookupSpec<CreatureSpellDataFilter>& spec();
};

}  // namespace zelk
