// The services and route pages of the texts and dialogue.
#include "di/subsystem_registration.hpp"
#include "event/activity_log_service.hpp"
#include "page/text/text_detail_pages.hpp"
#include "page/text/text_list_pages.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_option_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "router/route_key.hpp"
#include "use_case/text/create_gossip_menu_use_case.hpp"
#include "use_case/text/destroy_npc_text_use_case.hpp"
#include "use_case/text/gossip_menu_option_use_cases.hpp"
#include "use_case/text/save_npc_text_use_case.hpp"
#include "view_model/text/gossip_menu_option_linked_list_view_model.hpp"
#include "view_model/text/npc_text_linked_detail_view_model.hpp"
#include "view_model/text/page_text_locale_linked_list_view_model.hpp"
#include "view_model/text/text_detail_view_models.hpp"
#include "view_model/text/text_list_view_models.hpp"

namespace zelk {

namespace {

// The page text a detail route names, none for a new one.
std::optional<std::int64_t> pageTextKeyOf(const Route& route) {
  const DetailRouteArgs* args = route.args();
  if (!args || !args->recordKey.isValid()) return std::nullopt;
  bool ok = false;
  const qlonglong id = args->recordKey.toLongLong(&ok);
  return ok ? std::optional<std::int64_t>(id) : std::nullopt;
}

}  // namespace

void registerTextServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<GossipMenuRepository>,       lazy<NpcTextRepository>,      lazy<PageTextRepository>,
      lazy<BroadcastTextRepository>,    lazy<PointOfInterestRepository>, lazy<GossipMenuOptionRepository>,
      lazy<GossipMenuOptionLocaleRepository>, lazy<NpcTextLocaleRepository>, lazy<PageTextLocaleRepository>};
  static constexpr Registration kUseCases[] = {
      factoryWith<CreateGossipMenuUseCase, GossipMenuRepository, NpcTextRepository, ActivityLogService>,
      factoryWith<SaveGossipMenuOptionUseCase, GossipMenuOptionRepository, GossipMenuOptionLocaleRepository,
                  ActivityLogService>,
      factoryWith<DestroyGossipMenuOptionUseCase, GossipMenuOptionRepository, GossipMenuOptionLocaleRepository,
                  ActivityLogService>,
      factoryWith<SaveNpcTextUseCase, NpcTextRepository, NpcTextLocaleRepository, ActivityLogService>,
      factoryWith<DestroyNpcTextUseCase, DatabaseTransaction, NpcTextRepository, NpcTextLocaleRepository,
                  ActivityLogService>,
  };
  static constexpr Registration kViewModels[] = {
      factory<GossipMenuListViewModel>,          factory<GossipMenuDetailViewModel>,
      factory<GossipMenuOptionLinkedListViewModel>, factory<NpcTextLinkedDetailViewModel>,
      factory<PageTextListViewModel>,            factory<PageTextDetailViewModel>,
      factory<PageTextLocaleLinkedListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::UseCases) registerEntries(locator, kUseCases);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerTextRoutes(RoutePageBuilders& builders) {
  builders[RouteName::GossipMenuListRoute] = [](const Route&, QWidget* parent) {
    return new GossipMenuListPage(parent);
  };
  builders[RouteName::GossipMenuDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new GossipMenuDetailPage(routeKeyOf<GossipMenuKey>(route), parent);
  };
  builders[RouteName::RouteTextListRoute] = [](const Route&, QWidget* parent) { return new PageTextListPage(parent); };
  builders[RouteName::RouteTextDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new PageTextDetailPage(pageTextKeyOf(route), parent);
  };
}

}  // namespace zelk
