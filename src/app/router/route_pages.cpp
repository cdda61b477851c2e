// The route table's pages. An editor that lands adds its builder to
// pageBuilders() below; every other route shows a placeholder titled with its
// menu label.
#include "router/route_pages.hpp"

#include <functional>
#include <map>

#include "page/bootstrap/bootstrap_page.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "page/more/more_page.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "router/placeholder_page.hpp"
#include "router/router_facade.hpp"
#include "router/router_menu.hpp"

namespace zelk {
namespace {

using Builder = std::function<QWidget*(const Route&)>;

const std::map<RouteName, Builder>& pageBuilders() {
  static const std::map<RouteName, Builder> builders = {
      {RouteName::BootstrapRoute, [](const Route&) { return new BootstrapPage(); }},
      {RouteName::ScaffoldRoute, [](const Route&) { return new ScaffoldPage(); }},
      {RouteName::DashboardRoute, [](const Route&) { return new DashboardPage(); }},
      {RouteName::MoreRoute, [](const Route&) { return new MorePage(); }},
  };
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

QWidget* buildRoutePage(const Route& route) {
  const auto& builders = pageBuilders();
  const auto it = builders.find(route.name());
  if (it != builders.end()) return it->second(route);
  return new PlaceholderPage(routePageTitle(route.name()));
}

}  // namespace zelk
