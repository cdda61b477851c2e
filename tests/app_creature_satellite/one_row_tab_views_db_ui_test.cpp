// The addon and on-kill reputation tabs driven through their widgets,
// offscreen, against a scratch copy of the fixture: the tab links itself when
// shown, fills its form, and "保存" writes the row and shows its toast; a value
// that fits no choice shows as its number; a refused save shows its text on the tab's line alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "page/creature/creature_on_kill_reputation_view.hpp"
#include "page/creature/creature_template_addon_view.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/children_of_class.hpp"
#include "support/editor_config.hpp"
#include "support/qt_wait.hpp"
#include "support/test_database.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/zelk_header.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Operates two one-row creature tabs through their real widgets and a real connection. A test
// creates the view, shows it, waits until its view model has loaded, changes the controls and
// clicks the save button. Loading and saving finish only while the event loop runs, so each result
// is awaited by pumping events before the table is queried. The window, the event bus and the
// scratch database live in the fixture and are new for each test.
class OneRowTabViewsUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>(
        std::vector<std::string>{"creature_template_addon", "creature_onkill_reputation"});
    ServiceLocator::instance().registerSingleton(std::make_shared<LocaleQuerySettings>());
    ServiceLocator::instance().registerSingleton(bus_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
    // A child widget only becomes visible once its parent is, so the window has to be shown before
    // the views are.
    window_.resize(1200, 800);
    window_.show();
  }
  // Runs before the members are destroyed: the connection is closed while the scratch database
  // still exists.
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  // Pumps events until the text is among the visible toasts; if it does not appear in time, the
  // result is false.
  bool toastShown(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(&window_).contains(text); });
  }

  std::unique_ptr<test::ScratchDatabase> scratch_;
  std::shared_ptr<EventBus> bus_ = std::make_shared<EventBus>();
  // Declared last and so destroyed first, while the bus and the scratch database are still there.
  QWidget window_;
};

TEST_F(OneRowTabViewsUiTest, TheAddonTabShowsTheDefaultRowAndSavesIt) {
  auto* view = new CreatureTemplateAddonView(
      1, &window_,
      std::make_unique<CreatureTemplateAddonLinkedDetailViewModel>(std::make_shared<CreatureTemplateAddonRepository>(),
                                                                   bus_));
  view->show();
  auto& vm = view->viewModel();
  // Waits for the record and not for a stored key, because the form may be showing defaults for an
  // entry without a row.
  ASSERT_TRUE(pumpUntil([&] { return vm.record.value().has_value(); }));
  auto* entry = view->builtForm().controlAs<QLineEdit>("entry");
  auto* auras = view->builtForm().controlAs<QLineEdit>("auras");
  auto* visibility = view->builtForm().controlAs<QComboBox>("visibilityDistanceType");
  // Stops here if a field has no control of the expected class, since the lines below use the
  // pointers.
  ASSERT_TRUE(entry && auras && visibility);
  EXPECT_EQ(entry->text(), QStringLiteral("1"));
  EXPECT_EQ(visibility->currentText(), QStringLiteral("正常"));
  EXPECT_EQ(auras->placeholderText(), QStringLiteral("以空格分隔的法术 ID"));

  auras->setText(QStringLiteral("7942"));
  visibility->setCurrentIndex(5);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
  // sends the signal itself.
  emit visibility->activated(5);
  view->buttons()->saveButton()->click();
  // The toast marks the end of the save; a query sent straight after the click could still find
  // the old state.
  ASSERT_TRUE(toastShown(QStringLiteral("模板补充数据已保存")));
  EXPECT_EQ(scalar("SELECT CONCAT(auras, '|', visibilityDistanceType) FROM " + table("creature_template_addon") +
                   " WHERE entry = 1"),
            "7942|5");

  // Onto an entry that has a row: refused, the key's field named on the tab's line, and no toast says it again.
  entry->setText(QStringLiteral("3"));
  // The first save left the form on entry 1, so this click tries to move that row onto entry 3.
  view->buttons()->saveButton()->click();
  const QString refused = QStringLiteral("相同主键的记录已存在：「编号」已被占用，请换一个值后重试");
  ASSERT_TRUE(pumpUntil([&] {
    // The view may hold several error lines, so the one wanted is found by its text and must not
    // be hidden.
    for (ZelkInlineError* line : test::childrenOfClass<ZelkInlineError>(view)) {
      if (line->message() == refused && !line->isHidden()) return true;
    }
    return false;
  }));
  // Handles events still queued first, so that a late toast would be seen before its absence is
  // checked.
  ASSERT_TRUE(test::drainQueue());
  EXPECT_FALSE(ZelkToaster::visibleMessages(&window_).contains(refused))
      << ZelkToaster::visibleMessages(&window_).join('\n').toStdString();
  // Both rows remain: the refused save neither moved entry 1 nor replaced entry 3.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("creature_template_addon") + " WHERE entry IN (1, 3)"), "2");
}

TEST_F(OneRowTabViewsUiTest, TheReputationTabShowsAnOddAwardFlagAsItsNumber) {
  // Written before the view exists, so its first load already finds the flag 2.
  scratch_->admin().exec("UPDATE " + table("creature_onkill_reputation") + " SET IsTeamAward1 = 2 WHERE creature_id = 737");
  auto* view = new CreatureOnKillReputationView(
      737, &window_,
      std::make_unique<CreatureOnKillReputationLinkedDetailViewModel>(
          std::make_shared<CreatureOnKillReputationRepository>(), bus_));
  view->show();
  auto& vm = view->viewModel();
  // Waits for the stored key here, which shows that the form was filled from an existing row.
  ASSERT_TRUE(pumpUntil([&] { return vm.storedKey.value().has_value(); }));
  EXPECT_EQ(view->builtForm().controlAs<QComboBox>("isTeamAward1")->currentText(), QStringLiteral("未知 (2)"));
  EXPECT_EQ(view->builtForm().controlAs<QComboBox>("maxStanding1")->currentText(), QStringLiteral("尊敬"));
  EXPECT_EQ(view->builtForm().controlAs<QLineEdit>("rewOnKillRepValue2")->text(), QStringLiteral("-25"));
  view->buttons()->saveButton()->click();
  ASSERT_TRUE(toastShown(QStringLiteral("击杀声望数据已保存")));
  // The untouched form must write 2 back, not the value of one of the regular choices.
  EXPECT_EQ(scalar("SELECT IsTeamAward1 FROM " + table("creature_onkill_reputation") + " WHERE creature_id = 737"), "2");
}

}  // namespace
