// The route table, the menu entries and the breadcrumb trail of the facade
// (without a mounted shell, so no page changes).
#include <gtest/gtest.h>

#include <set>

#include "entity/zelk_record.hpp"
#include "router/route.hpp"
#include "router/route_key.hpp"
#include "router/route_pages.hpp"
#include "router/router_facade.hpp"
#include "router/router_menu.hpp"

namespace zelk {
namespace {

// Checks the static route and menu tables first, then how RouterFacade keeps its breadcrumb trail.
// The trail is the list in facade.nodes, from the dashboard to the current page, and
// navigateToMenu, navigateToDetail, navigateToBreadcrumb and goBack rewrite it. This helper
// reduces it to its labels, so a test can compare a whole trail at once. Each facade test builds
// its own facade and so starts from the dashboard.
std::vector<QString> labels(const RouterFacade& facade) {
  std::vector<QString> out;
  for (const auto& node : facade.nodes.value()) out.push_back(node->label);
  return out;
}

TEST(RouteTable, FiftyFiveUniqueShellRoutesInKebabCase) {
  const auto& routes = shellRoutes();
  // The size is asserted first because front() and back() on an empty list are undefined.
  ASSERT_EQ(routes.size(), 55u);
  EXPECT_EQ(routes.front(), RouteName::DashboardRoute);
  EXPECT_EQ(routes.back(), RouteName::MoreRoute);
  std::set<QString> names;
  for (RouteName r : routes) names.insert(routeNameText(r));
  // A set drops repeats, so 55 names from 55 routes means that no two share one.
  EXPECT_EQ(names.size(), 55u);
  EXPECT_EQ(routePath(RouteName::CreatureTemplateListRoute), QStringLiteral("creature-template-list-route"));
  // Unlike the shell route above, these two have a leading slash, and the bootstrap route is the
  // bare root with no name in it.
  EXPECT_EQ(routePath(RouteName::ScaffoldRoute), QStringLiteral("/scaffold-route"));
  EXPECT_EQ(routePath(RouteName::BootstrapRoute), QStringLiteral("/"));
  EXPECT_EQ(routeNameText(RouteName::RouteTextListRoute), QStringLiteral("RouteTextListRoute"));
}

TEST(RouteTable, EveryShellRouteHasAPageOfItsOwn) {
  for (RouteName r : shellRoutes()) EXPECT_TRUE(hasRoutePage(r)) << routeNameText(r).toStdString();
}

TEST(RouteTable, DetailArgumentsHaveTextAndValueEquality) {
  const Route a = Route::detail(RouteName::CreatureTemplateDetailRoute, 42);
  // The third argument differs from the first route's, yet the arguments compare equal, as both
  // carry record key 42.
  const Route b = Route::detail(RouteName::CreatureTemplateDetailRoute, 42, QStringLiteral("k"));
  EXPECT_EQ(*a.args(), *b.args());
  EXPECT_EQ(detailRouteArgsText(a.name(), *a.args()),
            QStringLiteral("CreatureTemplateDetailRouteArgs{key: null, creatureTemplateKey: 42}"));
  // A route made without detail() has an invalid record key, which can be told apart from a real
  // key of 0.
  EXPECT_FALSE(Route(RouteName::CreatureTemplateDetailRoute).recordKey().isValid());
}

// Each line gives the member, a quoted column name, the type and the default. The text form
// expected below prints the member names, menuId and not MenuID.
#define SAMPLE_GOSSIP_KEY_FIELDS(F) \
  F(menuId, "MenuID", Int, 0)       \
  F(textId, "TextID", Int, 0)
ZELK_RECORD(SampleGossipKey, SAMPLE_GOSSIP_KEY_FIELDS);

TEST(RouteTable, ACompositeKeyPrintsItsTextForm) {
  const Route a = Route::detail(RouteName::GossipMenuDetailRoute, routeKey(SampleGossipKey{.menuId = 1, .textId = 2}));
  const Route b = Route::detail(RouteName::GossipMenuDetailRoute, routeKey(SampleGossipKey{.menuId = 1, .textId = 2}));
  const Route c = Route::detail(RouteName::GossipMenuDetailRoute, routeKey(SampleGossipKey{.menuId = 1, .textId = 3}));
  EXPECT_EQ(detailRouteArgsText(a.name(), *a.args()),
            QStringLiteral("GossipMenuDetailRouteArgs{key: null, gossipMenuKey: SampleGossipKey(menuId: 1, textId: 2)}"));
  EXPECT_EQ(*a.args(), *b.args());
  // One differing field, textId 3 against 2, is enough to make two composite keys unequal.
  EXPECT_FALSE(*a.args() == *c.args());
  // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // comma between the fields would split the macro's arguments.
  EXPECT_EQ(routeKeyOf<SampleGossipKey>(a), (SampleGossipKey{.menuId = 1, .textId = 2}));
  EXPECT_FALSE(routeKeyOf<SampleGossipKey>(Route(RouteName::GossipMenuDetailRoute)));
}

TEST(RouterMenuTest, EntriesResolveByExactName) {
  EXPECT_EQ(allRouterMenus().size(), 29u);
  EXPECT_EQ(routerMenuFromName(std::string("creatureTemplate")), RouterMenu::creatureTemplate);
  // The lookup is case sensitive, and an unknown name gives nullopt instead of a fallback menu.
  EXPECT_EQ(routerMenuFromName(std::string("CreatureTemplate")), std::nullopt);
  EXPECT_EQ(routerMenuFromName(std::string("nothing")), std::nullopt);
  EXPECT_EQ(routerMenuText(RouterMenu::pageText), QStringLiteral("RouterMenu.pageText"));
  EXPECT_EQ(routerMenuRoute(RouterMenu::pageText), RouteName::RouteTextListRoute);
  EXPECT_EQ(routerMenuIcon(RouterMenu::dashboard).codePoint, char32_t(0xE1C1));
  // Compares the characters and not the pointers: two menus may share one icon.
  EXPECT_STREQ(routerMenuIcon(RouterMenu::questSort).glyph, routerMenuIcon(RouterMenu::scalingStatDistribution).glyph);
}

TEST(RouterFacadeTest, StartsAtTheDashboard) {
  RouterFacade facade;
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台"}));
  EXPECT_EQ(facade.activeMenu(), RouterMenu::dashboard);
}

TEST(RouterFacadeTest, MenuTrails) {
  RouterFacade facade;
  facade.navigateToMenu(RouterMenu::creatureTemplate);
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台", "生物列表"}));
  EXPECT_EQ(facade.activeMenu(), RouterMenu::creatureTemplate);
  // The second argument is the parent menu. It gets its own node between the dashboard and the
  // list, and it is the one reported as active. The creature list from the step before is gone, as
  // a menu starts the trail afresh.
  facade.navigateToMenu(RouterMenu::gameObjectTemplate, RouterMenu::more);
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台", "更多", "游戏对象列表"}));
  EXPECT_EQ(facade.activeMenu(), RouterMenu::more);
  // The dashboard is the root itself, so going there leaves one node and not two.
  facade.navigateToMenu(RouterMenu::dashboard);
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台"}));
}

TEST(RouterFacadeTest, DetailTrailHoldsOneDetailNode) {
  RouterFacade facade;
  facade.navigateToMenu(RouterMenu::creatureTemplate);
  facade.navigateToDetail(RouterMenu::creatureTemplate, Route::detail(RouteName::CreatureTemplateDetailRoute, 42));
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台", "生物列表", "生物详情"}));
  // A second detail page replaces the first one instead of being stacked on it. The labels are the
  // same for 42 and 43, so the record key of the last node is checked too.
  facade.navigateToDetail(RouterMenu::creatureTemplate, Route::detail(RouteName::CreatureTemplateDetailRoute, 43));
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台", "生物列表", "生物详情"}));
  EXPECT_EQ(facade.nodes.value().back()->route.recordKey().toInt(), 43);
  EXPECT_EQ(facade.activeMenu(), RouterMenu::creatureTemplate);
}

TEST(RouterFacadeTest, DetailReachedThroughMoreKeepsMoreHighlighted) {
  RouterFacade facade;
  facade.navigateToMenu(RouterMenu::gameObjectTemplate, RouterMenu::more);
  // The call does not mention the "more" menu; the facade has to carry the parent over from the
  // trail that navigateToMenu left.
  facade.navigateToDetail(RouterMenu::gameObjectTemplate,
                          Route::detail(RouteName::GameObjectTemplateDetailRoute, 7));
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台", "更多", "游戏对象列表", "游戏对象详情"}));
  EXPECT_EQ(facade.nodes.value().back()->parentMenu, RouterMenu::more);
  EXPECT_EQ(facade.activeMenu(), RouterMenu::more);
}

TEST(RouterFacadeTest, BreadcrumbAndBack) {
  RouterFacade facade;
  // Going back from the root changes nothing, so the trail never gets empty here.
  facade.goBack();
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台"}));
  facade.navigateToMenu(RouterMenu::gameObjectTemplate, RouterMenu::more);
  const auto before = facade.nodes.value();
  // The trail has three nodes, indexes 0 to 2. Index 2 is the current page and 3 lies past the
  // end, and both calls must leave the trail as it was.
  facade.navigateToBreadcrumb(2);
  facade.navigateToBreadcrumb(3);
  EXPECT_EQ(facade.nodes.value(), before);
  // Choosing an earlier node cuts off all that follow it; index 0 leaves the dashboard alone.
  facade.navigateToBreadcrumb(0);
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台"}));
  facade.navigateToMenu(RouterMenu::spell);
  facade.goBack();
  EXPECT_EQ(labels(facade), (std::vector<QString>{"工作台"}));
}

TEST(RouterFacadeTest, DetailLabels) {
  EXPECT_EQ(RouterFacade::detailLabel(RouterMenu::creatureTemplate), QStringLiteral("生物详情"));
  EXPECT_EQ(RouterFacade::detailLabel(RouterMenu::more), QStringLiteral("更多详情"));
}

}  // namespace
}  // namespace zelk
