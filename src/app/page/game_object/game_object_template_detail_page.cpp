/*
 * Converts between routes and the game object's key, and assembles the detail page from the main
 * form and three child tabs. The stored key decides which tabs are open: disabledTabs holds that
 * rule and recordStored derives its answer from it.
 */
#include "page/game_object/game_object_template_detail_page.hpp"

#include "di/service_locator.hpp"
#include "router/int_detail_route.hpp"
#include "page/game_object/game_object_quest_item_view.hpp"
#include "page/game_object/game_object_template_addon_view.hpp"
#include "page/game_object/game_object_template_view.hpp"
#include "page/loot/loot_template_views.hpp"
#include "widget/editor/detail_tabs.hpp"

namespace zelk {

namespace {

// Tabs 1 to 3, each linked to the stored entry.
constexpr std::array<ChildTabDecl, GameObjectTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", &makeLinkedView<GameObjectTemplateAddonView>},
    {"quest-item-", &makeLinkedView<GameObjectQuestItemView>},
    {"loot-", &makeLinkedView<GameObjectLootTemplateView>},
}};

}  // namespace

QString GameObjectTemplateDetailRouteArgs::toString() const {
  return intDetailRouteArgsText(RouteName::GameObjectTemplateDetailRoute, gameObjectTemplateKey, key);
}

Route GameObjectTemplateDetailRouteArgs::route() const {
  return intDetailRoute(RouteName::GameObjectTemplateDetailRoute, gameObjectTemplateKey, key);
}

// Fills the two members separately: key is copied only when the route has arguments, while the
// record key comes from intRecordKey.
GameObjectTemplateDetailRouteArgs GameObjectTemplateDetailRouteArgs::fromRoute(const Route& route) {
  GameObjectTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.gameObjectTemplateKey = intRecordKey(route);
  return out;
}

// The order is tied to kChildTabs: label 0 is the form and label i belongs to kChildTabs[i - 1]. A
// tab added or moved here must change there and in disabledTabs too.
const std::array<QString, GameObjectTemplateDetailPage::kTabCount>& GameObjectTemplateDetailPage::tabLabels() {
  static const std::array<QString, kTabCount> labels = {QStringLiteral("游戏对象模板"), QStringLiteral("模版补充"),
                                                        QStringLiteral("任务物品"), QStringLiteral("物品掉落")};
  return labels;
}

// A key of 42 opens all tabs; no key, 0 or -1 disables 1 to 3, since the child tables have no
// entry to link to.
std::set<int> GameObjectTemplateDetailPage::disabledTabs(std::optional<std::int64_t> storedKey) {
  if (storedKey && *storedKey > 0) return {};
  return {1, 2, 3};
}

GameObjectTemplateDetailPage::GameObjectTemplateDetailPage(std::optional<std::int64_t> gameObjectTemplateKey,
                                                           QWidget* parent)
    : GameObjectTemplateDetailPage(gameObjectTemplateKey,
                                   ServiceLocator::instance().create<GameObjectTemplateDetailViewModel>(), parent) {}

GameObjectTemplateDetailPage::GameObjectTemplateDetailPage(
    std::optional<std::int64_t> gameObjectTemplateKey, std::unique_ptr<GameObjectTemplateDetailViewModel> viewModel,
    QWidget* parent)
    : DetailPage(QStringLiteral("游戏对象详情"), gameObjectTemplateKey, std::move(viewModel), parent) {
  // Runs in the body, once the base class holds the view model that the tabs work on.
  start(storedKeyTabs<GameObjectTemplateView>(*this, tabLabels(), kChildTabs));
}

// An empty set of disabled tabs means stored, so this answer and the tabs' state can't disagree.
bool GameObjectTemplateDetailPage::recordStored() const {
  return disabledTabs(viewModel().storedKey.value()).empty();
}

}  // namespace zelk
