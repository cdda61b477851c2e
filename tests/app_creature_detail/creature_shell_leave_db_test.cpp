// Leaving a changed creature through the shell, offscreen against the server:
// the real detail page inside the real window, typed into on its main tab or
// on its one-to-one addon tab (shown, or hidden behind the main tab again),
// then left through the left bar, the breadcrumb or a tab's own 取消, each
// clicked through the window. Every way out asks "放弃未保存的修改？";
// "继续编辑" keeps the page, the text and the trail, "放弃" goes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "app_creature_detail/creature_detail_db.hpp"
#include "page/creature/creature_template_addon_view.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "support/qt_wait.hpp"
#include "support/shell_harness.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk::test {
namespace {

// Names the shown tab's own 取消 among the shell's buttons.
const QString kCancel = QStringLiteral("cancelButton");
constexpr int kMainTab = 0;
constexpr int kAddonTab = 1;

class CreatureShellLeaveTest : public CreatureDetailDbTest {
 protected:
  void SetUp() override {
    CreatureDetailDbTest::SetUp();
    scratch_->copyWorldTable("creature_template_addon");
    // The pages around the detail page need services of their own: drawn plainly.
    shell_ = std::make_unique<ShellHarness>(
        std::vector<FeaturePtr>{feature(1, "生物", "creatureTemplate", true), feature(2, "任务", "questTemplate", true)},
        std::vector<RouteName>{RouteName::DashboardRoute, RouteName::MoreRoute, RouteName::CreatureTemplateListRoute,
                               RouteName::QuestTemplateListRoute});
  }
  void TearDown() override {
    shell_.reset();
    CreatureDetailDbTest::TearDown();
  }

  CreatureTemplateDetailPage* detail() const {
    return dynamic_cast<CreatureTemplateDetailPage*>(shell_->stack()->topPage());
  }
  void openDetail() {
    shell_->facade->navigateToMenu(RouterMenu::creatureTemplate);
    shell_->facade->navigateToDetail(
        RouterMenu::creatureTemplate,
        Route::detail(RouteName::CreatureTemplateDetailRoute, QVariant::fromValue<qint64>(3)));
    ASSERT_TRUE(pumpUntil([&] { return detail() && detail()->viewModel().record.value().has_value(); }));
  }
  void choose(int index) {
    ASSERT_TRUE(pumpUntil([&] { return !detail()->tabs()->switching(); }));
    detail()->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return detail()->tabs()->index() == index && !detail()->tabs()->switching(); }));
  }
  // The control of a field of the main form or of the addon's.
  QLineEdit* field(int tab, const char* name) const {
    if (tab == kMainTab) return dynamic_cast<QLineEdit*>(findFieldControl(detail()->viewModel().form(), name));
    auto* addon = dynamic_cast<CreatureTemplateAddonView*>(detail()->tabPage(kAddonTab));
    return addon ? dynamic_cast<QLineEdit*>(findFieldControl(addon->viewModel().form(), name)) : nullptr;
  }
  bool loaded(int tab) const {
    if (tab == kMainTab) return detail()->viewModel().record.value().has_value();
    auto* addon = dynamic_cast<CreatureTemplateAddonView*>(detail()->tabPage(kAddonTab));
    return addon && !addon->viewModel().loading.value() && addon->viewModel().record.value().has_value();
  }
  // The 取消 of the tab shown. The form's buttons show in a later turn than
  // its fields (the page is built in steps), so it is waited for.
  QAbstractButton* cancel() const {
    QAbstractButton* shown = nullptr;
    pumpUntil([&] {
      QWidget* tab = detail()->tabPage(detail()->tabs()->index());
      for (auto* b : tab ? tab->findChildren<QPushButton*>() : QList<QPushButton*>()) {
        if (b->isVisible() && b->text() == QStringLiteral("取消")) shown = b;
      }
      return shown != nullptr;
    });
    return shown;
  }
  void click(const QString& name) { shell_->click(name == kCancel ? cancel() : shell_->shown(name)); }

  std::unique_ptr<ShellHarness> shell_;
};

TEST_F(CreatureShellLeaveTest, EveryWayOutOfAChangedTabAsksAndGoesOnlyOnDiscard) {
  const QString ownTile = QStringLiteral("tile_creatureTemplate");
  const struct {
    const char* way;
    int typedOn;
    const char* field;
    int shownWhenLeaving;
    QString button;
    RouteName arrives;  // the page shown after "放弃"
  } ways[] = {
      {"the main tab, the 生物 tile of its own section", kMainTab, "name", kMainTab, ownTile,
       RouteName::CreatureTemplateListRoute},
      {"the main tab, the 任务 tile", kMainTab, "name", kMainTab, QStringLiteral("tile_questTemplate"),
       RouteName::QuestTemplateListRoute},
      {"the main tab, the list's breadcrumb", kMainTab, "name", kMainTab, QStringLiteral("crumb_1"),
       RouteName::CreatureTemplateListRoute},
      {"the main tab, its 取消", kMainTab, "name", kMainTab, kCancel, RouteName::CreatureTemplateListRoute},
      {"the addon tab, the 生物 tile", kAddonTab, "bytes1", kAddonTab, ownTile, RouteName::CreatureTemplateListRoute},
      {"the addon tab, the dashboard's breadcrumb", kAddonTab, "bytes1", kAddonTab, QStringLiteral("crumb_0"),
       RouteName::DashboardRoute},
      {"the addon tab, its 取消", kAddonTab, "bytes1", kAddonTab, kCancel, RouteName::CreatureTemplateListRoute},
      {"the addon tab behind the main tab, the list's breadcrumb", kAddonTab, "bytes1", kMainTab,
       QStringLiteral("crumb_1"), RouteName::CreatureTemplateListRoute},
      {"the addon tab behind the main tab, the 工作台 tile", kAddonTab, "bytes1", kMainTab,
       QStringLiteral("tile_dashboard"), RouteName::DashboardRoute},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    ASSERT_NO_FATAL_FAILURE(openDetail());
    ASSERT_NO_FATAL_FAILURE(choose(w.typedOn));
    // Typed once the tab shows its row (the stored one, or a new one's defaults).
    ASSERT_TRUE(pumpUntil([&] { return loaded(w.typedOn) && field(w.typedOn, w.field) && field(w.typedOn, w.field)->isVisible(); }));
    QLineEdit* edit = field(w.typedOn, w.field);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("7"));
    const QString typed = edit->text();
    ASSERT_NO_FATAL_FAILURE(choose(w.shownWhenLeaving));
    const auto trail = test::trail(*shell_->facade);

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    shell_->saveShot(QStringLiteral("creature-leave-%1-%2").arg(w.typedOn).arg(w.button));
    ASSERT_NO_FATAL_FAILURE(shell_->answer(false));
    EXPECT_EQ(shell_->top(), RouteName::CreatureTemplateDetailRoute);
    EXPECT_EQ(test::trail(*shell_->facade), trail);
    EXPECT_EQ(edit->text(), typed);

    ASSERT_NO_FATAL_FAILURE(click(w.button));
    ASSERT_NO_FATAL_FAILURE(shell_->answer(true));
    EXPECT_TRUE(pumpUntil([&] { return shell_->top() == w.arrives; }))
        << int(shell_->top().value_or(RouteName::BootstrapRoute));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace zelk::test
