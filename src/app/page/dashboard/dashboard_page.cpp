/*
 * Builds the start page from a greeting, four cards and the view models that feed them. The
 * constructor lays out the frame and the greeting at once and queues the cards on a StagedBuild; a
 * card with live data registers property notifiers that push new values into it. The queued cards
 * and the load started by initialize() may finish in either order, since each card also takes the
 * values current when it is made. Once loading ends, with or without an error, a silent update
 * check follows. The notifiers hold raw pointers to child widgets, so they must not outlive the
 * page.
 */
#include "page/dashboard/dashboard_page.hpp"

#include "infrastructure/util/asset_dir.hpp"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "page/scaffold/menu_icon_text.hpp"
#include "page/update/update_dialog.hpp"
#include "router/router_facade.hpp"
#include "view_model/core/core_errors.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "view_model/update/update_view_model.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/zelk_feature_card.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

constexpr int kDashboardGap = 16;
constexpr int kModuleCellHeight = 160;

// Written as 0xAARRGGBB, the order QColor::fromRgba() reads. The leading FF is the alpha; with 00
// there the colour would be fully transparent.
constexpr std::uint32_t kCreateColor = 0xFF16A34A;
constexpr std::uint32_t kUpdateColor = 0xFF2563EB;
constexpr std::uint32_t kDeleteColor = 0xFFDC2626;
constexpr std::uint32_t kCopyColor = 0xFFF97316;

constexpr char kNotStoredYet[] = "待写入";
constexpr char kNotStoredYetTip[] = "尚未写入活动日志，数据库恢复响应后自动写入";

// With no default label a compiler can warn when an enumerator is added but not handled. A value
// outside the listed ones ends at the return below and gets the update colour.
QColor actionColor(ActivityActionType type) {
  switch (type) {
    case ActivityActionType::create: return QColor::fromRgba(kCreateColor);
    case ActivityActionType::update: return QColor::fromRgba(kUpdateColor);
    case ActivityActionType::delete_: return QColor::fromRgba(kDeleteColor);
    case ActivityActionType::copy: return QColor::fromRgba(kCopyColor);
  }
  return QColor::fromRgba(kUpdateColor);
}

// Keep the cases in step with actionColor(): both fall back to their update entry, so icon and
// colour still match for an unlisted value. The code points have a meaning only in the ZelkIcons
// font, which the label must use.
char32_t actionGlyph(ActivityActionType type) {
  switch (type) {
    case ActivityActionType::create: return 0xE13D;
    case ActivityActionType::update: return 0xE1F9;
    case ActivityActionType::delete_: return 0xE18E;
    case ActivityActionType::copy: return 0xE09E;
  }
  return 0xE1F9;
}

void clearLayout(QLayout* layout) {
  // takeAt() passes ownership of the item to the caller and returns null once the layout is empty,
  // which ends the loop.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // Deletion waits for the event loop, so a card whose own handler sets off the refill is not
      // destroyed while that handler runs. Until then the widget keeps its parent, and without
      // hide() it would still be painted among the new content.
      widget->hide();
      widget->deleteLater();
    }
    // A nested layout, such as the favourites grid, is emptied first, because deleting a layout
    // does not delete the widgets it arranges.
    if (QLayout* inner = item->layout()) clearLayout(inner);
    delete item;
  }
}

// The refillable body of a card.
QVBoxLayout* cardBody(ZelkCard* card) {
  // The card's child must not have a layout yet, as Qt refuses a second one on the same widget.
  // Call this once per card, then empty and refill the returned layout.
  auto* body = new QVBoxLayout(card->child());
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  return body;
}

// One cell of the favourites grid: draws the inner line on its right and/or
// bottom edge, outside the card it holds, so a hovered card never covers it.
class ModuleCell : public QWidget {
 public:
  ModuleCell(bool rightLine, bool bottomLine) : rightLine_(rightLine), bottomLine_(bottomLine) {
    setObjectName(QStringLiteral("moduleCell"));
    setFixedHeight(kModuleCellHeight);
    auto* layout = new QVBoxLayout(this);
    // The margin keeps one pixel free for each line. With a bottom line the card gets 159 of the
    // cell's 160 pixels, in the last row all 160.
    layout->setContentsMargins(0, 0, rightLine ? 1 : 0, bottomLine ? 1 : 0);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (rightLine_) painter.fillRect(QRect(width() - 1, 0, 1, height()), theme::border());
    if (bottomLine_) painter.fillRect(QRect(0, height() - 1, width(), 1), theme::border());
  }

 private:
  bool rightLine_;
  bool bottomLine_;
};

QLabel* mutedLabel(const QString& text, int size) {
  auto* label = new QLabel(text);
  label->setFont(theme::textFont(size));
  label->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
  return label;
}

// The application icon cropped to a circle; a drawn mark when the asset is absent.
class AppIcon : public QWidget {
 public:
  AppIcon() {
    setFixedSize(80, 80);
    // A failed load leaves the pixmap null, which is what paintEvent() tests to choose the drawn
    // mark.
    picture_.load(assetDir() + QStringLiteral("/image/icon.png"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(rect());
    // Set before either branch paints, so the picture and the fallback are both cut to the circle.
    painter.setClipPath(circle);
    if (!picture_.isNull()) {
      painter.drawPixmap(rect(), picture_);
      return;
    }
    QLinearGradient fill(0, 0, width(), height());
    fill.setColorAt(0, QColor(0x5B, 0x4B, 0x8A));
    fill.setColorAt(1, QColor(0x1E, 0x1B, 0x4B));
    painter.fillRect(rect(), fill);
    painter.setPen(Qt::white);
    painter.setFont(theme::textFont(36, 800));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Z"));
  }

 private:
  QPixmap picture_;
};

// One feed row: action icon, label, name and key, the editor or table it
// came from, relative time; an entry not stored yet is muted and says so in
// place of its time.
class TrendItem : public QWidget {
 public:
  // The whole row is worked out here once. The relative time does not advance by itself; it
  // changes when Trend builds the rows again.
  explicit TrendItem(const ActivityLogEntity& entity) {
    setObjectName(QStringLiteral("trendItem"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    auto* icon = new QLabel(glyphText(actionGlyph(entity.actionType)));
    icon->setFont(ZelkIcons::font(16));
    // name() gives the colour as #RRGGBB without alpha, for example #16a34a for a create, a form
    // that style sheets accept.
    icon->setStyleSheet(QStringLiteral("color:%1;").arg(actionColor(entity.actionType).name()));
    row->addWidget(icon);
    auto* text = new QLabel();
    text->setObjectName(QStringLiteral("trendText"));
    const QString full = activityFeedText(entity);
    const QString source = QString::fromStdString(activityModuleTitle(entity.module));
    text->setToolTip(full + QStringLiteral(" · ") + source);
    text->setText(full);
    // With the Ignored policy the label's full text does not count towards the row's width.
    // Otherwise a long entry would widen the row instead of being shortened in resizeEvent().
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setMinimumWidth(40);
    if (!entity.stored) {
      text->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
    }
    text_ = text;
    full_ = full;
    row->addWidget(text, 1);
    auto* from = mutedLabel(source, 12);
    from->setObjectName(QStringLiteral("trendSource"));
    row->addWidget(from);
    auto* time = mutedLabel(entity.stored ? timeAgo(entity.createdAt, QDateTime::currentDateTime())
                                          : QString::fromUtf8(kNotStoredYet),
                            12);
    time->setObjectName(QStringLiteral("trendTime"));
    if (!entity.stored) time->setToolTip(QString::fromUtf8(kNotStoredYetTip));
    row->addWidget(time);
  }

 protected:
  // Shortens from full_, not from the label's present text, so a row that grows wider gets its
  // words back. Qt lets the layout handle the resize before this handler runs, so text_->width()
  // is already the new width.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    text_->setText(text_->fontMetrics().elidedText(full_, Qt::ElideRight, text_->width()));
  }

 private:
  QLabel* text_;
  QString full_;
};

// The side margins match the 16 pixels TrendItem keeps at its left and right, so the line starts
// and ends with the row's content.
QFrame* insetDivider() {
  auto* line = new QFrame();
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1;margin:0 16px;").arg(theme::css(theme::border())));
  return line;
}

}  // namespace

Welcome::Welcome(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kDashboardGap);
  row->addWidget(new AppIcon());
  auto* greeting = new QVBoxLayout();
  greeting->setSpacing(6);
  auto* hello = new QLabel(QStringLiteral("欢迎使用Zelk！"));
  hello->setFont(theme::textFont(22, 600));
  greeting->addStretch(1);
  greeting->addWidget(hello);
  greeting->addWidget(mutedLabel(QStringLiteral("支持 Azeroth | 3.3.5 12340 | Mysql 8.x"), 14));
  greeting->addStretch(1);
  row->addLayout(greeting);
  row->addStretch(1);
  // Writes the new value label into the member passed by reference, so modules_ and usage_ are
  // unset until their call has run. The stretch above and below centres each caption and number
  // vertically.
  const auto counter = [row](const QString& title, QLabel*& value) {
    auto* column = new QVBoxLayout();
    column->setSpacing(4);
    column->addStretch(1);
    auto* caption = mutedLabel(title, 14);
    caption->setAlignment(Qt::AlignRight);
    column->addWidget(caption);
    value = new QLabel(QStringLiteral("0"));
    value->setFont(theme::textFont(24, 600));
    value->setAlignment(Qt::AlignRight);
    column->addWidget(value);
    column->addStretch(1);
    row->addLayout(column);
  };
  counter(QStringLiteral("模块数"), modules_);
  row->addSpacing(24);
  counter(QStringLiteral("使用次数"), usage_);
  modules_->setObjectName(QStringLiteral("moduleCount"));
  usage_->setObjectName(QStringLiteral("usageCount"));
}

// The usage count comes first here although it is displayed last; both parameters have the same
// type, so swapped arguments would compile unnoticed.
void Welcome::setCounts(std::int64_t usageCount, std::int64_t moduleCount) {
  usage_->setText(QString::number(usageCount));
  modules_->setText(QString::number(moduleCount));
}

// Hands the base an empty widget as the child, which cardBody() then fills with a layout. The body
// stays blank until the first setFeatures().
FrequentModuleComponent::FrequentModuleComponent(std::function<void(RouterMenu)> onTap, QWidget* parent)
    : ZelkCard(QStringLiteral("常用功能"), new QWidget(), parent), onTap_(std::move(onTap)) {
  body_ = cardBody(this);
}

// Rebuilds the whole body on each call, so a repeated call leaves no old cards behind. An empty
// list gets a hint on how to add favourites in place of the grid.
void FrequentModuleComponent::setFeatures(const FeatureList& favorites) {
  clearLayout(body_);
  if (favorites.empty()) {
    auto* empty = new QLabel(QStringLiteral("还没有收藏的功能，在\"更多功能\"中右键卡片即可收藏。"));
    empty->setObjectName(QStringLiteral("noFavorites"));
    empty->setContentsMargins(16, 16, 16, 16);
    empty->setWordWrap(true);
    body_->addWidget(empty);
    return;
  }
  const int count = static_cast<int>(favorites.size());
  // Rounds up to full rows: 4 favourites give (4 + 2) / 3 = 2 rows, and 3 give 5 / 3 = 1.
  const int rows = (count + 2) / 3;
  auto* grid = new QGridLayout();
  grid->setSpacing(0);
  grid->setContentsMargins(0, 0, 0, 0);
  // Runs over every cell, also those without a feature, so the inner lines reach the grid's edge.
  // With 4 favourites, cells 4 and 5 stay blank; cell 4 is row 1, column 1 and still draws its
  // right line.
  for (int index = 0; index < rows * 3; ++index) {
    const int r = index / 3;
    const int c = index % 3;
    auto* cell = new ModuleCell(c < 2, r < rows - 1);
    if (index < count) {
      const FeaturePtr feature = favorites[index];
      auto* card = new ZelkFeatureCard(feature, true, [this, feature] {
        // A name that matches no menu gives an empty optional, and the click then does nothing.
        if (auto menu = routerMenuFromName(feature->routerMenu)) onTap_(*menu);
      });
      cell->layout()->addWidget(card);
    }
    grid->addWidget(cell, r, c);
  }
  // Equal stretch keeps the three columns the same width whatever their cards would prefer.
  for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
  body_->addLayout(grid);
}

Trend::Trend(QWidget* parent) : ZelkCard(QStringLiteral("动态"), new QWidget(), parent) {
  body_ = cardBody(this);
  // Shows the empty notice from the start, which is why the page need not pass an empty list
  // later.
  setActivities({});
}

// Replaces all rows and keeps the order of the list it is given; it does no sorting. Dividers go
// before every row but the first, so none hangs below the last.
void Trend::setActivities(const std::vector<ActivityLogEntity>& activities) {
  clearLayout(body_);
  if (activities.empty()) {
    auto* empty = mutedLabel(QStringLiteral("暂无动态"), 14);
    empty->setObjectName(QStringLiteral("noActivities"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setContentsMargins(0, 48, 0, 48);
    body_->addWidget(empty);
    return;
  }
  for (std::size_t i = 0; i < activities.size(); ++i) {
    if (i > 0) body_->addWidget(insetDivider());
    body_->addWidget(new TrendItem(activities[i]));
  }
}

Version::Version(QWidget* parent) : ZelkCard(QStringLiteral("版本信息"), new QLabel(), parent) {
  // The cast holds because the base was given a QLabel as its child in the line above; change both
  // together.
  text_ = static_cast<QLabel*>(child());
  text_->setObjectName(QStringLiteral("versionText"));
  text_->setContentsMargins(16, 16, 16, 16);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  setValues({}, {}, {}, {});
}

void Version::setValues(const QString& coreVersion, const QString& coreRevision, const QString& dbVersion,
                        const QString& appVersion) {
  // The four-argument arg() fills all places in one pass, so a "%1" inside a version string is
  // left as it is. Chained single calls could replace it.
  text_->setText(QStringLiteral("核心版本：%1\n核心修订版本：%2\n数据库版本：%3\n软件版本：%4")
                     .arg(coreVersion, coreRevision, dbVersion, appVersion));
}

namespace {

QWidget* introduction() {
  auto* text = new QLabel(
      QStringLiteral("Zelk 是一款AzerothCore 数据库可视化管理工具，覆盖生物、物品、任务、法术、游戏对象、对话、内建脚本等 "
                     "130+ 张核心表。\n\n"
                     "从列表检索、详情编辑到关联子表维护，Zelk 为内容制作提供更简单的方式，让游戏数据的制作高效而直观。\n\n"
                     "希望新的Zelk能继续实现最初的愿景——做最好的魔兽世界编辑器。"));
  text->setWordWrap(true);
  text->setContentsMargins(16, 16, 16, 16);
  return new ZelkCard(QStringLiteral("介绍"), text);
}

}  // namespace

// The dashboard view model is created for this page and owned by it, while the feature state and
// the router facade are shared with other holders.
DashboardPage::DashboardPage(QWidget* parent)
    : QWidget(parent),
      viewModel_(ServiceLocator::instance().create<DashboardReadViewModel>()),
      featureState_(ServiceLocator::instance().getShared<FeatureStateViewModel>()),
      facade_(ServiceLocator::instance().getShared<RouterFacade>()) {
  setObjectName(QStringLiteral("DashboardPage"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("dashboardContent"));
  content->setStyleSheet(QStringLiteral("#dashboardContent{background:%1;}").arg(theme::css(theme::surfaceContainer())));
  auto* list = new QVBoxLayout(content);
  // The margin leaves room for the cards' shadows.
  list->setContentsMargins(ZelkCard::kShadowReach, ZelkCard::kShadowReach, ZelkCard::kShadowReach,
                           ZelkCard::kShadowReach);
  list->setSpacing(kDashboardGap);
  scroll->setWidget(content);

  list->addWidget(new ZelkHeader(QStringLiteral("工作台")));
  auto* welcome = new Welcome();
  list->addWidget(welcome);
  auto& vm = *viewModel_;
  const auto updateCounts = [welcome, &vm] { welcome->setCounts(vm.usageCount.value(), vm.moduleCount.value()); };
  // addNotifier() reports later changes only, hence the call by hand below to show the present
  // values. The returned notifier must be kept, as destroying it ends the observation.
  notifiers_.push_back(vm.usageCount.addNotifier(updateCounts));
  notifiers_.push_back(vm.moduleCount.addNotifier(updateCounts));
  updateCounts();
  auto* workspace = new QHBoxLayout();
  workspace->setSpacing(kDashboardGap);
  auto* left = new QVBoxLayout();
  left->setSpacing(kDashboardGap);
  left->addStretch(1);
  auto* right = new QVBoxLayout();
  right->setSpacing(kDashboardGap);
  right->addStretch(1);
  workspace->addLayout(left, 3);
  workspace->addLayout(right, 1);
  list->addLayout(workspace);
  list->addStretch(1);

  // The cards one a turn, each in its place above its column's stretch (nothing made before moves): the
  // window shows the shell and this frame first, and no turn holds the UI thread for the whole page and its paint.
  auto* staging = new StagedBuild(this, 0);
  // The stretch is the last item of its column, so count() - 1 is the place just above it: a new
  // column has count 1 and takes the part at 0, the next part goes to 1. This keeps the parts in
  // the order they were queued.
  const auto place = [](QBoxLayout* column, QWidget* part) {
    column->insertWidget(column->count() - 1, part);
    showOrPolish(part);
  };
  // Runs after the constructor may have returned, so the locals left and place are captured by
  // copy. The notifier is added before the first fill, and both read favoriteFeatures afresh.
  staging->add([this, left, place] {
    auto* modules = new FrequentModuleComponent([this](RouterMenu menu) { navigateToMenu(menu); });
    place(left, modules);
    const auto updateModules = [modules, this] { modules->setFeatures(featureState_->favoriteFeatures.value()); };
    notifiers_.push_back(featureState_->favoriteFeatures.addNotifier(updateModules));
    updateModules();
  });
  staging->add([this, left, place, &vm] {
    auto* trend = new Trend();
    place(left, trend);
    const auto updateTrend = [trend, &vm] { trend->setActivities(vm.activities.value()); };
    notifiers_.push_back(vm.activities.addNotifier(updateTrend));
    // The new Trend already shows its notice for an empty list, so only a list with entries needs
    // a fill. If the load ended before this step ran, this is where its entries appear.
    if (!vm.activities.value().empty()) updateTrend();
  });
  staging->add([right, place] { place(right, introduction()); });
  staging->add([this, right, place, &vm] {
    auto* version = new Version();
    place(right, version);
    const auto updateVersion = [version, &vm] {
      version->setValues(vm.coreVersion.value(), vm.coreRevision.value(), vm.dbVersion.value(), vm.appVersion.value());
    };
    // One callback serves all four properties and rewrites the whole text, so a change to one
    // version keeps the others current.
    for (auto* property : {&vm.coreVersion, &vm.coreRevision, &vm.dbVersion, &vm.appVersion}) {
      notifiers_.push_back(property->addNotifier(updateVersion));
    }
    updateVersion();
  });
  initialize();
}

// The flag is cleared first, so a continuation that runs while the view model is being disposed
// already sees the page as gone. Afterwards the members are destroyed before QWidget deletes its
// children, so the notifiers are gone before the widgets they point to.
DashboardPage::~DashboardPage() {
  *alive_ = false;
  viewModel_->dispose();
}

void DashboardPage::initialize() {
  // A shared copy, not a read through this: the flag stays readable in the continuation even after
  // the page has been destroyed.
  auto alive = alive_;
  viewModel_->initSignals().then(
      QCoreApplication::instance(), guardedBy(this, [this, alive](QFuture<void> done) {
        // A failed load is reported but does not stop the update check below, which does not
        // depend on the dashboard's data.
        if (auto error = futureError(done); error && *alive) {
          DialogUtil::instance().error(QStringLiteral("加载仪表板数据失败：") + userErrorText(error));
        }
        if (*alive) checkForUpdateSilently();
      }));
}

// At most once a day; a newer release opens the update dialog over the window.
void DashboardPage::checkForUpdateSilently() {
  auto& locator = ServiceLocator::instance();
  // Without a registered update view model the check is skipped quietly, since get() below needs
  // one.
  if (!locator.isRegistered<UpdateViewModel>()) return;
  UpdateViewModel& update = locator.get<UpdateViewModel>();
  // The continuation is tied to the update view model rather than to the page, so it can run after
  // the page is gone. The QPointer turns null in that case, and the dialog is not opened.
  QPointer<DashboardPage> self(this);
  update.checkSilently().then(QCoreApplication::instance(), guardedBy(&update, [self, &update](QFuture<bool> run) {
                                bool found = false;
                                try {
                                  // result() rethrows a failure of the check; found then keeps its
                                  // false and no dialog appears.
                                  found = run.result();
                                } catch (...) {
                                  // A failed automatic check is logged by the view model.
                                }
                                if (found && self) UpdateDialog::open(self, update);
                              }));
}

// Features are matched by the name of their menu. A feature that is not pinned is opened with
// RouterMenu::more as a second argument; a pinned one, or a menu no feature names, is opened on
// its own.
void DashboardPage::navigateToMenu(RouterMenu menu) {
  const QString name = routerMenuName(menu);
  for (const auto& feature : featureState_->features.value()) {
    if (QString::fromStdString(feature->routerMenu) == name) {
      if (!feature->isPinned) {
        facade_->navigateToMenu(menu, RouterMenu::more);
        return;
      }
      // The first match decides. A pinned feature ends the search and goes on to the plain call
      // below.
      break;
    }
  }
  facade_->navigateToMenu(menu);
}

}  // namespace zelk
