#include "page/creature/creature_template_detail_page.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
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
#include "view_model/creature/creature_template_detail_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

template <class View>
QWidget* tabView(int link, QWidget* parent) {
  return new View(link, parent);
}

// What each child tab is bound to, beside its label and page.
enum class TabLink { entry, lootId, pickpocketLoot, skinLoot };

struct ChildTab {
  const char* keyPrefix;
  TabLink link;
  QWidget* (*make)(int link, QWidget* parent);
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
  DetailRouteArgs args;
  args.key = key;
  if (creatureTemplateKey) args.recordKey = QVariant::fromValue(qlonglong(*creatureTemplateKey));
  return detailRouteArgsText(RouteName::CreatureTemplateDetailRoute, args);
}

Route CreatureTemplateDetailRouteArgs::route() const {
  QVariant recordKey;
  if (creatureTemplateKey) recordKey = QVariant::fromValue(qlonglong(*creatureTemplateKey));
  return Route::detail(RouteName::CreatureTemplateDetailRoute, recordKey, key);
}

CreatureTemplateDetailRouteArgs CreatureTemplateDetailRouteArgs::fromRoute(const Route& route) {
  CreatureTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong entry = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.creatureTemplateKey = entry;
  }
  return out;
}

std::set<int> creatureTemplateDisabledTabIndexes(std::optional<std::int64_t> key, int tabCount) {
  std::set<int> disabled;
  if (key && *key > 0) return disabled;
  for (int i = 1; i < tabCount; ++i) disabled.insert(i);
  return disabled;
}

const std::array<QString, CreatureTemplateDetailPage::kTabCount>& CreatureTemplateDetailPage::tabLabels() {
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
    : QWidget(parent), creatureTemplateKey_(creatureTemplateKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("生物详情"), this));

  QStringList labels;
  for (const QString& label : tabLabels()) labels << label;
  std::vector<ZelkPageFactory> factories;
  for (int i = 0; i < kTabCount; ++i) {
    factories.push_back([this, i] {
      auto* page = new KeyedTabPage(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
      pages_[std::size_t(i)] = page;
      return page;
    });
  }
  tabs_ = new ZelkTab(labels, std::move(factories),
                      creatureTemplateDisabledTabIndexes(viewModel_->storedKey.value(), kTabCount), this);
  column->addWidget(tabs_, 1);

  storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
  recordNotifier_ = viewModel_->record.addNotifier([this] { rekey(); });
  initialize();
}

CreatureTemplateDetailPage::~CreatureTemplateDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void CreatureTemplateDetailPage::initialize() {
  QPointer<CreatureTemplateDetailPage> self(this);
  viewModel_->initSignals(creatureTemplateKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

std::int64_t CreatureTemplateDetailPage::linkOf(int index) const {
  const auto& record = viewModel_->record.value();
  switch (kChildTabs[std::size_t(index - 1)].link) {
    case TabLink::entry:
      return viewModel_->storedKey.value().value_or(0);
    case TabLink::lootId:
      return record ? record->lootId : 0;
    case TabLink::pickpocketLoot:
      return record ? record->pickpocketLoot : 0;
    case TabLink::skinLoot:
      return record ? record->skinLoot : 0;
  }
  return 0;
}

QString CreatureTemplateDetailPage::pageKey(int index) const {
  if (index == 0) {
    const auto stored = viewModel_->storedKey.value();
    return QStringLiteral("main-") + (stored ? QString::number(*stored) : QStringLiteral("null"));
  }
  return QString::fromLatin1(kChildTabs[std::size_t(index - 1)].keyPrefix) + QString::number(linkOf(index));
}

QWidget* CreatureTemplateDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QWidget* CreatureTemplateDetailPage::buildTab(int index, QWidget* parent) {
  if (index == 0) {
    auto* view = new CreatureTemplateView(*viewModel_, viewModel_->storedKey.value(), parent);
    view->setToastContext(this);
    return view;
  }
  return kChildTabs[std::size_t(index - 1)].make(int(linkOf(index)), parent);
}

void CreatureTemplateDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 0; i < kTabCount; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  tabs_->setDisabledTabs(creatureTemplateDisabledTabIndexes(viewModel_->storedKey.value(), kTabCount));
}

}  // namespace zelk
