#include "page/quest/quest_template_detail_page.hpp"

#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/quest/quest_relation_views.hpp"
#include "page/quest/quest_satellite_views.hpp"
#include "page/quest/quest_template_view.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

template <class View>
QWidget* tabView(int questId, QWidget* parent) {
  return new View(questId, parent);
}

struct ChildTab {
  const char* keyPrefix;
  QWidget* (*make)(int questId, QWidget* parent);
};

// Tabs 1 to 7, in order; each is given the quest's ID.
constexpr std::array<ChildTab, QuestTemplateDetailPage::kTabCount - 1> kChildTabs = {{
    {"addon-", &tabView<QuestTemplateAddonView>},
    {"request-", &tabView<QuestRequestItemsView>},
    {"reward-", &tabView<QuestOfferRewardView>},
    {"creature-start-", &tabView<CreatureQuestStarterView>},
    {"creature-end-", &tabView<CreatureQuestEnderView>},
    {"gameobject-start-", &tabView<GameObjectQuestStarterView>},
    {"gameobject-end-", &tabView<GameObjectQuestEnderView>},
}};

}  // namespace

QString QuestTemplateDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  if (questTemplateKey) args.recordKey = QVariant::fromValue(qlonglong(*questTemplateKey));
  return detailRouteArgsText(RouteName::QuestTemplateDetailRoute, args);
}

Route QuestTemplateDetailRouteArgs::route() const {
  QVariant recordKey;
  if (questTemplateKey) recordKey = QVariant::fromValue(qlonglong(*questTemplateKey));
  return Route::detail(RouteName::QuestTemplateDetailRoute, recordKey, key);
}

QuestTemplateDetailRouteArgs QuestTemplateDetailRouteArgs::fromRoute(const Route& route) {
  QuestTemplateDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) {
    out.key = args->key;
    bool ok = false;
    const qlonglong id = args->recordKey.toLongLong(&ok);
    if (args->recordKey.isValid() && ok) out.questTemplateKey = id;
  }
  return out;
}

const std::array<QString, QuestTemplateDetailPage::kTabCount>& QuestTemplateDetailPage::tabLabels() {
  static const std::array<QString, kTabCount> labels = {
      QStringLiteral("任务模板"), QStringLiteral("模板补充"), QStringLiteral("提交物品"), QStringLiteral("发放奖励"),
      QStringLiteral("开始生物"), QStringLiteral("结束生物"), QStringLiteral("开始物体"), QStringLiteral("结束物体"),
  };
  return labels;
}

QuestTemplateDetailPage::QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey, QWidget* parent)
    : QuestTemplateDetailPage(questTemplateKey, ServiceLocator::instance().create<QuestTemplateDetailViewModel>(),
                              parent) {}

QuestTemplateDetailPage::QuestTemplateDetailPage(std::optional<std::int64_t> questTemplateKey,
                                                 std::unique_ptr<QuestTemplateDetailViewModel> viewModel,
                                                 QWidget* parent)
    : QWidget(parent), questTemplateKey_(questTemplateKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("任务详情"), this));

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
  tabs_ = new ZelkTab(labels, std::move(factories), disabledTabs(), this);
  column->addWidget(tabs_, 1);

  storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
  initialize();
}

QuestTemplateDetailPage::~QuestTemplateDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void QuestTemplateDetailPage::initialize() {
  QPointer<QuestTemplateDetailPage> self(this);
  viewModel_->initSignals(questTemplateKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

std::set<int> QuestTemplateDetailPage::disabledTabs() const {
  std::set<int> disabled;
  const auto stored = viewModel_->storedKey.value();
  if (stored && *stored > 0) return disabled;
  for (int i = 1; i < kTabCount; ++i) disabled.insert(i);
  return disabled;
}

QString QuestTemplateDetailPage::pageKey(int index) const {
  const auto stored = viewModel_->storedKey.value();
  if (index == 0) return QStringLiteral("main-") + (stored ? QString::number(*stored) : QStringLiteral("null"));
  return QString::fromLatin1(kChildTabs[std::size_t(index - 1)].keyPrefix) + QString::number(stored.value_or(0));
}

QWidget* QuestTemplateDetailPage::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

QWidget* QuestTemplateDetailPage::buildTab(int index, QWidget* parent) {
  if (index == 0) {
    auto* view = new QuestTemplateView(*viewModel_, viewModel_->storedKey.value(), parent);
    view->setToastContext(this);
    return view;
  }
  return kChildTabs[std::size_t(index - 1)].make(int(viewModel_->storedKey.value().value_or(0)), parent);
}

void QuestTemplateDetailPage::rekey() {
  if (!tabs_) return;
  for (int i = 0; i < kTabCount; ++i) {
    if (KeyedTabPage* page = pages_[std::size_t(i)]) {
      page->setKey(pageKey(i), [this, i](QWidget* parent) { return buildTab(i, parent); });
    }
  }
  tabs_->setDisabledTabs(disabledTabs());
}

}  // namespace zelk
