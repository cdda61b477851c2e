// Reads of zelk.dbc_light: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/light_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class LightRepository : public LookupRepository<LightEntity, BriefLightEntity, LightFilter> {
 public:
  LightRepository();

  ZELK_LOOKUP_READS(countLights, getBriefLights, getLights)

  static const LookupSpec<LightFilter>& spec();
};

}  // namespace zelk
