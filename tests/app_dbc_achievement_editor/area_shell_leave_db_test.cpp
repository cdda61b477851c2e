// Leaving a changed DBC form through the shell, offscreen against the server:
// the real area list and detail pages inside the real window, the left bar and
// the breadcrumb clicked with the mouse after 最低海拔 was typed over. Every way
// out asks "放弃未保存的修改？"; "继续编辑" keeps the page, the text and the trail,
// "放弃" goes where the click pointed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "dbc_achievement_editor_support.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "support/qt_wait.hpp"
#include "support/shell_harness.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"

namespace zelk::test {
namespace {

// Names the form's own 取消 among the shell's buttons.
const QString kCancel = QStringLiteral("cancelButton");

class AreaShellLeaveTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    importRecords({{"dbc_area_table",
                    {dbcRecord("dbc_area_table", {{"ID", std::int64_t{3}}, {"AreaBit", std::int64_t{5}},
                                                  {"AreaName_lang_zhCN", std::string("山谷")}})}}});
    // The pages around the area pages need services of their own: drawn plainly.
    shell_ = std::make_unique<ShellHarness>(
        std::vector<FeaturePtr>{feature(1, "区域", "areaTable", true), feature(2, "任务", "questTemplate", true)},
        std::vector<RouteName>{RouteName::DashboardRoute, RouteName::MoreRoute, RouteName::QuestTemplateListRoute});
  }
  void TearDown() override {
    shell_.reset();
    DbcAchievementEditorTest::TearDown();
  }

  AreaTableDetailPage* detail() const { return dynamic_cast<AreaTableDetailPage*>(shell_->stack()->topPage()); }
  // The area list, opened from the left bar or from 更多, then record 3 as the list opens a row.
  void openDetail(bool fromMore) {
    RouterFacade& facade = *shell_->facade;
    fromMore ? facade.navigateToMenu(RouterMenu::areaTable, RouterMenu::more)
             : facade.navigateToMenu(RouterMenu::areaTable);
    ASSERT_TRUE(pumpUntil([&] { return shell_->top() == RouteName::AreaTableListRoute; }));
    facade.navigateToDetail(RouterMenu::areaTable,
                            Route::detail(RouteName::AreaTableDetailRoute, QVariant::fromValue<qint64>(3)));
    ASSERT_TRUE(pumpUntil([&] { return detail() && !detail()->loading() && detail()->tabPage(); }));
    ASSERT_TRUE(pumpUntil([&] { return elevation() && elevation()->isVisible(); }));
  }
  QLineEdit* elevation() const {
    return dynamic_cast<QLineEdit*>(findFieldControl(detail()->viewModel().form(), "minElevation"));
  }
  DbcFormView* view() const { return dynamic_cast<DbcFormView*>(detail()->tabPage()); }
  // 最低海拔 typed over as a user types.
  void type(const QString& text) {
    QLineEdit* field = elevation();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    ASSERT_EQ(field->text(), text);
  }
  void click(const QString& name) { shell_->click(name == kCancel ? view()->cancelButton() : shell_->shown(name)); }

  std::unique_ptr<ShellHarness> shell_;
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
      shell_->click(view()->saveButton());
      ASSERT_TRUE(pumpUntil([&] {
        return stored ? ZelkToaster::visibleMessages(shell_->window.get()).contains(QStringLiteral("区域数据已保存"))
                      : shell_->window->findChild<RefusedFieldMark*>() != nullptr;
      }));
      ASSERT_TRUE(pumpUntil([&] { return !detail()->viewModel().busy.value() && elevation(); }));
    }
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("0.5")));
    const auto trail = test::trail(*shell_->facade);

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    shell_->saveShot(QStringLiteral("area-leave-") + w.button);
    ASSERT_NO_FATAL_FAILURE(shell_->answer(false));
    EXPECT_EQ(shell_->top(), RouteName::AreaTableDetailRoute);
    EXPECT_EQ(test::trail(*shell_->facade), trail);
    EXPECT_EQ(elevation()->text(), QStringLiteral("0.5"));

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    ASSERT_NO_FATAL_FAILURE(shell_->answer(true));
    EXPECT_TRUE(pumpUntil([&] { return shell_->top() == w.arrives; })) << int(shell_->top().value_or(RouteName::BootstrapRoute));
    EXPECT_EQ(cell("dbc_area_table", 3, "MinElevation"), stored ? "0.25" : "0");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace zelk::test
