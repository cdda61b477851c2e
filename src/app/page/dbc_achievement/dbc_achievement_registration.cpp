// The services and route pages of the DBC editors of achievements, talents,
// areas and emotes.
#include "di/subsystem_registration.hpp"
#include "page/dbc_achievement/achievement_pages.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "page/dbc_achievement/emote_text_pages.hpp"
#include "page/dbc_achievement/talent_pages.hpp"
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_criteria_repository.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_achievement/emote_text_data_repository.hpp"
#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "repository/dbc_achievement/talent_repository.hpp"
#include "repository/dbc_achievement/talent_tab_repository.hpp"
#include "widget/editor/dbc_routes.hpp"

namespace zelk {

// Expected to be called with one group at a time: each call registers the entries of the given
// group and leaves the rest alone. A group that is neither of the two handled here registers
// nothing.
void registerDbcAchievementServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // A type missing from these tables is not registered here, and that shows only when it is asked
  // for, not when compiling.
  static constexpr Registration kRepositories[] = {
      lazy<AchievementRepository>,
      lazy<AchievementCategoryRepository>,
      lazy<AchievementCriteriaRepository>,
      lazy<AreaTableRepository>,
      lazy<TalentRepository>,
      lazy<TalentTabRepository>,
      lazy<EmoteTextRepository>,
      lazy<EmoteTextDataRepository>,
  };
  static constexpr Registration kEditorRepositories[] = {lazy<AreaTableFormRepository>};
  // Every list and detail view model goes in as a factory entry, unlike the repositories, which
  // are lazy entries. A new editor needs both of its view models here and its pages in the routes
  // below.
  static constexpr Registration kEditorViewModels[] = {
      factory<AchievementListViewModel>, factory<AchievementDetailViewModel>, factory<AreaTableListViewModel>,
      factory<AreaTableDetailViewModel>, factory<TalentListViewModel>,        factory<TalentDetailViewModel>,
      factory<EmoteTextListViewModel>,   factory<EmoteTextDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  // Shares the group of the table above, so one call for Repositories registers both tables, this
  // one second.
  if (group == Group::Repositories) registerEntries(locator, kEditorRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kEditorViewModels);
}

// Each call ties a list page and a detail page to their two routes. The template arguments and the
// routes are matched by position, list first; swapped routes would still compile and open the
// wrong page. The detail routes are the ones that the list pages name in their openDetail.
void registerDbcAchievementRoutes(RoutePageBuilders& builders) {
  using R = RouteName;
  registerDbcRoutes<AchievementListPage, AchievementDetailPage>(builders, R::AchievementListRoute,
                                                                R::AchievementDetailRoute);
  registerDbcRoutes<AreaTableListPage, AreaTableDetailPage>(builders, R::AreaTableListRoute, R::AreaTableDetailRoute);
  registerDbcRoutes<TalentListPage, TalentDetailPage>(builders, R::TalentListRoute, R::TalentDetailRoute);
  registerDbcRoutes<EmoteTextListPage, EmoteTextDetailPage>(builders, R::EmoteTextListRoute, R::EmoteTextDetailRoute);
}

}  // namespace zelk
