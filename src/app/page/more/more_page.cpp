#include "page/more/more_page.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "router/router_facade.hpp"
#include "view_model/core/core_errors.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "view_model/core/more_read_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_feature_card.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

constexpr int kMoreGap = 16;
constexpr double kCellAspect = 1.5;  // width / height
// A turn of cards and the paint of what it made fit well within a frame together on a busy machine.
constexpr int kCardTurnMs = 4;

// Four columns of equal width with equal gaps, every cell 1.5 times wider
// than high; the cards are placed by hand, so a short list keeps the column
// width and the height (the scroll range) covers only the rows shown.
class AspectGrid : public QWidget {
 public:
  static constexpr int kScrollBarRoom = 12;

  AspectGrid() {
    // The scroll area asks heightForWidth only of a widget whose policy says so.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  // Drops the cards shown and makes room for `count` new ones: the height (the scroll range) and every
  // cell's place are those of the whole list from the start, so a card added later moves nothing.
  void reset(int count) {
    for (QWidget* old : cards_) {
      old->hide();
      old->deleteLater();  // the pressed card may be the one going away
    }
    cards_.clear();
    expected_ = count;
    updateGeometry();
  }
  // Takes the next card as a child, in its cell.
  void addCard(QWidget* card) {
    card->setParent(this);
    cards_ << card;
    placeCard(static_cast<int>(cards_.size()) - 1);
    showOrPolish(card);
  }
  const QList<QWidget*>& cards() const { return cards_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    const int rows = rowCount();
    if (rows == 0) return 0;
    return rows * cellHeight(width) + (rows - 1) * kMoreGap;
  }
  QSize sizeHint() const override { return QSize(640, heightForWidth(640)); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    placeCards();
  }

 private:
  int rowCount() const { return (expected_ + MorePage::kColumns - 1) / MorePage::kColumns; }
  static int cellWidth(int width) {
    return std::max(0, (width - kScrollBarRoom - (MorePage::kColumns - 1) * kMoreGap) / MorePage::kColumns);
  }
  static int cellHeight(int width) { return static_cast<int>(cellWidth(width) / kCellAspect); }
  void placeCard(int i) {
    const int w = cellWidth(width());
    const int h = cellHeight(width());
    const int row = i / MorePage::kColumns;
    const int column = i % MorePage::kColumns;
    cards_[i]->setGeometry(column * (w + kMoreGap), row * (h + kMoreGap), w, h);
  }
  void placeCards() {
    for (int i = 0; i < cards_.size(); ++i) placeCard(i);
  }

  QList<QWidget*> cards_;
  int expected_ = 0;
};

}  // namespace

MorePage::MorePage(QWidget* parent)
    : QWidget(parent),
      viewModel_(ServiceLocator::instance().create<MoreReadViewModel>()),
      featureState_(ServiceLocator::instance().getShared<FeatureStateViewModel>()),
      facade_(ServiceLocator::instance().getShared<RouterFacade>()) {
  setObjectName(QStringLiteral("MorePage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(kMoreGap);
  column->addWidget(new ZelkHeader(QStringLiteral("更多功能")));
  column->addWidget(buildSearch());
  column->addWidget(buildGrid(), 1);
  cards_ = new StagedBuild(this, kCardTurnMs);

  viewModel_->setFeatures(featureState_->features.value());
  viewModel_->initSignals();
  featuresSubscription_ =
      featureState_->features.addNotifier([this] { viewModel_->setFeatures(featureState_->features.value()); });
  filteredNotifier_ = viewModel_->features.addNotifier([this] { rebuildGrid(); });
  rebuildGrid();
}

MorePage::~MorePage() {
  *alive_ = false;
  featuresSubscription_ = QPropertyNotifier();
  filteredNotifier_ = QPropertyNotifier();
  viewModel_->dispose();
}

QWidget* MorePage::buildSearch() {
  auto* body = new QWidget();
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(16, 16, 16, 16);
  row->setSpacing(kMoreGap);
  auto* input = new ZelkStringInput(viewModel_->searchController(), QStringLiteral("搜索模块名称"), false);
  input->setObjectName(QStringLiteral("searchInput"));
  row->addWidget(input, 1);
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(8);
  auto* search = new QPushButton(QStringLiteral("查询"));
  search->setObjectName(QStringLiteral("searchButton"));
  search->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary, true));
  connect(search, &QPushButton::clicked, this, [this] { viewModel_->search(); });
  auto* reset = new QPushButton(QStringLiteral("重置"));
  reset->setObjectName(QStringLiteral("resetButton"));
  reset->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::ghost, true));
  connect(reset, &QPushButton::clicked, this, [this] { viewModel_->reset(); });
  buttons->addWidget(search);
  buttons->addWidget(reset);
  buttons->addStretch(1);
  row->addLayout(buttons, 3);
  return body;
}

QWidget* MorePage::buildGrid() {
  auto* holder = new QWidget();
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  empty_ = new QLabel(QStringLiteral("没有匹配的模块"));
  empty_->setObjectName(QStringLiteral("noModules"));
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::withOpacity(theme::onSurface(), 0.5))));
  layout->addWidget(empty_, 1);
  auto* scroll = new QScrollArea();
  scroll->setObjectName(QStringLiteral("moduleScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The cards stand on the page itself, not on a box of the platform's grey.
  scroll->viewport()->setAutoFillBackground(false);
  gridHost_ = new AspectGrid();
  gridHost_->setObjectName(QStringLiteral("moduleGrid"));
  scroll->setWidget(gridHost_);
  gridHost_->setAutoFillBackground(false);  // setWidget turned it on
  layout->addWidget(scroll, 1);
  return holder;
}

void MorePage::rebuildGrid() {
  if (!gridHost_) return;
  const FeatureList features = viewModel_->features.value();
  empty_->setVisible(features.empty());
  gridHost_->parentWidget()->parentWidget()->setVisible(!features.empty());
  auto* grid = static_cast<AspectGrid*>(gridHost_);
  grid->reset(static_cast<int>(features.size()));
  // The cards in turns after the page's frame (each turn as many as its budget allows): no turn holds the UI
  // thread for the whole grid and its paint. The steps of an earlier list never run.
  cards_->clear();
  for (const FeaturePtr& feature : features) {
    cards_->add([this, grid, feature] {
      auto* card = new ZelkFeatureCard(
          feature, false, [this, feature] { navigateToModule(feature); },
          [this, feature](const QPoint& position) { showContextMenu(feature, position); });
      card->setObjectName(QStringLiteral("feature_") + QString::fromStdString(feature->routerMenu));
      grid->addCard(card);
    });
  }
}

void MorePage::showContextMenu(const FeaturePtr& feature, const QPoint& globalPosition) {
  std::vector<ZelkContextMenuItem> items;
  items.push_back({feature->isPinned ? QStringLiteral("取消固定") : QStringLiteral("钉到侧边栏"),
                   feature->isPinned ? char32_t(0xE2B6) : char32_t(0xE259), true,
                   [this, feature] { togglePinned(feature); }});
  items.push_back({feature->isFavorite ? QStringLiteral("取消收藏") : QStringLiteral("收藏到首页"),
                   feature->isFavorite ? char32_t(0xE2B0) : char32_t(0xE176), true,
                   [this, feature] { toggleFavorite(feature); }});
  showZelkContextMenu(this, items, globalPosition);
}

void MorePage::togglePinned(const FeaturePtr& feature) {
  auto alive = alive_;
  featureState_->togglePinned(feature->id)
      .then(QCoreApplication::instance(), guardedBy(this, [alive](QFuture<void> done) {
              if (auto error = futureError(done); error && *alive) {
                DialogUtil::instance().error(QStringLiteral("更新固定状态失败：") + userErrorText(error));
              }
            }));
}

void MorePage::toggleFavorite(const FeaturePtr& feature) {
  auto alive = alive_;
  featureState_->toggleFavorite(feature->id)
      .then(QCoreApplication::instance(), guardedBy(this, [alive](QFuture<void> done) {
              if (auto error = futureError(done); error && *alive) {
                DialogUtil::instance().error(QStringLiteral("更新收藏状态失败：") + userErrorText(error));
              }
            }));
}

void MorePage::navigateToModule(const FeaturePtr& feature) {
  const auto menu = routerMenuFromName(feature->routerMenu);
  if (!menu) return;  // a module of no known entry opens nothing
  if (feature->isPinned) {
    facade_->navigateToMenu(*menu);
  } else {
    facade_->navigateToMenu(*menu, RouterMenu::more);
  }
}

}  // namespace zelk
