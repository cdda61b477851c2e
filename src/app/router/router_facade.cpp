#include "router/router_facade.hpp"

#include <functional>

#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "widget/dialog/unsaved_changes.hpp"

namespace zelk {

RouterFacade::RouterFacade() { nodes.setValue({toNode(RouterMenu::dashboard)}); }

StackRouter* RouterFacade::shellRouter() const { return router().shellRouter(); }

namespace {

// Leaving a page that holds unsaved edits asks first; `leave` runs once the
// shown page may be left (at once when nothing changed, else on "放弃").
void leaveTopPage(std::function<void()> leave) {
  StackRouter* shell = router().shellRouter();
  leaveThen(shell ? shell->topPage() : nullptr, std::move(leave));
}

}  // namespace

void RouterFacade::navigateToMenu(RouterMenu menu, std::optional<RouterMenu> parentMenu) {
  leaveTopPage([this, menu, parentMenu] {
    RouterNodePtr node = parentMenu ? std::make_shared<const RouterNode>(RouterNode{
                                          menu, routerMenuLabel(menu), Route(routerMenuRoute(menu)), parentMenu})
                                    : toNode(menu);
    RouterNodes trail;
    if (menu == RouterMenu::dashboard) {
      trail = {node};
    } else if (!parentMenu) {
      trail = {toNode(RouterMenu::dashboard), node};
    } else {
      trail = {toNode(RouterMenu::dashboard), toNode(*parentMenu), node};
    }
    nodes.setValue(std::move(trail));
    if (auto* shell = shellRouter()) shell->navigate(node->route);
  });
}

void RouterFacade::navigateToDetail(RouterMenu menu, const Route& route) {
  const RouterNodes current = nodes.value();
  int last = -1;
  for (int i = static_cast<int>(current.size()) - 1; i >= 0; --i) {
    if (current[i]->menu) {
      last = i;
      break;
    }
  }
  const std::optional<RouterMenu> parent = last >= 0 ? current[last]->parentMenu : std::optional<RouterMenu>(menu);
  auto detail = std::make_shared<const RouterNode>(RouterNode{std::nullopt, detailLabel(menu), route, parent});
  RouterNodes trail;
  if (last >= 0) {
    trail.assign(current.begin(), current.begin() + last + 1);
  } else {
    trail = {toNode(RouterMenu::dashboard), toNode(menu)};
  }
  trail.push_back(detail);
  nodes.setValue(std::move(trail));
  if (auto* shell = shellRouter()) shell->push(route);
}

void RouterFacade::navigateToBreadcrumb(int index) {
  const int size = static_cast<int>(nodes.value().size());
  if (index < 0 || index >= size || index == size - 1) return;
  leaveTopPage([this, index] {
    const RouterNodes current = nodes.value();
    // The trail may have moved on while the question was open.
    if (index >= static_cast<int>(current.size()) - 1) return;
    const RouterNodePtr node = current[index];
    nodes.setValue(RouterNodes(current.begin(), current.begin() + index + 1));
    if (auto* shell = shellRouter()) shell->navigate(node->route);
  });
}

void RouterFacade::goBack() {
  if (nodes.value().size() <= 1) return;
  leaveTopPage([this] {
    const RouterNodes current = nodes.value();
    if (current.size() <= 1) return;
    nodes.setValue(RouterNodes(current.begin(), current.end() - 1));
    if (auto* shell = shellRouter()) shell->maybePop();
  });
}

RouterMenu RouterFacade::activeMenu() const {
  const RouterNodes current = nodes.value();
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    if ((*it)->parentMenu) return *(*it)->parentMenu;
    if ((*it)->menu) return *(*it)->menu;
  }
  return RouterMenu::dashboard;
}

QString RouterFacade::detailLabel(RouterMenu menu) {
  QString label = routerMenuLabel(menu);
  if (label.endsWith(QStringLiteral("列表"))) label.chop(2);
  return label + QStringLiteral("详情");
}

}  // namespace zelk
