// Reads of zelk.dbc_creature_model_data: the count and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/creature_model_data_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CreatureModelDataRepository : public LookupRepository<CreatureModelDataEntity, NoRecord, NoFilter> {
 public:
  CreatureModelDataRepository();

  ZELK_LOOKUP_COUNT_ALL(countCreatureModelDatas, getCreatureModelDatas)

  static const LookupSpec<NoFilter>& spec();
};

}  // namespace zelk
