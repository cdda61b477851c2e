/*
 * Builds the creature detail page from a table of child tabs, and converts its arguments to and
 * from a route. The main form is tab 0 and the table supplies tabs 1 to 11, so labels, table rows
 * and tab indexes must stay in step. Each tab is described by closures that read the view model
 * when called, so keys and links follow the stored key and the loaded record. The three loot tabs
 * link through ids held in the record, the others through the creature's entry.
 */
#include "page/creature/creature_template_detail_page.hpp"

#include "di/service_locator.hpp"
#include "router/int_detail_route.hpp"
#include "page/creature/creature_equip_template_view.hpp"
#include "page/creature/creature_on_kill_reputation_view.hpp"
#include "page/creature/creature_quest_item_view.hpp"
#include "page/creature/creature_template_addon_view.hpp"
#include "page/creature/creature_template_resistance_view.hpp"
#include "page/creature/creature_template_spell_view.hpp"
#include "page/creature/creature_template_view.hpp"
#include "page/creature/npc_trainer_view.hpp"
#include "page/creature/npc_vendor_view.hpp"
#include "page/loot/loot_template_views.hpp"

namespace zelk {

namespace {

// Wraps a constructor in a plain function, since a constructor has no address and the constexpr
// table needs a function pointer. A view used here must be constructible from a link and a parent.
template <class View>
QWidget* tabView(std::int64_t link, QWidget* parent) {
  return new View(link, parent);
}

// What each child tab is bound to, beside its label and page.
enum class TabLink { entry, lootId, pickpocketLoot, skinLoot };

struct ChildTab {
  const char* keyPrefix;
  // Selects the number that linkOf returns for the tab; it feeds both the tab's key and its view.
  TabLink link;
  QWidget* (*make)(std::int64_t link, QWidget* parent);
};

// Tabs 1 to 11, in order.
constexpr std::array<ChildTab, CreatureTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", TabLink::entry, &tabView<CreatureTemplateAddonView>},
    {"reputation-", TabLink::entry, &tabView<CreatureOnKillReputationView>},
    {"resistance-", TabLink::entry, &tabView<CreatureTemplateResistanceView>},
    {"spell-", TabLink::entry, &tabView<CreatureTemplateSpellView>},
    {"equip-", TabLink::entry, &tabView<CreatureEquipTemplateView>},
    {"quest-item-", TabLink::entry, &tabView<CreatureQuestItemView>},
    {"vendor-", TabLink::entry, &tabView<NpcVendorView>},
    {"trainer-", TabLink::entry, &tabView<NpcTrainerView>},
    {"loot-", TabLink::lootId, &tabView<CreatureLootTemplateView>},
    {"pickpocket-", TabLink::pickpocketLoot, &tabView<PickpocketingLootTemplateView>},
    {"skinning-", TabLink::skinLoot, &tabView<SkinningLootTemplateView>},
}};

}  // namespace

QString CreatureTemplateDetailRouteArgs::toString() const {
  return intDetailRouteArgsText(RouteName::CreatureTemplateDetailRoute, creatureTemplateKey, key);
}

Route CreatureTemplateDetailRouteArgs::route() const {
  return intDetailRoute(RouteName::CreatureTemplateDetailRoute, creatureTemplateKey, key);
}

CreatureTemplateDetailRouteArgs CreatureTemplateDetailRouteArgs::fromRoute(const Route& route) {
  CreatureTemplateDetailRouteArgs out;
  // The text key is copied only if the route has arguments; the integer key is worked out
  // separately from the whole route.
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.creatureTemplateKey = intRecordKey(route);
  return out;
}

std::set<int> creatureTemplateDisabledTabIndexes(std::optional<std::int64_t> key, int tabCount) {
  std::set<int> disabled;
  // With 12 tabs, key 42 gives an empty set, while no key, 0 or -1 gives 1 to 11. Index 0 is never
  // in the set, so the main form stays reachable.
  if (key && *key > 0) return disabled;
  for (int i = 1; i < tabCount; ++i) disabled.insert(i);
  return disabled;
}

const std::array<QString, CreatureTemplateDetailPage::kTabCount>& CreatureTemplateDetailPage::tabLabels() {
  // Label i belongs to kChildTabs[i - 1], so reordering one list means reordering the other.
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("生物模板"), QStringLiteral("模板补充"), QStringLiteral("击杀声望"), QStringLiteral("抗性"),
      QStringLiteral("技能"),     QStringLiteral("装备模板"), QStringLiteral("任务物品"), QStringLiteral("商人"),
      QStringLiteral("训练师"),   QStringLiteral("击杀掉落"), QStringLiteral("偷窃掉落"), QStringLiteral("剥皮掉落"),
  };
  return labels;
}

CreatureTemplateDetailPage::CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey,
                                                       QWidget* parent)
    : CreatureTemplateDetailPage(creatureTemplateKey,
                                 ServiceLocator::instance().create<CreatureTemplateDetailViewModel>(), parent) {}

CreatureTemplateDetailPage::CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey,
                                                       std::unique_ptr<CreatureTemplateDetailViewModel> viewModel,
                                                       QWidget* parent)
    : DetailPage(QStringLiteral("生物详情"), creatureTemplateKey, std::move(viewModel), parent) {
  std::vector<DetailTab> tabs;
  tabs.push_back({tabLabels()[0],
                  [this] { return mainPageKey(formKey()); },
                  [this](QWidget* parent) -> QWidget* {
                    // this-> is needed: the bare name would be the constructor's parameter, which
                    // has already been moved from.
                    auto* view = new CreatureTemplateView(this->viewModel(), formKey(), parent);
                    view->setToastContext(this);
                    return view;
                  },
                  false});
  for (int i = 1; i < kTabCount; ++i) {
    const ChildTab& child = kChildTabs[std::size_t(i - 1)];
    // The reference to child outlives the loop because kChildTabs has static storage. For i = 9
    // the row is "loot-", so a record with lootId 17 gives the key "loot-17".
    tabs.push_back({tabLabels()[std::size_t(i)],
                    [this, i, &child] { return QString::fromLatin1(child.keyPrefix) + QString::number(linkOf(i)); },
                    [this, i, &child](QWidget* parent) { return child.make(linkOf(i), parent); }});
  }
  // In this body, unlike in the base constructor, virtual calls already reach this class's
  // recordStored.
  start(std::move(tabs));
}

bool CreatureTemplateDetailPage::recordStored() const {
  // Asks the same function that decides the disabled tabs, so the two rules cannot drift apart.
  return creatureTemplateDisabledTabIndexes(viewModel().storedKey.value(), kTabCount).empty();
}

// Takes a tab index from 1 to 11; index 0 would wrap around to a huge array position. A missing
// stored key or record yields 0.
std::int64_t CreatureTemplateDetailPage::linkOf(int index) const {
  const auto& record = viewModel().record.value();
  switch (kChildTabs[std::size_t(index - 1)].link) {
    case TabLink::entry:
      return viewModel().storedKey.value().value_or(0);
    case TabLink::lootId:
      return record ? record->lootId : 0;
    case TabLink::pickpocketLoot:
      return record ? record->pickpocketLoot : 0;
    case TabLink::skinLoot:
      return record ? record->skinLoot : 0;
  }
  return 0;
}

}  // namespace zelk
