// Reads of zelk.dbc_achievement_criteria for the DBC export: the count of every row and every row by ID.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_achievement/achievement_criteria_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class AchievementCriteriaRepository : public LookupRepository<AchievementCriteriaEntity, NoRecord, NoFilter> {
 public:
  AchievementCriteriaRepository();

  ZELK_LOOKUP_COUNT_ALL(countAchievementCriteria, getAllAchievementCriteria)

  static const LookupSpec<NoFilter>& spec();
};

}  // namespace zelk
