#include "page/game_object/game_object_template_detail_page.hpp"

#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/game_object/game_object_quest_item_view.hpp"
#include "page/game_object/game_object_template_addon_view.hpp"
#include "page/game_object/game_object_template_view.hpp"
#include "page/loot/loot_template_views.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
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

struct ChildTab {
  const char* keyPrefix;
  QWidget* (*make)(int link, QWidget* parent);
};

// Tabs 1 to 3, each linked to the stored entry.
constexpr std::array<ChildTab, GameObjectTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", &tabView<GameObjectTemplateAddonView>},
    {"quest-item-", &tabView<GameObjectQuestItemView>},
    {"loot-", &tabView<GameObjectLootTemplateView>},
}};

}  // namespace

QString GameObjectTemplateDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (gameObjectTemplateKey) args.recordKey = QVariant::fromValue(qlonglong(*gameObjectTemplateKey));
  return detailRouteArgsText(RouteName::GameObjectTemplateDetailRoute, args);
}

Route GameObjectTemplateDetailRouteArgs::route() const {
  QVariant recordKey;
  if (gameObjectTemplateKey) recordKey = QVariant::fromValue(qlonglong(*gameObjectTemplateKey));
  return Route::detail(RouteName::GameObjectTemplateDetailRoute, recordKey, key);
}

GameObjectTemplateDetailRouteArgs GameObjectTemplateDetailRouteArgs::fromRoute(const Route& route) {
  GameObjectTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong entry = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.gameObjectTemplateKey = entry;
  }
  return out;
}

const std::array<QString, GameObjectTemplateDetailPage::kTabCount>& GameObjectTemplateDetailPage::tabLabels() {
  static const std::array<QString, kTabCount> labels = {QStringLiteral("游戏对象模板"), QStringLiteral("模版补充"),
                                                        QStringLiteral("任务物品"), QStringLiteral("物品掉落")};
  return labels;
}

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
    : QWidget(parent), gameObjectTemplateKey_(gameObjectTemplateKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("游戏对象详情"), this));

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

GameObjectTemplateDetailPage::~GameObjectTemplateDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void GameObjectTemplateDetailPage::initialize() {
  QPointer<GameObjectTemplateDetailPage> self(this);
  viewModel_->initSignals(gameObjectTemplateKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

QString GameObjectTemplateDetailPage::pageKey(int index) const {
  const auto stored = viewModel_->storedKey.value();
  if (index == 0) return QStringLiteral("main-") + (stored ? QString::number(*stored) : QStringLiteral("null"));
  return QString::fromLatin1(kChildTabs[std::size_t(index - 1)].keyPrefix) + QString::number(stored.value_or(0));
}

QWidget* GameObjectTemplateDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QWidget* GameObjectTemplateDetailPage::buildTab(int index, QWidget* parent) {
  if (index == 0) {
    auto* view = new GameObjectTemplateView(*viewModel_, viewModel_->storedKey.value(), parent);
    view->setToastContext(this);
    return view;
  }
  return kChildTabs[std::size_t(index - 1)].make(int(viewModel_->storedKey.value().value_or(0)), parent);
}

void GameObjectTemplateDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 0; i < kTabCount; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  tabs_->setDisabledTabs(disabledTabs(viewModel_->storedKey.value()));
}

}  // namespace zelk
