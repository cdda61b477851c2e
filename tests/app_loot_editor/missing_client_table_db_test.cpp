// A DBC import that left out ItemDisplayInfo, against the server: a zelk
// schema without dbc_item_display_info, and a creature's loot, equipment and
// quest-item tabs still list their rows (without icons) with one note naming
// the table; once the table is there the note goes. The item list reads the
// and picks the same way; a missing world table still fails as before. A DBC
// editor or picker whose own table was never imported says so in Chinese and
// offers no write.
#include <gtest/gtest.h>

#include <QApplication>

#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app_core/zelk_schema_guard.hpp"
#include "app_loot_editor/loot_editor_test_support.hpp"
#include "constant/page_size.hpp"
#include "di/registration.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "page/creature/creature_equip_template_view.hpp"
#include "page/creature/creature_quest_item_view.hpp"
#include "page/dbc_achievement/talent_pages.hpp"
#include "page/dbc_item/gem_property_pages.hpp"
#include "page/dbc_stat/quest_faction_reward_pages.hpp"
#include "page/spell/spell_list_page.hpp"
#include "page/item/item_template_list_page.hpp"
#include "page/loot/loot_template_views.hpp"
#include "repository/item/item_template_repository.hpp"
#include "repository/missing_client_tables.hpp"
#include "repository/reference_world/skill_line_repository.hpp"
#include "router/router_facade.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_inline_notice.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

// Expected where only the icons depend on the missing table: the rows are still listed and the
// note speaks of icons. A page or picker whose own table is missing has a different sentence,
// which asks for the import first.
const QString kNote = QStringLiteral("缺少客户端数据表 ItemDisplayInfo，请导入 DBC 后显示图标");
// show() passes this to each view as its link, but the SQL in the tests spells out 40, so both
// have to change together.
constexpr int kCreature = 40;

// Each test starts from a zelk schema that has no tables and a world database with the five tables
// opened in SetUp. show() puts one view into a window, and createDisplayTable() later plays the
// part of the import, so a test can watch the same view before and after it.
class MissingClientTableDbTest : public test::WorldDbTest {
 protected:
  // The application object comes first, as Qt allows no widget without one. The guard comes before
  // CREATE DATABASE, which has no IF NOT EXISTS and would fail on a zelk schema that is still
  // there.
  void SetUp() override {
    test::ensureLootApplication();
    // The client schema as an import without ItemDisplayInfo.dbc leaves it.
    guard_ = std::make_unique<test::ZelkSchemaGuard>();
    guard_->admin().exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    // item_template and its locale table are opened along with the three tab tables because the
    // tabs show item names and not just numbers.
    open({"creature_loot_template", "creature_equip_template", "creature_questitem", "item_template",
          "item_template_locale"});
    // Creature 40's rows point at items this fixture has (25 破损的短剑, 17 马丁之怒).
    admin().exec("UPDATE " + table("creature_loot_template") + " SET Item = 25 WHERE Entry = 40 AND Item = 159");
    admin().exec("UPDATE " + table("creature_equip_template") + " SET ItemID1 = 25 WHERE CreatureID = 40");
    // Only the row with Idx 0 is changed. The next one keeps item 772, which the quest item test
    // expects to see as a bare number.
    admin().exec("UPDATE " + table("creature_questitem") + " SET ItemId = 17 WHERE CreatureEntry = 40 AND Idx = 0");
    auto& locator = ServiceLocator::instance();
    // CreatureLootTemplateView is shown without a view model argument, so what it needs has to be
    // in the locator before show() is called. The equipment and quest item views are handed their
    // view models directly.
    locator.registerSingleton(bus_);
    locator.registerSingleton(std::make_shared<CreatureLootTemplateRepository>());
    di::factory<CreatureLootTemplateLinkedListViewModel>(locator);
  }
  // The window goes first, because its views still use the database and the registered services.
  // The locator is emptied before the next test registers its own objects, and the guard is
  // released last, after everything that could still read the zelk schema.
  void TearDown() override {
    window_.reset();
    WorldDbTest::TearDown();
    ServiceLocator::instance().reset();
    scratch_.reset();
    guard_.reset();
  }

  // The window owns the view through Qt's parent link, so the returned pointer is not to be
  // deleted and is valid until window_ is reset or show() runs again. Further arguments go to the
  // view's constructor after the creature and the parent.
  template <class View, class... Args>
  View* show(Args&&... args) {
    window_ = std::make_unique<QWidget>();
    window_->resize(1200, 800);
    auto* view = new View(kCreature, window_.get(), std::forward<Args>(args)...);
    view->resize(1200, 800);
    // Dialogs are opened relative to this window, so it is set anew whenever window_ is replaced.
    DialogUtil::instance().setRootWindow(window_.get());
    window_->show();
    return view;
  }
  // The table gets just an id and an icon column. Id 1542 is the display id through which item 25
  // gets the icon INV_Sword_04 in the tests below.
  void createDisplayTable() {
    guard_->admin().exec("CREATE TABLE zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, InventoryIcon0 TEXT)");
    guard_->admin().exec("INSERT INTO zelk.dbc_item_display_info VALUES (1542, 'INV_Sword_04'), (7016, 'INV_Mace_01')");
  }

  std::unique_ptr<test::ZelkSchemaGuard> guard_;
  std::shared_ptr<EventBus> bus_ = std::make_shared<EventBus>();
  std::unique_ptr<QWidget> window_;
};

// What one tab shows: its rows (the count of the table), no error, and the note.
template <class View>
void expectListedWithNote(View* view, const std::string& rows, const std::optional<QString>& note) {
  auto* table = view->table();
  // The view loads while the event loop runs, so the row count is awaited and not read at once. On
  // a timeout the message prints the count and the error shown, which tells a slow read from a
  // failed one.
  ASSERT_TRUE(pumpUntil([&] { return std::to_string(table->rows().size()) == rows; }))
      << table->rows().size() << " rows, error: "
      << view->inlineError()->message().value_or(QStringLiteral("none")).toStdString();
  EXPECT_EQ(view->inlineError()->message(), std::nullopt);
  // The note is awaited separately from the rows. Comparing optionals covers both cases:
  // std::nullopt waits until an earlier note is gone.
  ASSERT_TRUE(pumpUntil([&] { return view->notice()->message() == note; }))
      << view->notice()->message().value_or(QStringLiteral("none")).toStdString();
  // The line is visible exactly when there is a note, so an empty notice takes no part in the
  // layout.
  EXPECT_EQ(view->notice()->isVisible(), note.has_value());
}

// A missing icon table must cost the icons and nothing else: the rows, their names and the absence
// of an error are checked before the table is created, and the icons after it.
TEST_F(MissingClientTableDbTest, TheLootTabListsItsRowsWithoutIconsAndNamesTheTable) {
  auto* view = show<CreatureLootTemplateView>();
  expectListedWithNote(view, count("creature_loot_template", "Entry = 40"), kNote);
  // The name is checked only on rows with item 25. The flag makes the test fail if the loop met no
  // such row, where it would otherwise pass without checking a name.
  bool named = false;
  for (int row = 0; row < view->table()->dataRowCount(); ++row) {
    const auto& brief = view->table()->rows()[std::size_t(row)];
    EXPECT_EQ(brief.itemIcon, "");
    if (brief.item != 25) continue;
    named = true;
    EXPECT_EQ(view->table()->cellAt(row, 1).text, "破损的短剑");
  }
  EXPECT_TRUE(named);

  // The import brings the table: the next read has the icons and no note.
  createDisplayTable();
  // Nothing in the view watches the schema, so the new table counts only from the next read, which
  // is asked for here.
  view->viewModel().refresh();
  // The row count is the same before and after the refresh, so the old rows already meet the first
  // wait. It is the wait for the note to vanish that holds the test until the new read is in; the
  // icons are looked at after that.
  expectListedWithNote(view, count("creature_loot_template", "Entry = 40"), std::nullopt);
  for (const auto& brief : view->table()->rows()) {
    if (brief.item == 25) { EXPECT_EQ(brief.itemIcon, "INV_Sword_04"); }
  }
}

TEST_F(MissingClientTableDbTest, TheEquipmentTabListsItsSetsWithoutIconsAndNamesTheTable) {
  auto repository = std::make_shared<CreatureEquipTemplateRepository>();
  auto* view = show<CreatureEquipTemplateView>(
      std::make_unique<CreatureEquipTemplateLinkedListViewModel>(repository, bus_));
  expectListedWithNote(view, count("creature_equip_template", "CreatureID = 40"), kNote);
  // This tab shows number and name in one cell, while the loot tab has a cell with the name alone.
  EXPECT_EQ(view->table()->cellAt(0, 1).text, "25 破损的短剑");
  EXPECT_EQ(view->table()->rows().front().icon1, "");
  // An item the world lacks shows its id; an empty slot stays empty.
  ASSERT_EQ(count("item_template", "entry = 1909"), "0");
  // Slot 1 keeps item 25, slot 2 gets a number without an item and slot 3 gets 0, so one row holds
  // a known, an unknown and an empty slot.
  admin().exec("UPDATE " + table("creature_equip_template") + " SET ItemID2 = 1909, ItemID3 = 0 WHERE CreatureID = 40");
  view->viewModel().refresh();
  // The number of rows does not change here, so the wait is on the cell that does. Once it shows
  // 1909 the new read has arrived, and the empty third slot can be checked at once.
  ASSERT_TRUE(pumpUntil([&] { return view->table()->cellAt(0, 2).text == "1909"; }))
      << view->table()->cellAt(0, 2).text.toStdString();
  EXPECT_EQ(view->table()->cellAt(0, 3).text, "");

  createDisplayTable();
  view->viewModel().refresh();
  expectListedWithNote(view, count("creature_equip_template", "CreatureID = 40"), std::nullopt);
  EXPECT_EQ(view->table()->rows().front().icon1, "INV_Sword_04");
}

TEST_F(MissingClientTableDbTest, TheQuestItemTabListsItsItemsWithoutIconsAndNamesTheTable) {
  auto repository = std::make_shared<CreatureQuestItemRepository>();
  auto* view =
      show<CreatureQuestItemView>(std::make_unique<CreatureQuestItemLinkedListViewModel>(repository, bus_));
  expectListedWithNote(view, count("creature_questitem", "CreatureEntry = 40"), kNote);
  // The first row was pointed at item 17 in SetUp and gets its name; the second still has 772, for
  // which no name is found, and shows the number.
  EXPECT_EQ(view->table()->cellAt(0, 1).text, "17 马丁之怒");
  EXPECT_EQ(view->table()->cellAt(1, 1).text, "772");
}

TEST_F(MissingClientTableDbTest, AMissingWorldTableStillFailsWithoutANote) {
  // Dropped before the view exists, so its very first read meets the missing table.
  admin().exec("DROP TABLE " + table("creature_questitem"));
  auto repository = std::make_shared<CreatureQuestItemRepository>();
  auto* view =
      show<CreatureQuestItemView>(std::make_unique<CreatureQuestItemLinkedListViewModel>(repository, bus_));
  ASSERT_TRUE(pumpUntil([&] { return view->inlineError()->message().has_value(); }));
  // The opposite of the client table case: a missing world table is reported as an error that
  // names it, with no note and no rows. Treating it like an absent client table would hide a
  // broken world database behind an empty list.
  EXPECT_TRUE(view->inlineError()->message()->contains("creature_questitem")) << view->inlineError()->message()->toStdString();
  EXPECT_EQ(view->notice()->message(), std::nullopt);
  EXPECT_TRUE(view->table()->rows().empty());
}

TEST_F(MissingClientTableDbTest, TheItemPickerListsTheItemsAndNamesTheTable) {
  // The picker's delegates are created without a repository, so it is put into the locator before
  // the dialog opens.
  ServiceLocator::instance().registerSingleton(std::make_shared<ItemTemplateRepository>());
  window_ = std::make_unique<QWidget>();
  window_->resize(1200, 800);
  DialogUtil::instance().setRootWindow(window_.get());
  window_->show();
  IntFieldController controller;
  auto* picker = new ZelkEntityPicker<BriefItemTemplateEntity>(controller, ZelkEntityPickerDelegates::itemTemplate(),
                                                               QStringLiteral("item"), false, window_.get());
  picker->show();
  picker->openDialog();
  // openDialog does not promise a dialog on return, so the widget is awaited before its pointer is
  // used.
  ASSERT_TRUE(pumpUntil([&] { return picker->openDialogWidget() != nullptr; }));
  auto* dialog = picker->openDialogWidget();
  // The total is counted over the whole table and is the sign that the read is done. If the query
  // failed because of the missing table, the total would never match and the message would show
  // the error.
  ASSERT_TRUE(pumpUntil([&] { return std::to_string(dialog->total()) == count("item_template"); }))
      << dialog->error().value_or(QStringLiteral("no error")).toStdString();
  EXPECT_EQ(dialog->error(), std::nullopt);
  EXPECT_EQ(dialog->clientTableNote(), kNote);
  // The dialog holds one page and not the whole table. With a page size of 50, a table of 30 items
  // gives 30 entries and one of 80 gives 50.
  EXPECT_EQ(dialog->items().size(), std::min<std::size_t>(kListPageSize, std::stoul(count("item_template"))));
  dialog->dismiss();
  // Closing is awaited too, so that TearDown does not destroy the window while a dialog is still
  // open on it.
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(window_.get()).isEmpty(); }));
}

// The same rule is checked at two levels: first through the page, where the missing table becomes
// a note, then on the repository, which reports the table through an output argument.
TEST_F(MissingClientTableDbTest, TheItemListReadsWithoutTheTableAndNotesIt) {
  ServiceLocator::instance().registerSingleton(std::make_shared<RouterFacade>());
  window_ = std::make_unique<QWidget>();
  window_->resize(1300, 860);
  DialogUtil::instance().setRootWindow(window_.get());
  window_->show();
  auto* page = new ItemTemplateListPage(
      std::make_unique<ItemTemplateListViewModel>(std::make_shared<ItemTemplateRepository>(), bus_), window_.get());
  page->resize(1300, 860);
  page->show();
  // The note appears once the read is done, so the rows and the missing error are checked after it
  // and need no wait of their own.
  ASSERT_TRUE(pumpUntil([&] { return page->noticeLine()->message() == kNote; }))
      << page->errorLine()->message().value_or(QStringLiteral("no error")).toStdString();
  EXPECT_TRUE(page->noticeLine()->isVisible());
  EXPECT_EQ(page->errorLine()->message(), std::nullopt);
  EXPECT_EQ(page->table()->rows().size(), std::min<std::size_t>(kListPageSize, std::stoul(count("item_template"))));

  ItemTemplateRepository repository;
  AbsentClientTables missing;
  // The caller passes an object in which the repository records client tables it had to do
  // without. The read then returns rows with empty icons instead of throwing.
  const auto rows = repository.getBriefItemTemplates(std::nullopt, 1, &missing);
  EXPECT_EQ(rows.size(), std::min<std::size_t>(kListPageSize, std::stoul(count("item_template"))));
  for (const auto& row : rows) EXPECT_EQ(row.inventoryIcon, "");
  // Counting takes the same object as listing, and both have to work without the table, or the
  // pager and the list would disagree. After both calls the object holds the one table, named with
  // its schema.
  EXPECT_EQ(std::to_string(repository.countItemTemplates(std::nullopt, &missing)), count("item_template"));
  EXPECT_EQ(missing, AbsentClientTables{"zelk.dbc_item_display_info"});

  // The server's own answer is what is read: a table of another schema is no client table.
  try {
    // The query names the absent table directly, with no fallback around it, so the server's error
    // comes through and missingClientTableOf can be tested on it. If nothing is thrown, FAIL ends
    // the test.
    ItemTemplateRepository().quib().select("select * from zelk.dbc_item_display_info");
    FAIL() << "the table is there";
  } catch (const std::exception& e) {
    EXPECT_EQ(missingClientTableOf(e), "zelk.dbc_item_display_info") << e.what();
  }
  try {
    // Without a schema name the table is looked up in the connection's current database, so the
    // same kind of server error must give no client table.
    ItemTemplateRepository().quib().select("select * from no_such_table");
    FAIL() << "the table is there";
  } catch (const std::exception& e) {
    EXPECT_EQ(missingClientTableOf(e), std::nullopt) << e.what();
  }
}

// A DBC editor's list before any import: the note in place of the server's
// error, no rows and no "新增", whatever the page's own rule for it.
struct AbsentEditorCase {
  // Becomes the last part of the test name, so it has to be unique among the cases and may hold
  // only letters and digits.
  const char* name;
  // A function and not a finished page: the parameters are created before any SetUp has run, when
  // there is neither an application nor a database for a page to use.
  std::function<ListPageBase*(QWidget*, std::shared_ptr<EventBus>)> make;
  QString note;
};

// Takes the empty zelk schema from the base fixture and leaves it empty, so whichever client table
// an editor is built on is absent.
class AbsentDbcEditorTest : public MissingClientTableDbTest,
                            public ::testing::WithParamInterface<AbsentEditorCase> {};

TEST_P(AbsentDbcEditorTest, ShowsTheNoteAndOffersNoWrite) {
  ServiceLocator::instance().registerSingleton(std::make_shared<RouterFacade>());
  window_ = std::make_unique<QWidget>();
  window_->resize(1300, 860);
  DialogUtil::instance().setRootWindow(window_.get());
  window_->show();
  // The window owns the page, as in show(), and deletes it in TearDown.
  ListPageBase* page = GetParam().make(window_.get(), bus_);
  page->resize(1300, 860);
  page->show();
  // Waiting for the note comes first because no rows and no error could also be the state of a
  // page that has not read anything yet. After the note they are the result of the read.
  ASSERT_TRUE(pumpUntil([&] { return page->noticeLine()->message() == GetParam().note; }))
      << page->noticeLine()->message().value_or(QStringLiteral("no note")).toStdString() << " / "
      << page->errorLine()->message().value_or(QStringLiteral("no error")).toStdString();
  EXPECT_TRUE(page->noticeLine()->isVisible());
  EXPECT_EQ(page->errorLine()->message(), std::nullopt);
  EXPECT_EQ(page->tableWidget()->dataRowCount(), 0);
  // With no table there is nothing to insert into, so adding must be off even for an editor that
  // would otherwise offer it on an empty list.
  EXPECT_FALSE(page->addButton()->isEnabled());
}

// Makes a builder for one combination of page, view model and repository. Each call creates a
// fresh repository and view model, so the cases share nothing, and the pages come back as
// ListPageBase so that one test body can drive them all.
template <class Page, class ViewModel, class Repository>
std::function<ListPageBase*(QWidget*, std::shared_ptr<EventBus>)> absentPage() {
  return [](QWidget* parent, std::shared_ptr<EventBus> bus) -> ListPageBase* {
    return new Page(std::make_unique<ViewModel>(std::make_shared<Repository>(), std::move(bus)), parent);
  };
}

// To add an editor, add a case here; the test body stays as it is. The last argument turns the
// name into the test's suffix, so a failure reads ShowsTheNoteAndOffersNoWrite/Talent and not a
// bare index.
INSTANTIATE_TEST_SUITE_P(
    DbcEditors, AbsentDbcEditorTest,
    ::testing::Values(
        AbsentEditorCase{"Spell", absentPage<SpellListPage, SpellListViewModel, SpellRepository>(),
                         QStringLiteral("缺少客户端数据表 Spell，请先导入 DBC")},
        AbsentEditorCase{"GemProperties",
                         absentPage<GemPropertyListPage, GemPropertyListViewModel, GemPropertyRepository>(),
                         QStringLiteral("缺少客户端数据表 GemProperties，请先导入 DBC")},
        AbsentEditorCase{"Talent", absentPage<TalentListPage, TalentListViewModel, TalentRepository>(),
                         QStringLiteral("缺少客户端数据表 Talent，请先导入 DBC")},
        // Its own rule offers "新增" while the fixed rows are not both there.
        AbsentEditorCase{"QuestFactionReward",
                         absentPage<QuestFactionRewardListPage, QuestFactionRewardListViewModel,
                                    QuestFactionRewardRepository>(),
                         QStringLiteral("缺少客户端数据表 QuestFactionReward，请先导入 DBC")}),
    [](const ::testing::TestParamInfo<AbsentEditorCase>& info) { return std::string(info.param.name); });

// A picker over a client table never imported: the note, no rows, no error;
// anything else that fails on the table reads the same sentence.
TEST_F(MissingClientTableDbTest, APickerOverAnAbsentClientTableShowsTheNote) {
  // As with the item picker, the repository has to be registered before the dialog asks for its
  // rows.
  ServiceLocator::instance().registerSingleton(std::make_shared<SkillLineRepository>());
  window_ = std::make_unique<QWidget>();
  window_->resize(1200, 800);
  DialogUtil::instance().setRootWindow(window_.get());
  window_->show();
  IntFieldController controller;
  auto* picker = new ZelkEntityPicker<BriefSkillLineEntity>(controller, ZelkEntityPickerDelegates::skillLine(),
                                                            QStringLiteral("skill"), false, window_.get());
  picker->show();
  picker->openDialog();
  ASSERT_TRUE(pumpUntil([&] { return picker->openDialogWidget() != nullptr; }));
  auto* dialog = picker->openDialogWidget();
  // Here the missing table is the source of the rows themselves, so the sentence asks for the
  // import and does not speak of icons, and the list is expected to be empty.
  const QString note = QStringLiteral("缺少客户端数据表 SkillLine，请先导入 DBC");
  // Awaited before the empty list is checked, because a dialog that is still loading may have no
  // rows either.
  ASSERT_TRUE(pumpUntil([&] { return dialog->clientTableNote() == note; }))
      << dialog->error().value_or(QStringLiteral("no error")).toStdString();
  EXPECT_EQ(dialog->error(), std::nullopt);
  EXPECT_TRUE(dialog->items().empty());
  dialog->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(window_.get()).isEmpty(); }));

  try {
    // Reads the same absent table without the picker. The exception goes through zelkErrorMessage,
    // which must yield the very sentence of the dialog and not the server's own wording.
    ItemTemplateRepository().quib().select("select * from zelk.dbc_skill_line");
    FAIL() << "the table is there";
  } catch (const std::exception& e) {
    EXPECT_EQ(zelkErrorMessage(e), note.toStdString());
  }
}

}  // namespace
}  // namespace zelk
