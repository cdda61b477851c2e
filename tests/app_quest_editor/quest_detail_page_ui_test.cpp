// The quest detail page offscreen against the server: a stored quest opened
// with every tab keyed by its ID and each tab shown with its rows; a new quest
// whose satellite tabs and languages buttons stay disabled until the first
// save, which re-keys the tabs under the stored ID; the two description
// fields opening the translations of the columns the server pairs them with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <variant>
#include <string>

#include "app_quest_editor/quest_db.hpp"
#include "di/subsystem_registration.hpp"
#include "page/quest/quest_relation_views.hpp"
#include "page/quest/quest_satellite_views.hpp"
#include "page/quest/quest_template_detail_page.hpp"
#include "page/quest/quest_template_view.hpp"
#include "support/qt_wait.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_text_area.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Drives one quest detail page offscreen and checks it against the scratch tables through direct
// SQL. The fixture registers the quest repositories and then the view models, after the base
// set-up has registered the bus and connected the editor. A test prepares its rows first, since
// open() builds the page and waits until its record is loaded. select() then switches to a tab and
// waits for the switch to end, after which the test reads that tab's widgets and view model. The
// page is shared by the helpers, so open() has to come before them.
class QuestDetailPageUiTest : public test::QuestDbTest {
 protected:
  void SetUp() override {
    QuestDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerQuestServices(locator, di::Group::Repositories);
    registerQuestServices(locator, di::Group::InteractionViewModels);
  }
  void TearDown() override {
    // The page goes first, while the connection and the scratch database still exist. Left to the
    // fixture's destructor, it would outlive both, because that runs after TearDown().
    page.reset();
    QuestDbTest::TearDown();
  }
  void open(std::optional<std::int64_t> id) {
    page = std::make_unique<QuestTemplateDetailPage>(id);
    page->resize(1400, 900);
    page->show();
    // Both conditions are needed: loading can be false while no record is there. A failed ASSERT
    // here returns from open() only, not from the calling test.
    ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().loading.value() && page->viewModel().record.value(); }));
  }
  void select(int index) {
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
  }
  // Null when tab 0 has no page or one of another type, so callers check it before use or poll for
  // it. It is looked up afresh on each call and no pointer is kept.
  QuestTemplateView* form() const { return dynamic_cast<QuestTemplateView*>(page->tabPage(0)); }
  ZelkLocalePicker* localeOf(const char* field) const { return form()->form().controlAs<ZelkLocalePicker>(field); }
  int disabledTabs() const { return int(page->disabledTabs().size()); }
  // A control is either the line edit itself or a widget that contains one; null means that
  // neither was found.
  QLineEdit* input(const char* field) const {
    QWidget* w = form()->form().control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }

  std::unique_ptr<QuestTemplateDetailPage> page;
};

TEST_F(QuestDetailPageUiTest, AStoredQuestShowsEveryTabUnderItsId) {
  // Written before open(), because the page reads the addon row from the database when it loads.
  exec("UPDATE " + table("quest_template_addon") + " SET BreadcrumbForQuestId = 413 WHERE ID = 13");
  open(13);
  // The order is the tab order, which the indexes in these tests rely on: 1 is the addon, 3 the
  // reward, 4 the creature starters and 7 the game object enders.
  const char* keys[] = {"main-13",           "addon-13",         "request-13",          "reward-13",
                        "creature-start-13", "creature-end-13", "gameobject-start-13", "gameobject-end-13"};
  for (int i = 0; i < QuestTemplateDetailPage::kTabCount; ++i) EXPECT_EQ(page->pageKey(i).toStdString(), keys[i]);
  EXPECT_EQ(disabledTabs(), 0);

  select(0);
  ASSERT_NE(form(), nullptr);
  ASSERT_NE(input("id"), nullptr);
  EXPECT_EQ(input("id")->text(), QStringLiteral("13"));
  // Each tab is visited once, as the checks below fetch the pages of tabs 4 to 7 and 1 after tab 7
  // was the last one selected.
  for (int i = 1; i < QuestTemplateDetailPage::kTabCount; ++i) {
    select(i);
    ASSERT_NE(page->tabPage(i), nullptr) << i;
  }
  auto* starters = dynamic_cast<CreatureQuestStarterView*>(page->tabPage(4));
  ASSERT_NE(starters, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return starters->viewModel().items.value().size() == 1; }));
  // The starter and ender tabs' "新增" carries its add icon.
  ASSERT_TRUE(ZelkIcons::available());
  for (int i = 4; i < 8; ++i) {
    auto* tab = dynamic_cast<LinkedTabViewBase*>(page->tabPage(i));
    ASSERT_NE(tab, nullptr) << i;
    EXPECT_FALSE(tab->createButton()->icon().isNull()) << i;
  }
  auto* addon = dynamic_cast<QuestTemplateAddonView*>(page->tabPage(1));
  ASSERT_NE(addon, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return addon->viewModel().record.value().has_value(); }));
  EXPECT_EQ(addon->viewModel().idController().collect(), 13);
  // The breadcrumb quest sits in the quest chain section behind the exclusive group.
  QWidget* breadcrumb = addon->builtForm().control("breadcrumbForQuestId");
  ASSERT_NE(breadcrumb, nullptr);
  // The quest picker is itself the line that shows the ID.
  auto* quest = qobject_cast<QLineEdit*>(breadcrumb);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->text(), QStringLiteral("413"));
  EXPECT_EQ(quest->placeholderText(), QStringLiteral("BreadcrumbForQuestId"));
}

TEST_F(QuestDetailPageUiTest, AQuestIdAboveTheIntRangeLinksItsTabs) {
  // Above the signed 32-bit maximum of 2147483647 but within the unsigned range, which ends at
  // 4294967295.
  constexpr std::int64_t kBig = 3'000'000'000;
  const std::string big = std::to_string(kBig);
  // Clones quest 13 under the new ID without naming the columns: copy the row, change its ID,
  // insert it back. A temporary table is visible only to its own session, so these statements have
  // to share one connection.
  exec("CREATE TEMPORARY TABLE " + table("big_quest") + " AS SELECT * FROM " + table("quest_template") + " WHERE ID = 13");
  exec("UPDATE " + table("big_quest") + " SET ID = " + big);
  exec("INSERT INTO " + table("quest_template") + " SELECT * FROM " + table("big_quest"));
  // Keeps the creature ids of quest 13's starter rows and replaces the quest with the big ID, so
  // the new quest has the same starters.
  exec("INSERT INTO " + table("creature_queststarter") + " SELECT id, " + big + " FROM " +
       table("creature_queststarter") + " WHERE quest = 13");
  open(kBig);
  EXPECT_EQ(page->pageKey(4).toStdString(), "creature-start-" + big);
  select(4);
  auto* starters = dynamic_cast<CreatureQuestStarterView*>(page->tabPage(4));
  ASSERT_NE(starters, nullptr);
  // Cut to 32 bits, the key would read -1294967296 and match no starter row.
  EXPECT_EQ(starters->parentKey(), kBig);
  ASSERT_TRUE(pumpUntil([&] { return starters->viewModel().items.value().size() == 1; }));
  EXPECT_EQ(starters->viewModel().items.value().front().quest, kBig);
}

TEST_F(QuestDetailPageUiTest, ANewQuestUnlocksItsTabsWithTheFirstSave) {
  open(std::nullopt);
  // Has to be read before the save, since afterwards the maximum already includes the new quest.
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  EXPECT_EQ(page->pageKey(0).toStdString(), "main-null");
  EXPECT_EQ(page->pageKey(1).toStdString(), "addon-0");
  // All eight tabs except the main one.
  EXPECT_EQ(disabledTabs(), 7);
  select(0);
  ASSERT_NE(form(), nullptr);
  EXPECT_FALSE(localeOf("logTitle")->button()->isEnabled());

  form()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return page->viewModel().storedKey.value().has_value(); }));
  // The message is polled for separately, because the stored key may be set before the toast is
  // visible.
  EXPECT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("模板数据已保存")); }));
  EXPECT_EQ(page->pageKey(0).toStdString(), "main-" + next);
  EXPECT_EQ(page->pageKey(7).toStdString(), "gameobject-end-" + next);
  EXPECT_EQ(disabledTabs(), 0);
  // The main tab's key has changed from main-null to the stored ID, so its page is awaited and
  // fetched again.
  ASSERT_TRUE(pumpUntil([&] { return form() != nullptr; }));
  EXPECT_TRUE(localeOf("logTitle")->button()->isEnabled());

  // The reward tab's text opens the translations of the stored quest's ID, before its row is stored too.
  select(3);
  auto* reward = dynamic_cast<QuestOfferRewardView*>(page->tabPage(3));
  ASSERT_NE(reward, nullptr);
  auto* text = reward->builtForm().controlAs<ZelkLocaleTextArea>("rewardText");
  ASSERT_NE(text, nullptr);
  // The load has to be over before the next check, or the stored key would be empty merely because
  // nothing had been read yet.
  ASSERT_TRUE(pumpUntil([&] { return reward->viewModel().record.value().has_value() && !reward->viewModel().loading.value(); }));
  EXPECT_FALSE(reward->viewModel().storedKey.value().has_value());
  EXPECT_TRUE(text->button()->isEnabled());
  reward->buttons()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return reward->viewModel().storedKey.value().has_value(); }));
  EXPECT_TRUE(text->button()->isEnabled());
}

TEST_F(QuestDetailPageUiTest, TheDescriptionsEditTheTranslationsTheServerPairsThemWith) {
  // LogDescription is translated in Objectives, QuestDescription in Details.
  std::map<std::string, QString> localeKeyOf;
  for (const auto& section : questTemplateSections()) {
    for (const auto& row : section.rows) {
      for (const auto& field : row) {
        // The second key names the translated column that the field's editor works on. std::get
        // throws if a field carries another kind of delegate, which fails the test.
        if (field.locale) localeKeyOf[field.field] = std::get<DatabaseLocaleEditorDelegate>(*field.locale).keys.at(1);
      }
    }
  }
  // The size is checked before the lookups, because operator[] on a map adds an empty entry for a
  // name it lacks.
  ASSERT_EQ(localeKeyOf.size(), 9u);
  EXPECT_EQ(localeKeyOf["logDescription"], QStringLiteral("objectives"));
  EXPECT_EQ(localeKeyOf["questDescription"], QStringLiteral("details"));
  EXPECT_EQ(localeKeyOf["logTitle"], QStringLiteral("title"));
  EXPECT_EQ(localeKeyOf["areaDescription"], QStringLiteral("endText"));

  const auto rows = QuestLocalePickerDelegates::questTemplateObjectives().loadRows(1);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.front().values().value(QStringLiteral("locale")), QStringLiteral("deDE"));
  EXPECT_EQ(rows.front().values().value(QStringLiteral("objectives")).toStdString(),
            scalar("SELECT Objectives FROM " + table("quest_template_locale") + " WHERE ID = 1 AND locale = 'deDE'"));
}

}  // namespace
