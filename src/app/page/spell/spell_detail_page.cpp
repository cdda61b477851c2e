/*
 * Supplies the tabs of the spell detail page and converts its route arguments to and from a Route.
 * The constructor hands the base page a form tab, which shares the page's view model, and linked
 * tabs made from a table of key prefixes and factory functions. Linked tabs ask for the stored ID
 * through a callback, so they follow the view model and not the key the page was opened with.
 */
#include "page/spell/spell_detail_page.hpp"

#include <vector>

#include "di/service_locator.hpp"
#include "page/loot/loot_template_views.hpp"
#include "page/spell/spell_view.hpp"
#include "page/spell_server/spell_area_view.hpp"
#include "page/spell_server/spell_bonus_data_view.hpp"
#include "page/spell_server/spell_custom_attr_view.hpp"
#include "page/spell_server/spell_group_view.hpp"
#include "page/spell_server/spell_linked_spell_view.hpp"
#include "page/spell_server/spell_rank_view.hpp"
#include "router/int_detail_route.hpp"

namespace zelk {

// Gives views of different types one function signature, so that their makers fit the
// constructor's table as plain function pointers. The parent owns the new view.
template <class View>
QWidget* spellTab(std::int64_t spellId, QWidget* parent) {
  return new View(spellId, parent);
}

QWidget* spellBonusDataTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellBonusDataView>(spellId, parent); }
QWidget* spellCustomAttrTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellCustomAttrView>(spellId, parent); }
QWidget* spellAreaTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellAreaView>(spellId, parent); }
QWidget* spellGroupTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellGroupView>(spellId, parent); }
QWidget* spellLinkedSpellTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellLinkedSpellView>(spellId, parent); }
QWidget* spellRankTab(std::int64_t spellId, QWidget* parent) { return spellTab<SpellRankView>(spellId, parent); }

QString SpellDetailRouteArgs::toString() const {
  return intDetailRouteArgsText(RouteName::SpellDetailRoute, spellKey, key);
}

Route SpellDetailRouteArgs::route() const { return intDetailRoute(RouteName::SpellDetailRoute, spellKey, key); }

SpellDetailRouteArgs SpellDetailRouteArgs::fromRoute(const Route& route) {
  SpellDetailRouteArgs out;
  // A route without arguments leaves key empty; spellKey is worked out separately by
  // intRecordKey().
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.spellKey = intRecordKey(route);
  return out;
}

const std::array<QString, SpellDetailPage::kTabCount>& SpellDetailPage::tabLabels() {
  // The order is the tab order: entry 0 names the form, entry i + 1 names row i of kChildTabs, so
  // "技能掉落" at 7 goes with "loot-" at 6.
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("基本信息"), QStringLiteral("奖励系数"), QStringLiteral("自定义属性"), QStringLiteral("区域技能"),
      QStringLiteral("技能组"),   QStringLiteral("链接技能"), QStringLiteral("技能排行"),   QStringLiteral("技能掉落"),
  };
  return labels;
}

SpellDetailPage::SpellDetailPage(std::optional<std::int64_t> spellKey, QWidget* parent)
    : SpellDetailPage(spellKey, ServiceLocator::instance().create<SpellDetailViewModel>(), parent) {}

SpellDetailPage::SpellDetailPage(std::optional<std::int64_t> spellKey, std::unique_ptr<SpellDetailViewModel> viewModel,
                                 QWidget* parent)
    : DetailPage(QStringLiteral("法术详情"), spellKey, std::move(viewModel), parent) {
  using Make = QWidget* (*)(std::int64_t, QWidget*);
  // One row less than kTabCount, as the form has no row here. Too few rows would still compile and
  // leave null makers at the end, so a new tab needs its label, its row and the count changed
  // together.
  static const std::array<std::pair<const char*, Make>, kTabCount - 1> kChildTabs = {{
      {"bonus-", &spellBonusDataTab},
      {"custom-", &spellCustomAttrTab},
      {"area-", &spellAreaTab},
      {"group-", &spellGroupTab},
      {"linked-", &spellLinkedSpellTab},
      {"rank-", &spellRankTab},
      {"loot-", &spellTab<SpellLootTemplateView>},
  }};
  std::vector<DetailTab> tabs;
  // The form follows the stored ID itself (its languages buttons).
  tabs.push_back({tabLabels()[0], [] { return QStringLiteral("main"); },
                  [this](QWidget* parent) -> QWidget* {
                    // The constructor parameter of the same name hides the accessor and has
                    // already been moved from, hence this->.
                    auto* view = new SpellView(this->viewModel(), parent);
                    view->setToastContext(this);
                    return view;
                  },
                  false});
  for (std::size_t i = 0; i < kChildTabs.size(); ++i) {
    const auto& [prefix, make] = kChildTabs[i];
    tabs.push_back(linkedDetailTab(tabLabels()[i + 1], QString::fromLatin1(prefix), [this] { return storedId(); }, make));
  }
  start(std::move(tabs));
}

// 0 stands for a spell that is not stored yet.
std::int64_t SpellDetailPage::storedId() const { return viewModel().storedKey.value().value_or(0); }

}  // namespace zelk
