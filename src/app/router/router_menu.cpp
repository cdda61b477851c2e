#include "router/router_menu.hpp"

#include "router/router_node.hpp"

namespace zelk {
namespace {

struct MenuInfo {
  const char* name;
  const char* label;
  MenuIcon icon;
  RouteName route;
};

constexpr MenuInfo kMenus[] = {
#define ZELK_MENU_INFO(name, label, icon, route) {#name, label, icon, RouteName::route},
    ZELK_ROUTER_MENUS(ZELK_MENU_INFO)
#undef ZELK_MENU_INFO
};
static_assert(std::size(kMenus) == kRouterMenuCount);

const MenuInfo& info(RouterMenu menu) { return kMenus[static_cast<std::size_t>(menu)]; }

}  // namespace

QString routerMenuName(RouterMenu menu) { return QString::fromLatin1(info(menu).name); }
QString routerMenuLabel(RouterMenu menu) { return QString::fromUtf8(info(menu).label); }
MenuIcon routerMenuIcon(RouterMenu menu) { return info(menu).icon; }
RouteName routerMenuRoute(RouterMenu menu) { return info(menu).route; }
QString routerMenuText(RouterMenu menu) { return QStringLiteral("RouterMenu.") + routerMenuName(menu); }

std::optional<RouterMenu> routerMenuFromName(const std::string& name) {
  for (std::size_t i = 0; i < std::size(kMenus); ++i) {
    if (name == kMenus[i].name) return static_cast<RouterMenu>(i);
  }
  return std::nullopt;
}

std::optional<RouterMenu> routerMenuFromName(const QString& name) { return routerMenuFromName(name.toStdString()); }

std::optional<RouterMenu> routerMenuForRoute(RouteName route) {
  for (std::size_t i = 0; i < std::size(kMenus); ++i) {
    if (kMenus[i].route == route) return static_cast<RouterMenu>(i);
  }
  return std::nullopt;
}

const std::array<RouterMenu, kRouterMenuCount>& allRouterMenus() {
  static const auto menus = [] {
    std::array<RouterMenu, kRouterMenuCount> out{};
    for (int i = 0; i < kRouterMenuCount; ++i) out[i] = static_cast<RouterMenu>(i);
    return out;
  }();
  return menus;
}

std::shared_ptr<const RouterNode> toNode(RouterMenu menu) {
  return std::make_shared<const RouterNode>(RouterNode{menu, routerMenuLabel(menu), Route(routerMenuRoute(menu)), std::nullopt});
}

}  // namespace zelk
