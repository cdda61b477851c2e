// The services and route pages of the DBC editors of stats and quest categories.
#include "di/subsystem_registration.hpp"
#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"

namespace zelk {

void registerDbcStatServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<QuestSortRepository>,
      lazy<QuestInfoRepository>,
      lazy<QuestFactionRewardRepository>,
      lazy<ScalingStatDistributionRepository>,
      lazy<ScalingStatValueRepository>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerDbcStatRoutes(RoutePageBuilders&) {}

}  // namespace zelk
