// The route table's pages: the core's builders below, then each subsystem's
// own (di/subsystem_registration.hpp); a route without one shows a placeholder
// titled with its menu label.
#include "router/route_pages.hpp"

#include <functional>
#include <map>

#include "di/subsystem_registration.hpp"
#include "page/bootstrap/bootstrap_page.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "page/more/more_page.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "router/placeholder_page.hpp"
#include "router/router_facade.hpp"
#include "router/router_menu.hpp"

namespace zelk {
namespace {

const RoutePageBuilders& pageBuilders() {
  static const RoutePageBuilders builders = [] {
    RoutePageBuilders out = {
        {RouteName::BootstrapRoute, [](const Route&, QWidget* parent) { return new BootstrapPage(parent); }},
        {RouteName::ScaffoldRoute, [](const Route&, QWidget* parent) { return new ScaffoldPage(parent); }},
        {RouteName::DashboardRoute, [](const Route&, QWidget* parent) { return new DashboardPage(parent); }},
        {RouteName::MoreRoute, [](const Route&, QWidget* parent) { return new MorePage(parent); }},
    };
    for (const auto& subsystem : kSubsystems) subsystem.routes(out);
    return out;
  }();
  return builders;
}

}  // namespace

QString routePageTitle(RouteName name) {
  if (auto menu = routerMenuForRoute(name)) return routerMenuLabel(*menu);
  if (routeKind(name) == RouteKind::Detail) {
    QString list = routeNameText(name);
    list.replace(QStringLiteral("DetailRoute"), QStringLiteral("ListRoute"));
    if (auto listRoute = routeNameFromText(list)) {
      if (auto menu = routerMenuForRoute(*listRoute)) return RouterFacade::detailLabel(*menu);
    }
  }
  return routeNameText(name);
}

bool hasRoutePage(RouteName name) { return pageBuilders().contains(name); }

QWidget* buildRoutePage(const Route& route, QWidget* parent) {
  const auto& builders = pageBuilders();
  const auto it = builders.find(route.name());
  if (it != builders.end()) return it->second(route, parent);
  return new PlaceholderPage(routePageTitle(route.name()), parent);
}

}  // namespace zelk
