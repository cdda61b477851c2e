// One breadcrumb node. Immutable; compared by identity (held as shared_ptr).
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "router/route.hpp"
#include "router/router_menu.hpp"

namespace zelk {

struct RouterNode {
  std::optional<RouterMenu> menu;  // absent on detail nodes
  QString label;
  Route route;
  std::optional<RouterMenu> parentMenu;  // set when reached through another entry (more)
};

using RouterNodePtr = std::shared_ptr<const RouterNode>;
using RouterNodes = std::vector<RouterNodePtr>;

}  // namespace zelk
