/*
 * Answers questions about a route's name, kind, key field and path from one constant table,
 * expanded from the same list as the RouteName enum. Lookup by name indexes that table directly,
 * while lookup by text scans it. Paths are derived from the route names and not stored.
 */
#include "router/route.hpp"

#include <array>

namespace zelk {
namespace {

struct RouteInfo {
  RouteName name;
  const char* text;
  RouteKind kind;
  const char* keyField;
};

// The route list writes its kinds as bare Menu and Detail; these aliases make those words resolve
// when the list is expanded below.
constexpr RouteKind Menu = RouteKind::Menu;
constexpr RouteKind Detail = RouteKind::Detail;

// Row order must equal enumerator order, because info() uses the enum value as the index. The two
// root routes therefore follow the shell routes here just as they do in the enum.
constexpr RouteInfo kRoutes[] = {
#define ZELK_ROUTE_INFO(name, kind, field) {RouteName::name, #name, kind, field},
    ZELK_SHELL_ROUTES(ZELK_ROUTE_INFO)
#undef ZELK_ROUTE_INFO
    {RouteName::BootstrapRoute, "BootstrapRoute", RouteKind::Root, ""},
    {RouteName::ScaffoldRoute, "ScaffoldRoute", RouteKind::Root, ""},
};

const RouteInfo& info(RouteName name) { return kRoutes[static_cast<std::size_t>(name)]; }

}  // namespace

Route Route::detail(RouteName name, QVariant recordKey, std::optional<QString> key) {
  auto args = std::make_shared<DetailRouteArgs>();
  args->key = std::move(key);
  args->recordKey = std::move(recordKey);
  return Route(name, std::move(args));
}

QString Route::routeName() const { return routeNameText(name_); }

QString routeNameText(RouteName name) { return QString::fromLatin1(info(name).text); }
RouteKind routeKind(RouteName name) { return info(name).kind; }
QString routeRecordKeyField(RouteName name) { return QString::fromLatin1(info(name).keyField); }

QString routePath(RouteName name) {
  if (name == RouteName::BootstrapRoute) return QStringLiteral("/");
  const QString text = routeNameText(name);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A hyphen goes before each capital except the first: GameObjectTemplateListRoute becomes
    // game-object-template-list-route.
    if (c.isUpper() && i > 0) out += u'-';
    out += c.toLower();
  }
  // The shell's own path is absolute, "/scaffold-route"; the paths of the routes nested in it have
  // no leading slash.
  return name == RouteName::ScaffoldRoute ? QStringLiteral("/") + out : out;
}

std::optional<RouteName> routeNameFromText(const QString& text) {
  for (const auto& r : kRoutes) {
    // The match is exact and case-sensitive, on the route name; a path from routePath is not
    // recognized.
    if (text == QLatin1String(r.text)) return r.name;
  }
  return std::nullopt;
}

QString detailRouteArgsText(RouteName name, const DetailRouteArgs& args) {
  // An invalid variant prints as null. A key object prints its text only once its converter to
  // QString is registered, which routeKey does.
  const auto valueText = [](const QVariant& v) { return v.isValid() ? v.toString() : QStringLiteral("null"); };
  return routeNameText(name) + QStringLiteral("Args{key: ") + (args.key ? *args.key : QStringLiteral("null")) +
         QStringLiteral(", ") + routeRecordKeyField(name) + QStringLiteral(": ") + valueText(args.recordKey) +
         QStringLiteral("}");
}

// The identity key is left out: arguments for record 42 are equal whatever their key holds.
bool operator==(const DetailRouteArgs& a, const DetailRouteArgs& b) { return a.recordKey == b.recordKey; }

const std::vector<RouteName>& shellRoutes() {
  // The list is filtered once, on the first call, and callers share it by reference.
  static const std::vector<RouteName> routes = [] {
    std::vector<RouteName> out;
    for (const auto& r : kRoutes) {
      if (r.kind != RouteKind::Root) out.push_back(r.name);
    }
    return out;
  }();
  return routes;
}

}  // namespace zelk
