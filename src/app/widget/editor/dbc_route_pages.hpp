// The route pages of one DBC editor: the list route shows its list page, the
// detail route its detail page for the route's record ID (none: a new record).
#pragma once

#include <QWidget>

#include "di/subsystem_registration.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

template <class ListPage, class DetailPage>
void registerDbcRoutePages(RoutePageBuilders& builders, RouteName list, RouteName detail) {
  builders[list] = [](const Route&) -> QWidget* { return new ListPage(); };
  builders[detail] = [](const Route& route) -> QWidget* {
    return new DetailPage(DbcDetailRouteArgs::fromRoute(route).recordKey);
  };
}

}  // namespace zelk
