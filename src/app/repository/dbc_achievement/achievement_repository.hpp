// Access to zelk.dbc_achievement: list and picker reads, writes by ID, new record, copy and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/dbc_achievement/achievement_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class AchievementRepository
    : public DbcTableRepository<AchievementEntity, BriefAchievementEntity, AchievementFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  AchievementRepository();

  ZELK_DBC_READS(countAchievements, getBriefAchievements, getAchievement, getAchievements)
  ZELK_DBC_WRITES(storeAchievement, updateAchievement, destroyAchievement, createAchievement, copyAchievement)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_achievement"; }

  static DbcTableSpec<AchievementFilter> spec();
};

}  // namespace zelk
