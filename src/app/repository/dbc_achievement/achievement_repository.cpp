// The description of zelk.dbc_achievement; new keys stop at 65535 (the
// client keeps achievement IDs in 16 bits).
#include "repository/dbc_achievement/achievement_repository.hpp"

namespace zelk {

DbcTableSpec<AchievementFilter> AchievementRepository::spec() {
  return {
      .table = "zelk.dbc_achievement",
      .list =
          {
              .table = "zelk.dbc_achievement",
              .briefColumns = {"`ID`", "`Title_lang_zhCN`", "`Description_lang_zhCN`", "`Reward_lang_zhCN`"},
              .conditions = {idCondition(&AchievementFilter::id, "ID"),
                             likeCondition(&AchievementFilter::title, "Title_lang_zhCN")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
      .keyLimit = 65535,
      .limitMessage = "no free smallint unsigned ID left in Achievement.dbc",
  };
}

AchievementRepository::AchievementRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
