// The shell, the connection page and the more page as widgets, offscreen (the refused login against the server).
#include "core_fakes.hpp"
#include "page/window/main_window.hpp"
#include "page/bootstrap/bootstrap_page.hpp"
#include "page/more/more_page.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "router/stack_router.hpp"
#include "view_model/core/more_read_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_feature_card.hpp"
#include "widget/zelk_theme.hpp"
#include "support/test_database.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace zelk {
namespace {

using test::trail;

void pump(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents();
}

std::vector<QString> tiles(QWidget& root) {
  std::vector<QString> out;
  for (auto* tile : root.findChildren<QToolButton*>()) {
    if (tile->objectName().startsWith(QStringLiteral("tile_")) && tile->isVisible()) {
      out.push_back(tile->property("routerMenu").toString());
    }
  }
  return out;
}

QString selectedTile(QWidget& root) {
  for (auto* tile : root.findChildren<QToolButton*>()) {
    if (tile->isVisible() && tile->property("selected").toBool()) return tile->property("routerMenu").toString();
  }
  return {};
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1296, 783);
    DialogUtil::instance().setRootWindow(&window_);
    shell_ = new ScaffoldPage();
    window_.setContent(shell_);
    window_.show();
    window_.activateWindow();
    QCoreApplication::processEvents();
  }

  test::CoreServices services_;
  MainWindow window_;
  ScaffoldPage* shell_ = nullptr;
};

TEST_F(ShellTest, LeftBarHasThreeFixedTilesAndThePinnedOnes) {
  EXPECT_EQ(tiles(window_), (std::vector<QString>{"dashboard", "more", "setting"}));
  EXPECT_EQ(selectedTile(window_), QStringLiteral("dashboard"));
  services_.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate", true),
                                           test::feature(2, "坏的", "noSuchMenu", true),
                                           test::feature(3, "法术", "spell", false)});
  pump([&] { return tiles(window_).size() == 4; });
  EXPECT_EQ(tiles(window_), (std::vector<QString>{"dashboard", "creatureTemplate", "more", "setting"}));
  services_.facade->navigateToMenu(RouterMenu::spell, RouterMenu::more);
  pump([&] { return selectedTile(window_) == QStringLiteral("more"); });
  EXPECT_EQ(selectedTile(window_), QStringLiteral("more"));
  EXPECT_EQ(shell_->nestedRouter()->stack().back().name(), RouteName::SpellListRoute);
}

TEST_F(ShellTest, BreadcrumbLinksNavigateAndTheLastDoesNothing) {
  services_.facade->navigateToMenu(RouterMenu::gameObjectTemplate, RouterMenu::more);
  pump([&] { return window_.findChild<QLabel*>(QStringLiteral("crumb_2")) != nullptr; });
  EXPECT_EQ(window_.findChild<QPushButton*>(QStringLiteral("crumb_2")), nullptr);  // the last is plain text
  auto* first = window_.findChild<QPushButton*>(QStringLiteral("crumb_0"));
  ASSERT_NE(first, nullptr);
  first->click();
  pump([&] { return trail(*services_.facade).size() == 1; });
  EXPECT_EQ(trail(*services_.facade), (std::vector<QString>{"工作台"}));
  EXPECT_EQ(shell_->nestedRouter()->stack().size(), 1u);
  EXPECT_EQ(shell_->nestedRouter()->stack().back().name(), RouteName::DashboardRoute);
}

TEST_F(ShellTest, ShortcutsOpenSettingsAndQuit) {
  bool quit = false;
  ScaffoldPage::setExitHandler([&quit] { quit = true; });
  services_.facade->navigateToMenu(RouterMenu::creatureTemplate);
  QTest::keyClick(&window_, Qt::Key_Comma, Qt::ControlModifier);
  pump([&] { return trail(*services_.facade).size() == 2 && trail(*services_.facade)[1] == QStringLiteral("设置"); });
  EXPECT_EQ(trail(*services_.facade), (std::vector<QString>{"工作台", "设置"}));
  EXPECT_EQ(shell_->nestedRouter()->stack().back().name(), RouteName::SettingRoute);
  QTest::keyClick(&window_, Qt::Key_Q, Qt::ControlModifier);
  pump([&] { return quit; });
  EXPECT_TRUE(quit);
}

TEST_F(ShellTest, ShortcutsDoNotActBeneathAnOpenDialog) {
  bool quit = false;
  ScaffoldPage::setExitHandler([&quit] { quit = true; });
  window_.activateWindow();
  DialogUtil::instance().error(QStringLiteral("出错了"));
  ASSERT_EQ(ZelkDialogPresenter::openDialogs(&window_).size(), 1);
  ZelkDialog* dialog = ZelkDialogPresenter::openDialogs(&window_).front();
  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
  QTest::keyClick(focus, Qt::Key_Comma, Qt::ControlModifier);
  QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_FALSE(quit);
  EXPECT_EQ(trail(*services_.facade), (std::vector<QString>{"工作台"}));
  EXPECT_EQ(ZelkDialogPresenter::openDialogs(&window_).size(), 1);

  dialog->dismiss();
  pump([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); });
  QTest::keyClick(&window_, Qt::Key_Q, Qt::ControlModifier);
  pump([&] { return quit; });
  EXPECT_TRUE(quit);
}

TEST_F(ShellTest, BreadcrumbBarHasItsBottomBorder) {
  auto* bar = window_.findChild<QWidget*>(QStringLiteral("breadcrumbBar"));
  ASSERT_NE(bar, nullptr);
  const QImage image = bar->grab().toImage();
  EXPECT_EQ(image.pixel(bar->width() / 2, bar->height() - 1), theme::border().rgb());
  EXPECT_NE(image.pixel(bar->width() / 2, bar->height() - 2), theme::border().rgb());
}

// The set-up check (the first-run wizard) waits for the dashboard's cards, made in turns after the shell's frame:
// a dialog over the window meanwhile repaints the whole window for every card. It still runs, once.
TEST(ShellSetupCheck, RunsOnceAfterTheDashboardHasMadeItsCards) {
  test::CoreServices services;
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  std::vector<bool> cardsMadeAtCheck;
  ScaffoldPage::setSetupCheck([&](QWidget* shell) { cardsMadeAtCheck.push_back(StagedBuild::allComplete(shell)); });
  // Taken away however the test ends: a shell of a later test would call into this frame.
  struct Uninstall {
    ~Uninstall() {
      ScaffoldPage::setSetupCheck(nullptr);
      DialogUtil::instance().setRootWindow(nullptr);
    }
  } uninstall;
  auto* shell = new ScaffoldPage();
  window.setContent(shell);
  window.show();
  EXPECT_FALSE(StagedBuild::allComplete(shell)) << "the dashboard's cards come in later turns";

  pump([&] { return !cardsMadeAtCheck.empty(); });
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(cardsMadeAtCheck.size(), 1u);
  EXPECT_TRUE(cardsMadeAtCheck.front()) << "the check ran before the dashboard's cards were made";
}

// The form fills the right half less 64 on each side, up to 640; Host stands
// beside the 160 px Port.
TEST(ConnectionPage, FormWidthFollowsTheWindow) {
  test::CoreServices services;
  MainWindow window;
  DialogUtil::instance().setRootWindow(&window);
  window.setContent(new BootstrapPage());
  window.show();
  for (const QSize size : {QSize(1296, 783), QSize(1500, 900), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    pump([&] { return window.size() == size; });
    QCoreApplication::processEvents();
    auto* half = window.findChild<QWidget*>(QStringLiteral("workspacePanel"));
    auto* host = window.findChild<QLineEdit*>(QStringLiteral("hostInput"));
    auto* port = window.findChild<QLineEdit*>(QStringLiteral("portInput"));
    auto* connect = window.findChild<QPushButton*>(QStringLiteral("connectButton"));
    ASSERT_TRUE(half && host && port && connect);
    const int expected = std::min(640, half->width() - 2 * 64);
    const QRect hostBox(host->mapTo(half, QPoint(0, 0)), host->size());
    const QRect portBox(port->mapTo(half, QPoint(0, 0)), port->size());
    const QRect buttonBox(connect->mapTo(half, QPoint(0, 0)), connect->size());
    EXPECT_EQ(buttonBox.width(), expected);
    EXPECT_EQ(hostBox.left(), buttonBox.left());
    EXPECT_EQ(portBox.right(), buttonBox.right());
    EXPECT_EQ(port->width(), 160);
    EXPECT_EQ(portBox.left() - hostBox.right() - 1, 16);
    EXPECT_EQ(hostBox.top(), portBox.top());
    EXPECT_LE(std::abs(buttonBox.left() - (half->width() - buttonBox.right() - 1)), 1) << "centred in its half";
  }
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("workspacePanel"))->width(), (1920 - 8) / 2);
}

TEST(ConnectionPage, ReturnInThePasswordConnects) {
  test::CoreServices services;
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  window.setContent(new BootstrapPage());
  window.show();
  auto* port = window.findChild<QLineEdit*>(QStringLiteral("portInput"));
  auto* password = window.findChild<QLineEdit*>(QStringLiteral("passwordInput"));
  ASSERT_TRUE(port && password);
  pump([&] { return port->text() == QStringLiteral("3306"); });
  port->setText(QStringLiteral("0"));  // refused at once: no server is needed to see the connect run
  QTest::keyClick(password, Qt::Key_Return);
  QString shown;
  pump([&] {
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window)) shown = dialog->descriptionLabel()->text();
    return !shown.isEmpty();
  });
  EXPECT_EQ(shown, QStringLiteral("输入不合法，请检查后重试"));
}

TEST(ConnectionPage, RefusedPortShowsTheValidationText) {
  test::CoreServices services;
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  auto* page = new BootstrapPage();
  window.setContent(page);
  window.show();
  auto* port = window.findChild<QLineEdit*>(QStringLiteral("portInput"));
  ASSERT_NE(port, nullptr);
  pump([&] { return port->text() == QStringLiteral("3306"); });
  for (const char* bad : {"0", "65536", "-1", "abc"}) {
    SCOPED_TRACE(bad);
    port->setText(QString::fromLatin1(bad));
    window.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
    QString shown;
    pump([&] {
      for (auto* dialog : ZelkDialogPresenter::openDialogs(&window)) {
        if (dialog->titleLabel()->text() == QStringLiteral("错误")) shown = dialog->descriptionLabel()->text();
      }
      return !shown.isEmpty();
    });
    EXPECT_EQ(shown, QStringLiteral("输入不合法，请检查后重试"));
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window)) dialog->dismiss();
    pump([&] { return ZelkDialogPresenter::openDialogs(&window).isEmpty(); });
  }
}

TEST(MorePageTest, SearchAndPinAreWrittenBackAndShownAtOnce) {
  test::CoreServices services;
  services.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate"),
                                          test::feature(2, "物品", "itemTemplate"),
                                          test::feature(3, "法术", "spell", false, false, "dbc")});
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  auto* page = new MorePage();
  window.setContent(page);
  window.show();
  QCoreApplication::processEvents();
  auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchInput"));
  ASSERT_NE(search, nullptr);
  search->setText(QStringLiteral("物"));
  EXPECT_EQ(page->viewModel().features.value().size(), 2u);
  search->setText(QStringLiteral("nothing"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("noModules"))->isVisible());
  window.findChild<QPushButton*>(QStringLiteral("resetButton"))->click();
  EXPECT_EQ(search->text(), QString());
  EXPECT_EQ(page->viewModel().features.value().size(), 3u);

  search->setText(QStringLiteral("生"));
  page->togglePinned(page->viewModel().features.value().front());
  pump([&] { return services.featureState->pinnedFeatures.value().size() == 1; });
  EXPECT_EQ(services.features->writes, (std::vector<std::string>{"pinned 1=1"}));
  ASSERT_EQ(page->viewModel().features.value().size(), 1u);  // the search stays
  EXPECT_TRUE(page->viewModel().features.value().front()->isPinned);

  page->navigateToModule(services.featureState->features.value()[2]);
  EXPECT_EQ(trail(*services.facade), (std::vector<QString>{"工作台", "更多", "法术列表"}));
  page->navigateToModule(services.featureState->features.value()[0]);
  EXPECT_EQ(trail(*services.facade), (std::vector<QString>{"工作台", "生物列表"}));
}

// More modules than the page shows at once: 物品1, 物品2, then 模块3 to 模块26.
FeatureList twentySixModules() {
  FeatureList all;
  for (int i = 1; i <= 26; ++i) all.push_back(test::feature(i, (i <= 2 ? "物品" : "模块") + std::to_string(i), "spell"));
  return all;
}

// After a search the grid scrolls over the cards shown, not over all of them,
// and stands on the white page.
TEST(MorePageTest, SearchShrinksTheScrollRangeAndTheGridHasNoBox) {
  test::CoreServices services;
  services.featureState->replaceFeatures(twentySixModules());
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  auto* page = new MorePage();
  window.setContent(page);
  window.show();
  QCoreApplication::processEvents();
  auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("moduleScroll"));
  ASSERT_NE(scroll, nullptr);
  pump([&] { return scroll->verticalScrollBar()->maximum() > 0; });
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);

  window.findChild<QLineEdit*>(QStringLiteral("searchInput"))->setText(QStringLiteral("物品"));
  pump([&] { return scroll->verticalScrollBar()->maximum() == 0; });
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
  QWidget* grid = scroll->widget();
  const auto cardBottom = [&] {
    int shown = 0;
    int bottom = 0;
    for (auto* widget : grid->findChildren<QWidget*>()) {
      auto* card = dynamic_cast<ZelkFeatureCard*>(widget);
      if (!card || card->isHidden()) continue;
      ++shown;
      bottom = std::max(bottom, card->geometry().bottom());
    }
    return shown == 2 ? bottom + 1 : -1;
  };
  const auto cardWidths = [&] {
    std::set<int> widths;
    for (auto* widget : grid->findChildren<QWidget*>()) {
      if (auto* card = dynamic_cast<ZelkFeatureCard*>(widget); card && !card->isHidden()) widths.insert(card->width());
    }
    return widths;
  };
  // The cards take their height once the grid has its new width (the scroll bar went away).
  pump([&] { return grid->heightForWidth(grid->width()) == cardBottom(); });
  EXPECT_EQ(grid->heightForWidth(grid->width()), cardBottom());
  // Two cards keep the width of a quarter of the row.
  EXPECT_EQ(cardWidths(), (std::set<int>{(grid->width() - 12 - 3 * 16) / 4}));

  const QImage image = window.grab().toImage();
  const QPoint below = scroll->mapTo(&window, QPoint(scroll->width() / 2, scroll->height() - 10));
  EXPECT_EQ(image.pixel(below), QColor(Qt::white).rgb());
}

// The page shows its frame at once and makes its cards in later turns, each in its final cell: the grid has the
// height of every card from the first turn, so nothing moves as they come. A search before they are all made
// drops the ones still to come.
TEST(MorePageTest, TheCardsComeInTurnsInTheirPlaces) {
  test::CoreServices services;
  services.featureState->replaceFeatures(twentySixModules());
  MainWindow window;
  window.resize(1296, 783);
  DialogUtil::instance().setRootWindow(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto cards = [&] {
    std::vector<ZelkFeatureCard*> made;
    // The card has no meta-object of its own: found by type.
    for (auto* widget : window.findChildren<QWidget*>()) {
      if (auto* card = dynamic_cast<ZelkFeatureCard*>(widget); card && !card->isHidden()) made.push_back(card);
    }
    return made;
  };

  auto* page = new MorePage();
  window.setContent(page);
  QWidget* grid = window.findChild<QWidget*>(QStringLiteral("moduleGrid"));
  ASSERT_NE(grid, nullptr);
  // The page is shown from a queued call and laid out at the window's width, its scroll bar shown from another:
  // posted events all, sent here with no timer firing, so no turn of cards runs before the page has its width.
  for (int i = 0; i < 10; ++i) QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(page->isVisible());
  ASSERT_TRUE(window.findChild<QScrollArea*>(QStringLiteral("moduleScroll"))->verticalScrollBar()->isVisible())
      << "the page has its final width";
  EXPECT_TRUE(cards().empty()) << "made with the frame";
  EXPECT_FALSE(StagedBuild::allComplete(page));
  std::set<int> heights{grid->height()};
  std::map<QString, QRect> firstPlace;
  pump([&] {
    const auto made = cards();
    heights.insert(grid->height());
    for (auto* card : made) firstPlace.try_emplace(QString::number(card->feature()->id), card->geometry());
    return StagedBuild::allComplete(page);
  });
  ASSERT_TRUE(StagedBuild::allComplete(page));
  EXPECT_EQ(heights.size(), 1u) << "the grid's height changed as its cards came";
  EXPECT_EQ(grid->height(), grid->heightForWidth(grid->width())) << "the grid has the height of every card";
  ASSERT_EQ(cards().size(), 26u);
  for (auto* card : cards()) {
    EXPECT_EQ(card->geometry(), firstPlace[QString::number(card->feature()->id)]) << "a card moved";
  }

  // A search while the cards of the last one are still to come: only its own two are made.
  auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchInput"));
  search->setText(QStringLiteral("模块"));
  ASSERT_FALSE(StagedBuild::allComplete(page));
  search->setText(QStringLiteral("物品"));
  pump([&] { return StagedBuild::allComplete(page); });
  ASSERT_TRUE(StagedBuild::allComplete(page));
  const auto shown = cards();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->feature()->id, 1);
  EXPECT_EQ(shown[1]->feature()->id, 2);
}

// The connection page against the real server (its test.env): after the message of a failed
// connect is closed (by Enter, as it opens), a refused login leaves the focus
// in the password, which is what the user corrects; any other failure gives
// the focus back to where it was.

TEST(ConnectionPageDb, ARefusedLoginPutsTheFocusInThePasswordAndOtherFailuresGiveItBack) {
  const auto& env = test::dbEnv();
  const struct {
    const char* name;
    bool byEnter;  // Enter in the password, else a click on Connect
    const char* port;
    const char* password;
    const char* message;    // the start of the error shown
    const char* focusAfter;  // object name of the field focused once it is closed
  } cases[] = {
      {"refused by Enter", true, nullptr, "not-the-password", "数据库拒绝登录", "passwordInput"},
      {"refused by a click", false, nullptr, "not-the-password", "数据库拒绝登录", "passwordInput"},
      {"bad port by a click", false, "0", nullptr, "输入不合法", "connectButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CoreServices services;
    // A MySQL account of caching_sha2_password is answered only once the password can be sent: without TLS the
    // server's key is fetched, so a wrong password meets the server's refusal on both servers.
    std::ofstream(std::filesystem::path(services.dir.path().toStdString()) / "config.yaml")
        << "allow_public_key_retrieval: true\n";
    MainWindow window;
    window.resize(1296, 783);
    DialogUtil::instance().setRootWindow(&window);
    window.setContent(new BootstrapPage());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto field = [&](const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); };
    auto* connect = window.findChild<QPushButton*>(QStringLiteral("connectButton"));
    ASSERT_TRUE(field("hostInput") && field("portInput") && field("passwordInput") && connect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field("portInput")->text() == QStringLiteral("3306"); }, 30000));
    field("hostInput")->setText(QString::fromStdString(env.host));
    field("portInput")->setText(c.port ? QString::fromLatin1(c.port) : QString::number(env.port));
    field("databaseInput")->setText(QStringLiteral("mysql"));
    field("usernameInput")->setText(QString::fromStdString(env.user));
    field("passwordInput")->setText(c.password ? QString::fromLatin1(c.password) : QString::fromStdString(env.password));
    if (c.byEnter) {
      field("passwordInput")->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return field("passwordInput")->hasFocus(); }, 30000));
      QTest::keyClick(field("passwordInput"), Qt::Key_Return);
    } else {
      QTest::mouseClick(connect, Qt::LeftButton);
    }
    ZelkDialog* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          for (ZelkDialog* dialog : ZelkDialogPresenter::openDialogs(&window)) {
            if (dialog->titleLabel()->text() == QStringLiteral("错误")) shown = dialog;
          }
          return shown != nullptr;
        },
        15000));
    EXPECT_TRUE(shown->descriptionLabel()->text().startsWith(QString::fromUtf8(c.message)))
        << shown->descriptionLabel()->text().toStdString();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(shown->isAncestorOf(focused)) << "the message has the focus";
    QTest::keyClick(focused, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ZelkDialogPresenter::openDialogs(&window).isEmpty(); }, 30000));
    QWidget* expected = window.findChild<QWidget*>(QString::fromLatin1(c.focusAfter));
    ASSERT_TRUE(QTest::qWaitFor([&] { return expected->hasFocus(); }, 30000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_FALSE(field("hostInput")->hasFocus());
    DialogUtil::instance().setRootWindow(nullptr);
  }
}

// A page is made inside the stack that will show it, not alone and then moved in (a move restyles every widget of
// it); it shows once it is on top.
TEST(StackRouterTest, APageIsMadeInsideTheStackThatShowsIt) {
  QWidget window;
  QWidget* parentGiven = nullptr;
  QWidget* parentWhenMade = nullptr;
  auto* stack = new StackRouter(
      [&](const Route& route, QWidget* parent) -> QWidget* {
        parentGiven = parent;
        auto* page = new QLabel(routeNameText(route.name()), parent);
        parentWhenMade = page->parentWidget();
        return page;
      },
      &window);
  window.resize(400, 300);
  window.show();
  stack->push(Route(RouteName::DashboardRoute));
  EXPECT_EQ(parentGiven, stack);
  EXPECT_EQ(parentWhenMade, stack);
  ASSERT_NE(stack->topPage(), nullptr);
  EXPECT_TRUE(stack->topPage()->isVisible());
  stack->push(Route(RouteName::MoreRoute));
  QWidget* first = stack->widget(0);
  EXPECT_FALSE(first->isVisible()) << "only the top page shows";
  EXPECT_TRUE(stack->topPage()->isVisible());
}

}  // namespace
}  // namespace zelk
