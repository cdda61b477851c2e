// points_of_interest, read-only: the picker's count and pages of 50, searched by id and by the base name;
// the zhCN name is shown (while locales are on) but never searched. Stateless; runs on the caller's
// (worker) thread.
#pragma once

#include "entity/text/point_of_interest_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class PointOfInterestRepository : public LookupRepository<NoRecord, BriefPointOfInterestEntity, PointOfInterestFilter> {
 public:
  PointOfInterestRepository();

  ZELK_LOOKUP_COUNT(countPointsOfInterest)
  ZELK_LOOKUP_PAGE(getBriefPointsOfInterest)

  static const LookupSpec<PointOfInterestFilter>& spec();
};

}  // namespace zelk
