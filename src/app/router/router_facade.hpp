// The navigation facade: the breadcrumb trail as an observable list, and the
// only way pages move between editors. Every operation updates the trail first,
// then asks the shell's nested stack (when mounted) to change pages.
// UI thread only.
#pragma once

#include <QProperty>
#include <optional>

#include "router/router_menu.hpp"
#include "router/router_node.hpp"

namespace zelk {

class StackRouter;

class RouterFacade {
 public:
  RouterFacade();

  QProperty<RouterNodes> nodes;

  void navigateToMenu(RouterMenu menu, std::optional<RouterMenu> parentMenu = std::nullopt);
  // menu: the entry of the list page that opens the detail.
  void navigateToDetail(RouterMenu menu, const Route& route);
  void navigateToBreadcrumb(int index);
  void goBack();
  RouterMenu activeMenu() const;

  static QString detailLabel(RouterMenu menu);

 private:
  StackRouter* shellRouter() const;
};

}  // namespace zelk
