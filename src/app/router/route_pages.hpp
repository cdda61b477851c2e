// The page of every route. Routes whose editor has not been built yet show an
// empty page titled with the entry's label.
#pragma once

#include <QWidget>

#include "router/route.hpp"

namespace zelk {

QWidget* buildRoutePage(const Route& route);
// The title of a route's page: the menu label, or the detail label of the list's menu.
QString routePageTitle(RouteName name);

}  // namespace zelk
