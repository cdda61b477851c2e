#include "repository/dbc_achievement/achievement_criteria_repository.hpp"

namespace zelk {

const LookupSpec<NoFilter>& AchievementCriteriaRepository::spec() {
  static const LookupSpec<NoFilter> kSpec{
      .table = "zelk.dbc_achievement_criteria",
      .loadAllOrder = "ID",
  };
  return kSpec;
}

AchievementCriteriaRepository::AchievementCriteriaRepository() : LookupRepository(spec()) {}

}  // namespace zelk
