// The page of every route. A route without a builder shows an empty page
// titled with the entry's label.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "router/route.hpp"

namespace zelk {

// A page is made inside `parent` (the stack that shows it): made without one and moved there, every widget of it
// would be restyled.
using RoutePageBuilder = std::function<QWidget*(const Route&, QWidget* parent)>;
using RoutePageBuilders = std::map<RouteName, RoutePageBuilder>;

QWidget* buildRoutePage(const Route& route, QWidget* parent = nullptr);
// Whether the route has a page of its own rather than the empty one.
bool hasRoutePage(RouteName name);
// The title of a route's page: the menu label, or the detail label of the list's menu.
QString routePageTitle(RouteName name);

}  // namespace zelk
