// The navigation entries: label, icon and the route each opens.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "router/route.hpp"
#include "router/router_menu_list.hpp"

namespace zelk {

enum class RouterMenu {
#define ZELK_MENU_ENUM(name, label, icon, route) name,
  ZELK_ROUTER_MENUS(ZELK_MENU_ENUM)
#undef ZELK_MENU_ENUM
};

inline constexpr int kRouterMenuCount = 29;

// A glyph of the icon font: a Lucide name in lowerCamel, or a code point.
struct MenuIcon {
  constexpr MenuIcon(const char* name) : glyph(name), codePoint(0) {}  // NOLINT
  constexpr MenuIcon(int point) : glyph(nullptr), codePoint(static_cast<char32_t>(point)) {}  // NOLINT
  const char* glyph;
  char32_t codePoint;
};

struct RouterNode;

QString routerMenuName(RouterMenu menu);
QString routerMenuLabel(RouterMenu menu);
MenuIcon routerMenuIcon(RouterMenu menu);
RouteName routerMenuRoute(RouterMenu menu);
// "RouterMenu.creatureTemplate".
QString routerMenuText(RouterMenu menu);
// Exact name lookup; nothing for a name of no entry.
std::optional<RouterMenu> routerMenuFromName(const QString& name);
std::optional<RouterMenu> routerMenuFromName(const std::string& name);
// The entry whose route is this one, if any.
std::optional<RouterMenu> routerMenuForRoute(RouteName route);
const std::array<RouterMenu, kRouterMenuCount>& allRouterMenus();

// A new node of this entry (toNode).
std::shared_ptr<const RouterNode> toNode(RouterMenu menu);

}  // namespace zelk
