// Reads of zelk.dbc_achievement_category: the category picker's count and page of 50 rows (by display order, then ID)
// and the DBC export's load-all (by ID). Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_achievement/achievement_category_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class AchievementCategoryRepository
    : public LookupRepository<AchievementCategoryEntity, BriefAchievementCategoryEntity, AchievementCategoryFilter> {
 public:
  AchievementCategoryRepository();

  ZELK_LOOKUP_COUNT(countAchievementCategories)
  std::vector<BriefAchievementCategoryEntity> getBriefAchievementCategories(
      const std::optional<AchievementCategoryFilter>& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const;
  ZELK_LOOKUP_ALL(getAchievementCategories)

  static const LookupSpec<AchievementCategoryFilter>& spec();
};

}  // namespace zelk
