// The services and route pages of the smart-script and condition editors.
#include "di/subsystem_registration.hpp"
#include "page/scripting/condition_pages.hpp"
#include "page/scripting/scripting_routes.hpp"
#include "page/scripting/smart_script_pages.hpp"
#include "repository/scripting/condition_repository.hpp"
#include "repository/scripting/smart_script_repository.hpp"

namespace zelk {

// Registers the entries of the group it is called with and does nothing for a group other than the
// two tested below. The smart-script pages get their view models through the locator's create, so
// the entry must exist before such a page is constructed.
void registerScriptingServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<SmartScriptRepository>,
      lazy<ConditionRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<SmartScriptListViewModel>,
      factory<SmartScriptDetailViewModel>,
      factory<ConditionListViewModel>,
      factory<ConditionDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerScriptingRoutes(RoutePageBuilders& builders) {
  builders[RouteName::SmartScriptListRoute] = [](const Route&, QWidget* parent) {
    return new SmartScriptListPage(parent);
  };
  // The key is read from the route when the page is built. A route without a key of the matching
  // type yields an empty recordKey, and the page then opens on a new record. The lambda captures
  // nothing, so the builder can outlive this function.
  builders[RouteName::SmartScriptDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new SmartScriptDetailPage(SmartScriptDetailRouteArgs::fromRoute(route).recordKey, parent);
  };
  builders[RouteName::ConditionListRoute] = [](const Route&, QWidget* parent) {
    return new ConditionListPage(parent);
  };
  builders[RouteName::ConditionDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new ConditionDetailPage(ConditionDetailRouteArgs::fromRoute(route).recordKey, parent);
  };
}

}  // namespace zelk
