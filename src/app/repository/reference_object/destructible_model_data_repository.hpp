// Reads of zelk.dbc_destructible_model_data: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_object/destructible_model_data_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class DestructibleModelDataRepository
    : public LookupRepository<DestructibleModelDataEntity, BriefDestructibleModelDataEntity,
                              DestructibleModelDataFilter> {
 public:
  DestructibleModelDataRepository();

  ZELK_LOOKUP_READS(countDestructibleModelDatas, getBriefDestructibleModelDatas, getDestructibleModelDatas)

  static const LookupSpec<DestructibleModelDataFilter>& spec();
};

}  // namespace zelk
