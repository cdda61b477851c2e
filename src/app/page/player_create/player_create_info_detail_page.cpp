/*
 * Assembles the detail page from a form tab and five child tabs over one view model, and converts
 * between a record key and a route. The child tabs come from kChildTabs, where entry i becomes tab
 * i + 1. A child takes its race and class from storedKey when it is built; after that, rekeyed
 * passes on a changed key, so an open tab is relinked and not rebuilt.
 */
#include "page/player_create/player_create_info_detail_page.hpp"

#include "di/service_locator.hpp"
#include "page/player_create/player_create_info_child_views.hpp"
#include "page/player_create/player_create_info_view.hpp"
#include "router/route_key.hpp"
#include "widget/editor/detail_tabs.hpp"

namespace zelk {

namespace {

// No key becomes an invalid QVariant, which stands for a new row in the route.
QVariant recordKeyOf(const std::optional<PlayerCreateInfoKey>& key) { return key ? routeKey(*key) : QVariant(); }

using MakeChild = QWidget* (*)(std::optional<qint64> race, std::optional<qint64> playerClass, QWidget* parent);

// Gives the five view types one function signature, so that they fit in a single constexpr table.
// The view model argument is left at its null default.
template <class View>
QWidget* makeChild(std::optional<qint64> race, std::optional<qint64> playerClass, QWidget* parent) {
  return new View(race, playerClass, parent);
}

// Tabs 1 to 5: each page's key and its view, given the stored race and class.
constexpr std::array<std::pair<const char*, MakeChild>, PlayerCreateInfoDetailPage::kTabCount - 1> kChildTabs = {{
    {"action", &makeChild<PlayerCreateInfoActionView>},
    {"item", &makeChild<PlayerCreateInfoItemView>},
    {"skill", &makeChild<PlayerCreateInfoSkillView>},
    {"spell-custom", &makeChild<PlayerCreateInfoSpellCustomView>},
    {"cast-spell", &makeChild<PlayerCreateInfoCastSpellView>},
}};

}  // namespace

QString PlayerCreateInfoDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  args.recordKey = recordKeyOf(playerCreateInfoKey);
  return detailRouteArgsText(RouteName::PlayerCreateInfoDetailRoute, args);
}

// The record key goes before the page key here, the reverse of the struct's field order.
Route PlayerCreateInfoDetailRouteArgs::route() const {
  return Route::detail(RouteName::PlayerCreateInfoDetailRoute, recordKeyOf(playerCreateInfoKey), key);
}

PlayerCreateInfoDetailRouteArgs PlayerCreateInfoDetailRouteArgs::fromRoute(const Route& route) {
  PlayerCreateInfoDetailRouteArgs out;
  // args() is null for a route without arguments; key then stays empty.
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.playerCreateInfoKey = routeKeyOf<PlayerCreateInfoKey>(route);
  return out;
}

// Tab 0 is never in the set, since its form is where a new row gets its key. The indexes are
// written out, so they must be kept in step with kTabCount.
std::set<int> playerCreateInfoDisabledTabIndexes(const std::optional<PlayerCreateInfoKey>& key) {
  if (key) return {};
  return {1, 2, 3, 4, 5};
}

// The order is tied to kChildTabs: "skill" is entry 2 there and takes label 3, "初始技能".
const std::array<QString, PlayerCreateInfoDetailPage::kTabCount>& PlayerCreateInfoDetailPage::tabLabels() {
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("出生信息"), QStringLiteral("动作按钮"),   QStringLiteral("起始物品"),
      QStringLiteral("初始技能"), QStringLiteral("自定义法术"), QStringLiteral("登录施法"),
  };
  return labels;
}

PlayerCreateInfoDetailPage::PlayerCreateInfoDetailPage(std::optional<PlayerCreateInfoKey> playerCreateInfoKey,
                                                       QWidget* parent)
    : PlayerCreateInfoDetailPage(playerCreateInfoKey,
                                 ServiceLocator::instance().create<PlayerCreateInfoDetailViewModel>(), parent) {}

PlayerCreateInfoDetailPage::PlayerCreateInfoDetailPage(std::optional<PlayerCreateInfoKey> playerCreateInfoKey,
                                                       std::unique_ptr<PlayerCreateInfoDetailViewModel> viewModel,
                                                       QWidget* parent)
    : DetailPage(QStringLiteral("出生信息详情"), playerCreateInfoKey, std::move(viewModel), parent) {
  std::vector<DetailTab> tabs;
  // this-> is needed: the plain name would mean the constructor's parameter, which has already
  // been moved from.
  tabs.push_back(fixedFormTab(tabLabels()[0], [this](QWidget* parent) -> QWidget* {
    auto* view = new PlayerCreateInfoView(this->viewModel(), parent);
    view->setToastContext(this);
    return view;
  }));
  for (std::size_t i = 0; i < kChildTabs.size(); ++i) {
    // Each child keeps its page: a moved row relinks it in place.
    tabs.push_back({tabLabels()[i + 1], [i] { return QString::fromLatin1(kChildTabs[i].first); },
                    [this, i](QWidget* parent) {
                      // Read when the tab is built, not when the page is, so a tab first opened
                      // after a save gets the current pair. Without a stored key the child gets no
                      // race and no class.
                      const auto key = this->viewModel().storedKey.value();
                      return kChildTabs[i].second(key ? std::optional<qint64>(key->race) : std::nullopt,
                                                  key ? std::optional<qint64>(key->class_) : std::nullopt, parent);
                    }});
  }
  // Comes last, because the list is moved away and must be complete.
  start(std::move(tabs));
}

// With no stored key the tabs keep their link. If a save moves the row from (1, 1) to (1, 2), each
// open child gets the new pair.
void PlayerCreateInfoDetailPage::rekeyed() {
  const auto key = viewModel().storedKey.value();
  if (!key) return;
  for (int i = 1; i < kTabCount; ++i) {
    // The cast gives null for a null page as well as for one that is not linked, so both are
    // skipped; a tab built later reads storedKey itself.
    if (auto* linked = dynamic_cast<RaceClassLinked*>(tabPage(i))) linked->setRaceClass(key->race, key->class_);
  }
}

}  // namespace zelk
