#include "repository/dbc_achievement/achievement_category_repository.hpp"

namespace zelk {

const LookupSpec<AchievementCategoryFilter>& AchievementCategoryRepository::spec() {
  static const LookupSpec<AchievementCategoryFilter> kSpec{
      .table = "zelk.dbc_achievement_category",
      .briefColumns = {"ID", "Parent", "Name_lang_zhCN", "Ui_order"},
      .conditions = {idCondition(&AchievementCategoryFilter::id, "ID"),
                     likeCondition(&AchievementCategoryFilter::name, "Name_lang_zhCN")},
      .pageOrder = "Ui_order",
      .loadAllOrder = "ID",
  };
  return kSpec;
}

AchievementCategoryRepository::AchievementCategoryRepository() : LookupRepository(spec()) {}

std::vector<BriefAchievementCategoryEntity> AchievementCategoryRepository::getBriefAchievementCategories(
    const std::optional<AchievementCategoryFilter>& filter, std::int64_t page, AbsentClientTables* noted) const {
  return pageRows(filter, page, [](quib::QueryBuilder& query) { query.orderBy("ID"); }, noted);
}

}  // namespace zelk
