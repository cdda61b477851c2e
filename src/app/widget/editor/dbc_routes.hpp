// The two routes of a DBC editor: the list route shows the list page, the
// detail route the detail page of the route's record ID (none: a new record).
#pragma once

#include "router/route_pages.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

template <class ListPage, class DetailPage>
void registerDbcRoutes(RoutePageBuilders& builders, RouteName list, RouteName detail) {
  builders[list] = [](const Route&, QWidget* parent) -> QWidget* { return new ListPage(parent); };
  builders[detail] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new DetailPage(DbcDetailRouteArgs::fromRoute(route).recordKey, parent);
  };
}

}  // namespace zelk
