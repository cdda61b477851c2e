// The repository of the world table creature_model_info. No reader asks it for
// anything yet; it is registered beside the creature lookups so that one can.
#pragma once

#include "repository/repository_mixin.hpp"

namespace zelk {

class CreatureModelInfoRepository : public RepositoryMixin {
 public:
  CreatureModelInfoRepository() = default;
};

}  // namespace zelk
