// Route objects. Every page has one route, named after the page with "Page"
// replaced by "Route"; a detail route carries optional arguments with the
// record key. Navigation always passes route objects, never paths.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>

#include "router/route_list.hpp"

namespace zelk {

enum class RouteName {
#define ZELK_ROUTE_ENUM(name, kind, field) name,
  ZELK_SHELL_ROUTES(ZELK_ROUTE_ENUM)
#undef ZELK_ROUTE_ENUM
  BootstrapRoute,
  ScaffoldRoute,
};

enum class RouteKind { Menu, Detail, Root };

// The arguments of a detail route: an optional identity key for the page view
// and the optional record key (an int, or a key object of a composite key).
struct DetailRouteArgs {
  std::optional<QString> key;
  QVariant recordKey;  // invalid when no record is given
};

class Route {
 public:
  Route() = default;
  explicit Route(RouteName name, std::shared_ptr<const DetailRouteArgs> args = nullptr)
      : name_(name), args_(std::move(args)) {}

  // A detail route with a record key (int or key object).
  static Route detail(RouteName name, QVariant recordKey, std::optional<QString> key = std::nullopt);

  RouteName name() const { return name_; }
  // The route's name as a string, e.g. "CreatureTemplateListRoute".
  QString routeName() const;
  const DetailRouteArgs* args() const { return args_.get(); }
  // Args absent or without a record key give an invalid QVariant.
  QVariant recordKey() const { return args_ ? args_->recordKey : QVariant(); }

 private:
  RouteName name_ = RouteName::DashboardRoute;
  std::shared_ptr<const DetailRouteArgs> args_;
};

QString routeNameText(RouteName name);
RouteKind routeKind(RouteName name);
// The name of the detail route's record key field ("creatureTemplateKey"); "" otherwise.
QString routeRecordKeyField(RouteName name);
// Kebab case of the route name: creature-template-list-route; "/" for the
// initial root route.
QString routePath(RouteName name);
std::optional<RouteName> routeNameFromText(const QString& text);

// "CreatureTemplateDetailRouteArgs{key: null, creatureTemplateKey: 42}".
QString detailRouteArgsText(RouteName name, const DetailRouteArgs& args);
bool operator==(const DetailRouteArgs& a, const DetailRouteArgs& b);

// The shell routes in table order (55 entries).
const std::vector<RouteName>& shellRoutes();

}  // namespace zelk
