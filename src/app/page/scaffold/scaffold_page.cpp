/*
 * Builds the shell's fixed frame once and refills two parts of it, the tile column and the
 * breadcrumb row, from shared state. A click on a tile or link goes to the router facade; the
 * change of its nodes then comes back through a notifier, which rebuilds both parts. The
 * constructor lays out the bars and the nested stack first, navigates to the dashboard, and only
 * then registers the notifiers. The exit handler and the set-up check are process-wide functions,
 * so they can be set before a shell exists.
 */
#include "page/scaffold/scaffold_page.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "di/service_locator.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "page/window/main_window.hpp"
#include "page/scaffold/menu_icon_text.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/window_button.hpp"

namespace zelk {
namespace {

constexpr int kLeftBarWidth = 72;
constexpr int kTileSize = 44;

// Returns a reference to a function-local static, made on first use, so the setter replaces the
// very handler that the shortcut and exitApplication run.
std::function<void()>& exitHandler() {
  static std::function<void()> handler = [] {
    // Nothing is saved or closed; only the preference store's cached writes are flushed.
    SharedPreferencesUtil::instance().sync();
    // _Exit runs no destructors and no atexit handlers, so whatever must reach the disk has to be
    // written before this line.
    std::_Exit(0);
  };
  return handler;
}

// Empty until set, and an empty std::function must not be called, hence the test before each use.
std::function<void(QWidget*)>& setupCheck() {
  static std::function<void(QWidget*)> check;
  return check;
}

// The breadcrumb row: a press on any part that is not a link drags the window.
class DragBar : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      // A left press ends here and is not passed on to QFrame; the other buttons keep the default
      // handling.
      startWindowDrag(this);
      return;
    }
    QFrame::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QWidget* window = this->window();
    window->isMaximized() ? window->showNormal() : window->showMaximized();
    event->accept();
  }
  // Painted here: a style-sheet border needs a styled background this bar lacks.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // One pixel along the bottom edge: at the bar's height of 52 this is row 51.
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme::border());
  }
};

}  // namespace

void ScaffoldPage::setExitHandler(std::function<void()> handler) { exitHandler() = std::move(handler); }

void ScaffoldPage::exitApplication() { exitHandler()(); }

// Set this before the shell is constructed: the constructor schedules the check only if one is
// present at that moment.
void ScaffoldPage::setSetupCheck(std::function<void(QWidget*)> check) { setupCheck() = std::move(check); }

ScaffoldPage::ScaffoldPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScaffoldPage"));
  auto& locator = ServiceLocator::instance();
  featureState_ = locator.getShared<FeatureStateViewModel>();
  facade_ = locator.getShared<RouterFacade>();

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(buildLeftBar());
  auto* divider = new QFrame(this);
  divider->setFixedWidth(1);
  divider->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::border())));
  row->addWidget(divider);

  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildBreadcrumb());
  // The nested stack has no page table of its own; it asks the global router to build the page for
  // each route.
  nested_ = new StackRouter(
      [](const Route& route, QWidget* parent) { return router().buildPage(route, parent); }, content);
  column->addWidget(nested_, 1);
  row->addWidget(content, 1);

  // The stack is registered before the first navigation, so the dashboard is already built with
  // the shell router in place.
  router().setShellRouter(nested_);
  nested_->navigate(Route(RouteName::DashboardRoute));

  // Pinning changes only the tiles. A change of nodes touches both bars, because the active tile
  // follows the route as well. The notifier members are declared after the shared pointers, so
  // they are destroyed, and with that unregistered, before the shell lets go of the state they
  // watch.
  pinnedNotifier_ = featureState_->pinnedFeatures.addNotifier([this] { rebuildLeftBar(); });
  nodesNotifier_ = facade_->nodes.addNotifier([this] {
    rebuildLeftBar();
    rebuildBreadcrumb();
  });
  // A notifier does not run on registration, so the first fill of both bars is done by hand.
  rebuildLeftBar();
  rebuildBreadcrumb();
  installShortcuts();
  if (setupCheck()) QTimer::singleShot(0, this, [this] { runSetupCheckWhenSettled(); });
}

// Looks for one unfinished staged build below the nested stack, waits for it, then searches again
// from the start, since new builds may have appeared meanwhile. With none left it runs the check.
// With two pending builds it therefore passes here at least three times: wait, wait, run.
void ScaffoldPage::runSetupCheckWhenSettled() {
  if (setupChecked_) return;
  // A dialog opened while the page beneath still makes its parts costs a whole-window repaint for each part
  // (its barrier covers the window): the check waits for the page's staged builds, then runs a turn later.
  QPointer<ScaffoldPage> self(this);
  // Posts the next search instead of running it at once, so it does not walk the children while a
  // build is still finishing or being destroyed. Both lambdas test the QPointer, as the callback
  // handed to a build can outlive the shell.
  const auto again = [self] {
    if (self) QTimer::singleShot(0, self, [self] { if (self) self->runSetupCheckWhenSettled(); });
  };
  for (QObject* child : nested_->findChildren<QObject*>()) {
    auto* build = dynamic_cast<StagedBuild*>(child);
    if (!build || build->complete()) continue;
    // A build may both complete and later be destroyed, so the search can be posted more than
    // once; setupChecked_ turns the late calls away.
    build->whenComplete(again);
    // A page left before its parts are made never completes its build.
    connect(build, &QObject::destroyed, this, again);
    return;
  }
  // Set before the call: if the check runs an event loop of its own, a search still in the queue
  // must not start it a second time.
  setupChecked_ = true;
  if (setupCheck()) setupCheck()(this);
}

ScaffoldPage::~ScaffoldPage() {
  // Clears the registration only if it still points to this shell's stack; a shell made later may
  // have put its own there. nested_ is still valid here, as child widgets are deleted after this
  // body, in the base destructor.
  if (router().shellRouter() == nested_) router().setShellRouter(nullptr);
}

std::vector<RouterMenu> ScaffoldPage::menus() const {
  std::vector<RouterMenu> out{RouterMenu::dashboard};
  for (const auto& feature : featureState_->pinnedFeatures.value()) {
    if (auto menu = routerMenuFromName(feature->routerMenu)) {
      out.push_back(*menu);
    } else {
      // An unknown name costs only its own tile: with two pinned modules, one of them unknown, the
      // bar has four entries.
      LoggerUtil::instance().w("未知的 router_menu，已跳过: " + feature->routerMenu);
    }
  }
  out.push_back(RouterMenu::more);
  out.push_back(RouterMenu::setting);
  return out;
}

QWidget* ScaffoldPage::buildLeftBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("leftBar"));
  bar->setFixedWidth(kLeftBarWidth);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(0, 16, 0, 16);
  column->setSpacing(8);
  auto* title = new QLabel(QStringLiteral("ZELK"), bar);
  title->setFont(theme::textFont(18, 800));
  title->setAlignment(Qt::AlignHCenter);
  column->addWidget(title);
  column->addSpacing(8);
  // The tiles get a layout of their own so that a rebuild can empty it without touching the title
  // above.
  tiles_ = new QVBoxLayout();
  tiles_->setSpacing(8);
  tiles_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  column->addLayout(tiles_);
  column->addStretch(1);
  return bar;
}

void ScaffoldPage::rebuildLeftBar() {
  if (!tiles_) return;
  while (QLayoutItem* item = tiles_->takeAt(0)) {
    // The pressed tile or link may be the one going away: delete it later.
    if (QWidget* widget = item->widget()) {
      // deleteLater waits for the event loop, so the old tile is hidden now to keep it from
      // showing beside its replacement.
      widget->hide();
      widget->deleteLater();
    }
    // takeAt hands over the layout item, which is separate from the widget and has to be deleted
    // here.
    delete item;
  }
  const RouterMenu active = facade_->activeMenu();
  for (RouterMenu menu : menus()) {
    // Made without a parent; addWidget below gives it to the bar that owns the layout.
    auto* tile = new QToolButton();
    tile->setObjectName(QStringLiteral("tile_") + routerMenuName(menu));
    tile->setProperty("routerMenu", routerMenuName(menu));
    tile->setToolTip(routerMenuLabel(menu));
    tile->setFixedSize(kTileSize, kTileSize);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setFont(ZelkIcons::font(20));
    tile->setText(menuIconText(menu));
    const bool selected = menu == active;
    tile->setProperty("selected", selected);
    tile->setStyleSheet(
        selected ? QStringLiteral("QToolButton{background:%1;color:white;border:none;border-radius:8px;}")
                       .arg(theme::css(theme::primary()))
                 : QStringLiteral("QToolButton{background:transparent;color:%1;border:none;border-radius:8px;}"
                                  "QToolButton:hover{background:%2;}")
                       .arg(theme::css(theme::onSurface()), theme::css(theme::accent())));
    connect(tile, &QToolButton::clicked, this, [this, menu] { facade_->navigateToMenu(menu); });
    tiles_->addWidget(tile, 0, Qt::AlignHCenter);
  }
}

QWidget* ScaffoldPage::buildBreadcrumb() {
  auto* bar = new DragBar(this);
  bar->setObjectName(QStringLiteral("breadcrumbBar"));
  bar->setFixedHeight(52);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(16, 0, 8, 0);
  row->setSpacing(0);
  crumbs_ = new QHBoxLayout();
  crumbs_->setSpacing(6);
  row->addLayout(crumbs_);
  row->addStretch(1);
  row->addWidget(new WindowButton(bar));
  return bar;
}

// Every node but the last becomes a link, and the last, the current page, a plain label. Three
// nodes give crumb_0 and crumb_1 as links, crumb_2 as a label and two separators; no nodes leave
// the row empty.
void ScaffoldPage::rebuildBreadcrumb() {
  if (!crumbs_) return;
  while (QLayoutItem* item = crumbs_->takeAt(0)) {
    // The pressed tile or link may be the one going away: delete it later.
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  const RouterNodes nodes = facade_->nodes.value();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const bool last = i + 1 == nodes.size();
    if (i > 0) {
      auto* separator = new QLabel(QStringLiteral("›"));
      separator->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
      crumbs_->addWidget(separator);
    }
    if (last) {
      auto* label = new QLabel(nodes[i]->label);
      label->setObjectName(QStringLiteral("crumb_%1").arg(i));
      label->setFont(theme::textFont(14, 500));
      label->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::onSurface())));
      crumbs_->addWidget(label);
    } else {
      auto* link = new QPushButton(nodes[i]->label);
      link->setObjectName(QStringLiteral("crumb_%1").arg(i));
      link->setFlat(true);
      link->setCursor(Qt::PointingHandCursor);
      link->setFont(theme::textFont(14));
      link->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;padding:0;background:transparent;}"
                                         "QPushButton:hover{color:%2;}")
                              .arg(theme::css(theme::mutedForeground()), theme::css(theme::onSurface())));
      // The link remembers its position, not its node, which holds because any change of the nodes
      // replaces all links.
      const int index = static_cast<int>(i);
      connect(link, &QPushButton::clicked, this, [this, index] { facade_->navigateToBreadcrumb(index); });
      crumbs_->addWidget(link);
    }
  }
}

void ScaffoldPage::installShortcuts() {
  auto* settings = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
  // Window context lets the keys work wherever the focus is inside the shell's window.
  settings->setContext(Qt::WindowShortcut);
  connect(settings, &QShortcut::activated, this, [] {
    ServiceLocator::instance().get<RouterFacade>().navigateToMenu(RouterMenu::setting);
  });
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  quit->setContext(Qt::WindowShortcut);
  // The handler is looked up at the key press, so one set after the shell was built still takes
  // effect.
  connect(quit, &QShortcut::activated, this, [] { exitHandler()(); });
}

}  // namespace zelk
