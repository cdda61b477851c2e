// The services and route pages of the player creation data.
#include "di/subsystem_registration.hpp"
#include "page/player_create/player_create_info_detail_page.hpp"
#include "page/player_create/player_create_info_list_page.hpp"
#include "repository/player_create/player_create_info_child_repositories.hpp"
#include "repository/player_create/player_create_info_repository.hpp"
#include "view_model/player_create/player_create_info_child_view_models.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"

namespace zelk {

// Handles one group per call: Repositories fills the locator from the first table,
// InteractionViewModels from the second, and another group leaves the locator untouched. The full
// set therefore takes two calls, one with each group.
void registerPlayerCreateServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // A repository added to this feature needs an entry here. The table holds lazy entries and the
  // one below factory entries, so a type has to go into the table of its kind.
  static constexpr Registration kRepositories[] = {
      lazy<PlayerCreateInfoRepository>,      lazy<PlayerCreateInfoActionRepository>,
      lazy<PlayerCreateInfoItemRepository>,  lazy<PlayerCreateInfoSkillRepository>,
      lazy<PlayerCreateInfoSpellCustomRepository>, lazy<PlayerCreateInfoCastSpellRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<PlayerCreateInfoListViewModel>,
      factory<PlayerCreateInfoDetailViewModel>,
      factory<PlayerCreateInfoActionLinkedListViewModel>,
      factory<PlayerCreateInfoItemLinkedListViewModel>,
      factory<PlayerCreateInfoSkillLinkedListViewModel>,
      factory<PlayerCreateInfoSpellCustomLinkedListViewModel>,
      factory<PlayerCreateInfoCastSpellLinkedListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerPlayerCreateRoutes(RoutePageBuilders& builders) {
  // The builder captures nothing: the key is decoded from the route on each call, so one builder
  // serves every record. Assigning under the route name replaces a builder set there earlier.
  builders[RouteName::PlayerCreateInfoDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new PlayerCreateInfoDetailPage(PlayerCreateInfoDetailRouteArgs::fromRoute(route).playerCreateInfoKey,
                                          parent);
  };
  builders[RouteName::PlayerCreateInfoListRoute] = [](const Route&, QWidget* parent) {
    return new PlayerCreateInfoListPage(parent);
  };
}

}  // namespace zelk
