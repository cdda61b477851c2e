// Leaving a changed DBC form through the shell, offscreen against the server:
// the real area list and detail pages inside the real window, the left bar and
// the breadcrumb clicked with the mouse after 最低海拔 was typed over. Every way
// out asks "放弃未保存的修改？"; "继续编辑" keeps the page, the text and the trail,
// "放弃" goes where the click pointed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>

#include "app_core/core_fakes.hpp"
#include "dbc_achievement_editor_support.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/window/main_window.hpp"
#include "router/route_pages.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"

namespace zelk::test {
namespace {

const QString kQuestion = QStringLiteral("放弃未保存的修改？");
// Names the form's own 取消 among the shell's buttons.
const QString kCancel = QStringLiteral("cancelButton");
// Drawn plainly: the pages around the area pages need services of their own.
const RouteName kPlain[] = {RouteName::DashboardRoute, RouteName::MoreRoute, RouteName::QuestTemplateListRoute};

class AreaShellLeaveTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    importRecords({{"dbc_area_table",
                    {dbcRecord("dbc_area_table", {{"ID", std::int64_t{3}}, {"AreaBit", std::int64_t{5}},
                                                  {"AreaName_lang_zhCN", std::string("山谷")}}),
                     dbcRecord("dbc_area_table", {{"ID", std::int64_t{4}}, {"AreaBit", std::int64_t{6}},
                                                  {"AreaName_lang_zhCN", std::string("平原")}})}}});
    auto& locator = ServiceLocator::instance();
    features_ = std::make_shared<FakeFeatureRepository>();
    featureState_ = std::make_shared<FeatureStateViewModel>(features_);
    locator.registerSingleton<FeatureStateViewModel>(featureState_);
    facade_ = std::make_shared<RouterFacade>();
    locator.registerSingleton<RouterFacade>(facade_);
    featureState_->replaceFeatures(
        {feature(1, "区域", "areaTable", true), feature(2, "任务", "questTemplate", true)});
    for (RouteName name : kPlain) {
      router().setPageBuilder(name, [](const Route& route, QWidget* parent) -> QWidget* {
        auto* page = new QWidget(parent);
        page->setObjectName(routeNameText(route.name()));
        return page;
      });
    }
    window_ = std::make_unique<MainWindow>();
    window_->resize(MainWindow::kMinimumWidth, MainWindow::kMinimumHeight);
    DialogUtil::instance().setRootWindow(window_.get());
    shell_ = new ScaffoldPage();
    window_->setContent(shell_);
    window_->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    if (window_) {
      for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(window_.get())) d->dismiss();
    }
    DialogUtil::instance().setRootWindow(nullptr);
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    router().setShellRouter(nullptr);
    for (RouteName name : kPlain) {
      router().setPageBuilder(name, [](const Route& r, QWidget* p) { return buildRoutePage(r, p); });
    }
    DbcAchievementEditorTest::TearDown();
  }

  StackRouter* stack() const { return shell_->nestedRouter(); }
  std::optional<RouteName> top() const {
    const auto routes = stack()->stack();
    return routes.empty() ? std::nullopt : std::optional<RouteName>(routes.back().name());
  }
  AreaTableDetailPage* detail() const { return dynamic_cast<AreaTableDetailPage*>(stack()->topPage()); }
  ZelkDialog* question() const {
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(window_.get())) {
      if (d->titleLabel()->text() == kQuestion) return d;
    }
    return nullptr;
  }
  // The area list, opened from the left bar or from 更多, then record 3 as the list opens a row.
  void openDetail(bool fromMore) {
    fromMore ? facade_->navigateToMenu(RouterMenu::areaTable, RouterMenu::more)
             : facade_->navigateToMenu(RouterMenu::areaTable);
    ASSERT_TRUE(pumpUntil([&] { return top() == RouteName::AreaTableListRoute; }));
    facade_->navigateToDetail(RouterMenu::areaTable,
                              Route::detail(RouteName::AreaTableDetailRoute, QVariant::fromValue<qint64>(3)));
    ASSERT_TRUE(pumpUntil([&] { return detail() && !detail()->loading() && detail()->tabPage(); }));
    ASSERT_TRUE(pumpUntil([&] { return elevation() && elevation()->isVisible(); }));
  }
  QLineEdit* elevation() const {
    return dynamic_cast<QLineEdit*>(findFieldControl(detail()->viewModel().form(), "minElevation"));
  }
  // 最低海拔 typed over as a user types.
  void type(const QString& text) {
    QLineEdit* field = elevation();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    ASSERT_EQ(field->text(), text);
  }
  // A tile of the left bar, a link of the breadcrumb or a button of the form, clicked with the mouse.
  void click(const QString& objectName) {
    // The bars are made again with each trail; their new buttons show from the loop.
    QAbstractButton* target = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
      target = nullptr;
      if (objectName == kCancel) {
        auto* view = detail() ? dynamic_cast<DbcFormView*>(detail()->tabPage()) : nullptr;
        return view && (target = view->cancelButton()) != nullptr;
      }
      for (auto* b : window_->findChildren<QAbstractButton*>(objectName)) {
        if (b->isVisible()) target = b;
      }
      return target != nullptr;
    })) << objectName.toStdString();
    // Through the window, as the window system delivers a click: whatever lies on top at that point takes it.
    QWindow* handle = window_->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint at = target->mapTo(window_.get(), target->rect().center());
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
  }
  // With ZELK_SCREENSHOT_DIR set (a real window under Xvfb), the window as the question shows.
  void saveShot(const QString& name) {
    const QByteArray dir = qgetenv("ZELK_SCREENSHOT_DIR");
    if (dir.isEmpty() || !pumpUntil([&] { return question() != nullptr; })) return;
    window_->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/area-leave-") + name +
                         QStringLiteral(".png"));
  }
  void answer(bool discard) {
    ASSERT_TRUE(pumpUntil([&] { return question() != nullptr; })) << "no question asked";
    auto* button = question()->findChild<QPushButton*>(discard ? QStringLiteral("confirmAccept")
                                                               : QStringLiteral("confirmCancel"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }));
  }

  std::shared_ptr<FakeFeatureRepository> features_;
  std::shared_ptr<FeatureStateViewModel> featureState_;
  std::shared_ptr<RouterFacade> facade_;
  std::unique_ptr<MainWindow> window_;
  ScaffoldPage* shell_ = nullptr;
};

TEST_F(AreaShellLeaveTest, EveryWayOutOfAChangedAreaAsksAndGoesOnlyOnDiscard) {
  const QString areaTile = QStringLiteral("tile_areaTable");
  const QString questTile = QStringLiteral("tile_questTemplate");
  const struct {
    const char* way;
    bool fromMore;
    const char* savedFirst;  // typed and saved before the unsaved text (1e39 is refused)
    QString button;
    RouteName arrives;  // the page shown after "放弃"
  } ways[] = {
      {"the 区域 tile of the area's own section", false, nullptr, areaTile, RouteName::AreaTableListRoute},
      {"the 任务 tile", false, nullptr, questTile, RouteName::QuestTemplateListRoute},
      {"the 工作台 tile", false, nullptr, QStringLiteral("tile_dashboard"), RouteName::DashboardRoute},
      {"the 更多 tile", false, nullptr, QStringLiteral("tile_more"), RouteName::MoreRoute},
      {"the list's breadcrumb", false, nullptr, QStringLiteral("crumb_1"), RouteName::AreaTableListRoute},
      {"the dashboard's breadcrumb", false, nullptr, QStringLiteral("crumb_0"), RouteName::DashboardRoute},
      {"the 取消 button", false, nullptr, kCancel, RouteName::AreaTableListRoute},
      {"the 区域 tile, opened from 更多", true, nullptr, areaTile, RouteName::AreaTableListRoute},
      {"the 更多 breadcrumb", true, nullptr, QStringLiteral("crumb_1"), RouteName::MoreRoute},
      {"the list's breadcrumb, opened from 更多", true, nullptr, QStringLiteral("crumb_2"),
       RouteName::AreaTableListRoute},
      {"the dashboard's breadcrumb, opened from 更多", true, nullptr, QStringLiteral("crumb_0"),
       RouteName::DashboardRoute},
      {"the 任务 tile after a refused save", false, "1e39", questTile, RouteName::QuestTemplateListRoute},
      {"the list's breadcrumb after a refused save", true, "1e39", QStringLiteral("crumb_2"),
       RouteName::AreaTableListRoute},
      {"the 区域 tile after a save", false, "0.25", areaTile, RouteName::AreaTableListRoute},
      {"the 更多 breadcrumb after a save", true, "0.25", QStringLiteral("crumb_1"), RouteName::MoreRoute},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    admin_.exec("UPDATE zelk.dbc_area_table SET MinElevation = 0 WHERE ID = 3");
    ASSERT_NO_FATAL_FAILURE(openDetail(w.fromMore));
    const bool stored = w.savedFirst && std::string(w.savedFirst) != "1e39";
    if (w.savedFirst) {
      ASSERT_NO_FATAL_FAILURE(type(QString::fromUtf8(w.savedFirst)));
      auto* view = dynamic_cast<DbcFormView*>(detail()->tabPage());
      QTest::mouseClick(view->saveButton(), Qt::LeftButton);
      ASSERT_TRUE(pumpUntil([&] {
        return stored ? ZelkToaster::visibleMessages(window_.get()).contains(QStringLiteral("区域数据已保存"))
                      : window_->findChild<RefusedFieldMark*>() != nullptr;
      }));
      ASSERT_TRUE(pumpUntil([&] { return !detail()->viewModel().busy.value() && elevation(); }));
    }
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("0.5")));
    const auto trail = test::trail(*facade_);

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    saveShot(w.button);
    ASSERT_NO_FATAL_FAILURE(answer(false));
    EXPECT_EQ(top(), RouteName::AreaTableDetailRoute);
    EXPECT_EQ(test::trail(*facade_), trail);
    EXPECT_EQ(elevation()->text(), QStringLiteral("0.5"));

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_TRUE(pumpUntil([&] { return top() == w.arrives; })) << int(top().value_or(RouteName::BootstrapRoute));
    EXPECT_EQ(cell("dbc_area_table", 3, "MinElevation"), stored ? "0.25" : "0");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace zelk::test
