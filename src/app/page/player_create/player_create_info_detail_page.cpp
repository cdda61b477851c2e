#include "page/player_create/player_create_info_detail_page.hpp"

#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/player_create/player_create_info_child_views.hpp"
#include "page/player_create/player_create_info_view.hpp"
#include "router/route_key.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

namespace {

QVariant recordKeyOf(const std::optional<PlayerCreateInfoKey>& key) { return key ? routeKey(*key) : QVariant(); }

// Hands the stored race and class to a child tab of any of the five kinds.
template <class View>
bool relink(QWidget* page, std::optional<qint64> race, std::optional<qint64> playerClass) {
  auto* view = dynamic_cast<View*>(page);
  if (view) view->setRaceClass(race, playerClass);
  return view != nullptr;
}

}  // namespace

QString PlayerCreateInfoDetailRouteArgs::toString() const {
  DetailRouteArgs args;
  args.key = key;
  args.recordKey = recordKeyOf(playerCreateInfoKey);
  return detailRouteArgsText(RouteName::PlayerCreateInfoDetailRoute, args);
}

Route PlayerCreateInfoDetailRouteArgs::route() const {
  return Route::detail(RouteName::PlayerCreateInfoDetailRoute, recordKeyOf(playerCreateInfoKey), key);
}

PlayerCreateInfoDetailRouteArgs PlayerCreateInfoDetailRouteArgs::fromRoute(const Route& route) {
  PlayerCreateInfoDetailRouteArgs out;
  if (const DetailRouteArgs* args = route.args()) out.key = args->key;
  out.playerCreateInfoKey = routeKeyOf<PlayerCreateInfoKey>(route);
  return out;
}

std::set<int> playerCreateInfoDisabledTabIndexes(const std::optional<PlayerCreateInfoKey>& key) {
  if (key) return {};
  return {1, 2, 3, 4, 5};
}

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
    : QWidget(parent), playerCreateInfoKey_(playerCreateInfoKey), viewModel_(std::move(viewModel)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(QStringLiteral("出生信息详情"), this));

  QStringList labels;
  for (const QString& label : tabLabels()) labels << label;
  std::vector<ZelkPageFactory> factories;
  for (int i = 0; i < kTabCount; ++i) {
    factories.push_back([this, i] {
      QWidget* page = buildTab(i);
      pages_[std::size_t(i)] = page;
      return page;
    });
  }
  tabs_ = new ZelkTab(labels, std::move(factories), playerCreateInfoDisabledTabIndexes(viewModel_->storedKey.value()),
                      this);
  column->addWidget(tabs_, 1);

  storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { followStoredKey(); });
  initialize();
}

PlayerCreateInfoDetailPage::~PlayerCreateInfoDetailPage() {
  // The tab pages hold references into the view model: they go first.
  delete tabs_;
  tabs_ = nullptr;
}

void PlayerCreateInfoDetailPage::initialize() {
  QPointer<PlayerCreateInfoDetailPage> self(this);
  viewModel_->initSignals(playerCreateInfoKey_).then(this, [self](QFuture<void> done) {
    try {
      done.waitForFinished();
    } catch (...) {
      if (self && self->isVisible()) {
        DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
      }
    }
  });
}

QWidget* PlayerCreateInfoDetailPage::buildTab(int index) {
  const auto key = viewModel_->storedKey.value();
  const std::optional<qint64> race = key ? std::optional<qint64>(key->race) : std::nullopt;
  const std::optional<qint64> playerClass = key ? std::optional<qint64>(key->class_) : std::nullopt;
  switch (index) {
    case 0: {
      auto* view = new PlayerCreateInfoView(*viewModel_);
      view->setToastContext(this);
      return view;
    }
    case 1:
      return new PlayerCreateInfoActionView(race, playerClass);
    case 2:
      return new PlayerCreateInfoItemView(race, playerClass);
    case 3:
      return new PlayerCreateInfoSkillView(race, playerClass);
    case 4:
      return new PlayerCreateInfoSpellCustomView(race, playerClass);
    default:
      return new PlayerCreateInfoCastSpellView(race, playerClass);
  }
}

void PlayerCreateInfoDetailPage::followStoredKey() {
  if (!tabs_) return;
  const auto key = viewModel_->storedKey.value();
  tabs_->setDisabledTabs(playerCreateInfoDisabledTabIndexes(key));
  if (!key) return;
  for (int i = 1; i < kTabCount; ++i) {
    QWidget* page = pages_[std::size_t(i)];
    if (!page) continue;
    (void)(relink<PlayerCreateInfoActionView>(page, key->race, key->class_) ||
        relink<PlayerCreateInfoItemView>(page, key->race, key->class_) ||
        relink<PlayerCreateInfoSkillView>(page, key->race, key->class_) ||
        relink<PlayerCreateInfoSpellCustomView>(page, key->race, key->class_) ||
           relink<PlayerCreateInfoCastSpellView>(page, key->race, key->class_));
  }
}

}  // namespace zelk
