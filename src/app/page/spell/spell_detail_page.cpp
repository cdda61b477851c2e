#include "page/spell/spell_detail_page.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include <set>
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
#include "view_model/spell/spell_detail_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/keyed_tab_page.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

enum Tab { kForm = 0, kBonus, kCustom, kArea, kGroup, kLinked, kRank, kLoot };

std::set<int> disabledTabs(const std::optional<std::int64_t>& storedKey) {
  if (storedKey) return {};
  return {kBonus, kCustom, kArea, kGroup, kLinked, kRank, kLoot};
}

template <class View>
QWidget* spellTab(int spellId, QWidget* parent) {
  return new View(spellId, parent);
}

}  // namespace

QWidget* spellBonusDataTab(int spellId, QWidget* parent) { return spellTab<SpellBonusDataView>(spellId, parent); }
QWidget* spellCustomAttrTab(int spellId, QWidget* parent) { return spellTab<SpellCustomAttrView>(spellId, parent); }
QWidget* spellAreaTab(int spellId, QWidget* parent) { return spellTab<SpellAreaView>(spellId, parent); }
QWidget* spellGroupTab(int spellId, QWidget* parent) { return spellTab<SpellGroupView>(spellId, parent); }
QWidget* spellLinkedSpellTab(int spellId, QWidget* parent) { return spellTab<SpellLinkedSpellView>(spellId, parent); }
QWidget* spellRankTab(int spellId, QWidget* parent) { return spellTab<SpellRankView>(spellId, parent); }

QString SpellDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (spellKey) args.recordKey = QVariant::fromValue(qlonglong(*spellKey));
  return detailRouteArgsText(RouteName::SpellDetailRoute, args);
}

Route SpellDetailRouteArgs::route() const {
  QVariant recordKey;
  if (spellKey) recordKey = QVariant::fromValue(qlonglong(*spellKey));
  return Route::detail(RouteName::SpellDetailRoute, recordKey, key);
}

SpellDetailRouteArgs SpellDetailRouteArgs::fromRoute(const Route& route) {
  SpellDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong id = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.spellKey = id;
  }
  return out;
}

const std::array<QString, SpellDetailPage::kTabCount>& SpellDetailPage::tabLabels() {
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
    : QWidget(parent), spellKey_(spellKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("法术详情"), this));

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
  tabs_ = new ZelkTab(labels, std::move(factories), disabledTabs(viewModel_->storedKey.value()), this);
  column->addWidget(tabs_, 1);

  storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
  initialize();
}

SpellDetailPage::~SpellDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void SpellDetailPage::initialize() {
  QPointer<SpellDetailPage> self(this);
  viewModel_->initSignals(spellKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

QString SpellDetailPage::pageKey(int index) const {
  static const char* const kPrefixes[kTabCount] = {"main", "bonus-", "custom-", "area-",
                                                   "group-", "linked-", "rank-", "loot-"};
  // The form follows the stored ID itself (its languages buttons).
  if (index == kForm) return QStringLiteral("main");
  return QString::fromUtf8(kPrefixes[index]) + QString::number(viewModel_->storedKey.value().value_or(0));
}

QWidget* SpellDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QWidget* SpellDetailPage::buildTab(int index, QWidget* parent) {
  const int id = int(viewModel_->storedKey.value().value_or(0));
  switch (index) {
    case kForm: {
      auto* view = new SpellView(*viewModel_, parent);
      view->setToastContext(this);
      return view;
    }
    case kBonus:
      return spellBonusDataTab(id, parent);
    case kCustom:
      return spellCustomAttrTab(id, parent);
    case kArea:
      return spellAreaTab(id, parent);
    case kGroup:
      return spellGroupTab(id, parent);
    case kLinked:
      return spellLinkedSpellTab(id, parent);
    case kRank:
      return spellRankTab(id, parent);
    default:
      return new SpellLootTemplateView(id, parent);
  }
}

void SpellDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 0; i < kTabCount; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  tabs_->setDisabledTabs(disabledTabs(viewModel_->storedKey.value()));
}

}  // namespace zelk
