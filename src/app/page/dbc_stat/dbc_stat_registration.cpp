// The services and route pages of the DBC editors of stats and quest categories.
#include "di/subsystem_registration.hpp"
#include "page/dbc_stat/quest_faction_reward_pages.hpp"
#include "page/dbc_stat/quest_info_pages.hpp"
#include "page/dbc_stat/quest_sort_pages.hpp"
#include "page/dbc_stat/scaling_stat_distribution_pages.hpp"
#include "page/dbc_stat/scaling_stat_value_pages.hpp"
#include "widget/editor/dbc_routes.hpp"

namespace zelk {

// Serves one group per call: Group::Repositories adds the first table,
// Group::InteractionViewModels the second, and any other group adds nothing. The services of these
// editors are complete only once the function has run for both groups.
void registerDbcStatServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // The group test below picks a whole array, so a new entry belongs in the array of its kind; a
  // view model put here would be registered along with the repositories.
  static constexpr Registration kRepositories[] = {
      lazy<QuestSortRepository>,
      lazy<QuestInfoRepository>,
      lazy<QuestFactionRewardRepository>,
      lazy<ScalingStatDistributionRepository>,
      lazy<ScalingStatValueRepository>,
  };
  // Each repository above has a list and a detail view model here, so five tables give ten
  // entries.
  static constexpr Registration kViewModels[] = {
      factory<QuestSortListViewModel>,               factory<QuestSortDetailViewModel>,
      factory<QuestInfoListViewModel>,               factory<QuestInfoDetailViewModel>,
      factory<QuestFactionRewardListViewModel>,      factory<QuestFactionRewardDetailViewModel>,
      factory<ScalingStatDistributionListViewModel>, factory<ScalingStatDistributionDetailViewModel>,
      factory<ScalingStatValueListViewModel>,        factory<ScalingStatValueDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

// Pairs each list and detail page with its two route names. Template arguments and route arguments
// both run list first, detail second, and this order alone decides which page a route gets.
void registerDbcStatRoutes(RoutePageBuilders& builders) {
  using R = RouteName;
  registerDbcRoutes<QuestSortListPage, QuestSortDetailPage>(builders, R::QuestSortListRoute, R::QuestSortDetailRoute);
  registerDbcRoutes<QuestInfoListPage, QuestInfoDetailPage>(builders, R::QuestInfoListRoute, R::QuestInfoDetailRoute);
  registerDbcRoutes<QuestFactionRewardListPage, QuestFactionRewardDetailPage>(
      builders, R::QuestFactionRewardListRoute, R::QuestFactionRewardDetailRoute);
  registerDbcRoutes<ScalingStatDistributionListPage, ScalingStatDistributionDetailPage>(
      builders, R::ScalingStatDistributionListRoute, R::ScalingStatDistributionDetailRoute);
  registerDbcRoutes<ScalingStatValueListPage, ScalingStatValueDetailPage>(builders, R::ScalingStatValueListRoute,
                                                                          R::ScalingStatValueDetailRoute);
}

}  // namespace zelk
