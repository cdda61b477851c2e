// zelk.features: the module list and its two user flags. Synchronous; callers
// run it off the UI thread.
#pragma once

#include <cstdint>

#include "entity/core/feature_entity.hpp"

#include "repository/repository_mixin.hpp"

namespace zelk {

class FeatureRepository : public RepositoryMixin {
 public:
  virtual ~FeatureRepository() = default;
  // By category, then router_menu.
  virtual FeatureList getFeatures();
  virtual std::int64_t countFeatures();
  virtual void updateFavorite(std::int64_t id, bool favorite);
  virtual void updatePinned(std::int64_t id, bool pinned);
};

}  // namespace zelk
