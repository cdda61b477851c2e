// The nine loot tab view models against the server and the fixture, written once as a typed test:
// the rows of a loot id and the new-row form, create / edit / delete with their activity entries
// (each naming a row as the tab lists it),
// an unchanged save of every row that leaves the table as it was, refusals that change nothing,
// paging with the correction after a delete, and a loot id of 0 that edits nothing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "app_view_model/view_model_test_support.hpp"
#include "app_loot_editor/loot_editor_test_support.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"

namespace zelk {
namespace {

using test::settle;

// Typed fixture whose table name, key type and repository type come from the view model's
// TraitsType, so one test body serves tables with different keys. A test moves the view model
// through setLinkKey, create, edit, persist and destroy, waits for each with settle, which hands
// back the failure text or "" on success, and then compares what the view model shows with what
// plain SQL finds in the table. The recorder listens on the bus that the view model was given, so
// it sees the activity entries of the same run.
template <class VM>
class LootTabViewModelDbTest : public test::LootDbTest {
 protected:
  using Traits = typename VM::TraitsType;
  using Key = typename Traits::Key;
  using Repository = typename Traits::Repository;
  // One string does several jobs: the table to open and query, the lookup key in kTabs, the module
  // expected in activity entries and the table named in the duplicate key text.
  static constexpr const char* kTable = Traits::kModule;

  // The view model comes after openLoot, so the table is in place before anything can read through
  // it.
  void SetUp() override {
    openLoot(kTable);
    vm = std::make_unique<VM>(repository, bus);
  }

  // The fixture's loot id with the most rows.
  std::int64_t busiestLootId() {
    // Entry breaks a tie: if ids 7 and 9 both have five rows, 7 is returned. Repeated calls on an
    // unchanged table therefore agree.
    return std::stoll(scalar("SELECT Entry FROM " + table(kTable) + " GROUP BY Entry ORDER BY COUNT(*) DESC, Entry LIMIT 1"));
  }
  // The count comes back as text, which is why the tests compare it with "0" or with
  // std::to_string of a number.
  std::string rows(const std::string& where) { return count(kTable, where); }
  // The log name of a row without a comment: its tab's title as the page shows it, then its key
  // (a creature loot row also has Reference and GroupId in its key).
  static std::string keyName(std::int64_t entry, std::int64_t item) {
    // A table without an entry here makes at() throw, so a new type in LootTabViewModels needs a
    // line too. Entry 7 and item 25 give "击杀掉落 7/25/0/0" for the creature table and "偷窃掉落 7/25"
    // for pickpocketing. The fixed "/0/0" fits only rows whose Reference and GroupId are both 0,
    // as the new-row form leaves them.
    static const std::map<std::string, std::pair<std::string, std::string>> kTabs = {
        {"creature_loot_template", {"击杀掉落", "/0/0"}}, {"pickpocketing_loot_template", {"偷窃掉落", ""}},
        {"skinning_loot_template", {"剥皮掉落", ""}},     {"gameobject_loot_template", {"物品掉落", ""}},
        {"item_loot_template", {"物品掉落", ""}},         {"disenchant_loot_template", {"分解掉落", ""}},
        {"prospecting_loot_template", {"选矿掉落", ""}},  {"milling_loot_template", {"研磨掉落", ""}},
        {"spell_loot_template", {"技能掉落", ""}}};
    const auto& [title, rest] = kTabs.at(kTable);
    return title + " " + std::to_string(entry) + "/" + std::to_string(item) + rest;
  }
  // The server answers with one row, the table name and then the checksum, so column 1 is the
  // value. Equal texts before and after an action stand for unchanged table content, without
  // comparing the rows one by one.
  std::string checksum() { return admin().query("CHECKSUM TABLE " + table(kTable)).at(0).at(1).value_or("NULL"); }
  std::string errorText() const { return vm->error.value() ? vm->error.value()->toStdString() : "none"; }
  // Some tabs show the loot mode as formatted flags and others as a plain number; the trait
  // decides which text a test has to expect.
  QString lootModeText(qint64 mode) const {
    return Traits::kFlagLootMode ? FlagFieldController::formatFlagValue(mode) : QString::number(mode);
  }
  // create() puts the defaults into the form, so the fields are set after it; set earlier they
  // would be overwritten. The remaining fields keep their defaults. A failed ASSERT_EQ leaves this
  // helper but not the test that called it.
  void fillNewRow(std::int64_t item, const char* comment) {
    ASSERT_EQ(settle(vm->create()), "");
    vm->itemController().init(item);
    vm->commentController().init(QString::fromUtf8(comment));
  }

  // The declaration order matters: recorder is built from *bus, so bus has to stand before it. vm
  // is last and is therefore destroyed first, while the repository and the bus still exist.
  std::shared_ptr<Repository> repository = std::make_shared<Repository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::unique_ptr<VM> vm;
};

using LootTabViewModels =
    ::testing::Types<CreatureLootTemplateLinkedListViewModel, PickpocketingLootTemplateLinkedListViewModel,
                     SkinningLootTemplateLinkedListViewModel, GameObjectLootTemplateLinkedListViewModel,
                     ItemLootTemplateLinkedListViewModel, DisenchantLootTemplateLinkedListViewModel,
                     ProspectingLootTemplateLinkedListViewModel, MillingLootTemplateLinkedListViewModel,
                     SpellLootTemplateLinkedListViewModel>;
// Each TYPED_TEST of this suite is built and run once for every type in the list, so a body may
// use only what all of these view models offer.
TYPED_TEST_SUITE(LootTabViewModelDbTest, LootTabViewModels);

// The form is read straight after setLinkKey, with no call to create(): choosing a loot id is
// enough to fill in the new-row defaults.
TYPED_TEST(LootTabViewModelDbTest, ListsTheRowsOfItsLootIdAndStartsTheFormFromTheNewRowDefaults) {
  auto& vm = *this->vm;
  const auto link = this->busiestLootId();
  ASSERT_EQ(settle(vm.setLinkKey(link)), "");
  EXPECT_EQ(std::to_string(vm.total.value()), this->rows("Entry = " + std::to_string(link)));
  ASSERT_FALSE(vm.items.value().empty());
  // Starting at -1 lets a first row with Item 0 pass. The comparison allows equal neighbours
  // because a creature loot key also holds Reference and GroupId, so one Item can appear in
  // several rows.
  std::int64_t previous = -1;
  for (const auto& row : vm.items.value()) {
    EXPECT_EQ(row.entry, link);
    EXPECT_GE(row.item, previous);  // by Item
    previous = row.item;
  }
  EXPECT_TRUE(vm.canCreate.value());
  EXPECT_EQ(vm.page.value(), 1);

  // Matched by position with the array below: Entry, Item, Reference, Chance, LootMode, GroupId,
  // MinCount, MaxCount, Comment. Both arrays must change together.
  const QString expected[] = {QString::number(link), "0", "0", "100", "1", "0", "1", "1", ""};
  // The loot mode is cut at its first space, so that a flag text and a plain number can share the
  // expected "1"; the full text is compared after the loop.
  const QString shown[] = {vm.entryController().editingController().text(),
                           vm.itemController().editingController().text(),
                           vm.referenceController().editingController().text(),
                           vm.chanceController().editingController().text(),
                           vm.lootModeController().editingController().text().section(' ', 0, 0),
                           vm.groupIdController().editingController().text(),
                           vm.minCountController().editingController().text(),
                           vm.maxCountController().editingController().text(),
                           vm.commentController().editingController().text()};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(shown[i], expected[i]) << i;
  }
  EXPECT_EQ(vm.lootModeController().editingController().text(), this->lootModeText(1));
  EXPECT_EQ(vm.questRequiredController().collect(), 0);
}

// One row goes through its whole life: created as item 2000001, renumbered to 2000002 and deleted.
// The total goes from N to N + 1 and back to N, and each of the three writes leaves one activity
// entry.
TYPED_TEST(LootTabViewModelDbTest, CreateEditAndDeleteARowWithTheirActivityEntries) {
  using Key = typename TestFixture::Key;
  auto& vm = *this->vm;
  const auto link = this->busiestLootId();
  const auto where = [&](std::int64_t item) {
    return "Entry = " + std::to_string(link) + " AND Item = " + std::to_string(item);
  };
  ASSERT_EQ(settle(vm.setLinkKey(link)), "");
  const auto before = vm.total.value();

  // The item number must be free under this loot id, otherwise persist would be refused as a
  // duplicate key.
  this->fillNewRow(2000001, "新掉落");
  vm.chanceController().init(0.5);
  vm.questRequiredController().init(1);
  vm.lootModeController().init(3);
  ASSERT_EQ(settle(vm.persist()), "");
  // CONCAT_WS skips NULL, so a column stored as NULL would shorten the text and fail the
  // comparison instead of going unnoticed.
  EXPECT_EQ(this->scalar("SELECT CONCAT_WS(',', Chance, QuestRequired, LootMode, Comment) FROM " +
                         this->table(this->kTable) + " WHERE " + where(2000001)),
            "0.5,1,3,新掉落");
  EXPECT_EQ(vm.total.value(), before + 1);
  EXPECT_FALSE(vm.busy.value());
  // A finished save leaves edit mode, so a later persist does not go on writing to the row just
  // saved.
  EXPECT_FALSE(vm.editingKey.value());

  // Only Entry and Item are set. Where the key has more parts they keep the defaults of Key, which
  // have to match what the form saved, or edit would not find the row.
  Key key;
  key.entry = link;
  key.item = 2000001;
  ASSERT_EQ(settle(vm.edit(key)), "");
  EXPECT_EQ(vm.chanceController().editingController().text(), "0.5");
  EXPECT_EQ(vm.commentController().editingController().text(), "新掉落");
  // This changes a part of the key itself. The save has to find the row by the key that edit
  // loaded and write the new one, so the old number ends with no row and the new number with one.
  vm.itemController().init(2000002);
  vm.commentController().init("");
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(this->rows(where(2000001)), "0");
  // The comparison with '' also rules out NULL, since in SQL NULL = '' is not true.
  EXPECT_EQ(this->rows(where(2000002) + " AND Comment = ''"), "1");

  Key moved = key;
  moved.item = 2000002;
  ASSERT_EQ(settle(vm.destroy(moved)), "");
  EXPECT_EQ(this->rows(where(2000002)), "0");
  EXPECT_EQ(vm.total.value(), before);

  test::drainEvents();
  // A fatal check, because the loop below indexes the entries up to the third.
  ASSERT_EQ(this->recorder.entries.size(), 3u);
  // The created row has a comment and is logged by it. The edit empties the comment, so the update
  // and the delete fall back to the key name: the update under the number before the change, the
  // delete under the one after it.
  const struct {
    ActivityActionType action;
    std::string name;
  } logged[] = {{ActivityActionType::create, "新掉落"},
                {ActivityActionType::update, TestFixture::keyName(link, 2000001)},  // the old key: no row is left under it
                {ActivityActionType::delete_, TestFixture::keyName(link, 2000002)}};
  for (std::size_t i = 0; i < std::size(logged); ++i) {
    EXPECT_EQ(this->recorder.entries[i].module, this->kTable);
    EXPECT_EQ(this->recorder.entries[i].actionType, logged[i].action) << i;
    EXPECT_EQ(this->recorder.entries[i].entityName, logged[i].name) << i;
  }
}

// Here the key stays the same throughout and the item has a name, so the three entries must agree
// on one name, unlike in the test above, where the edit changes the key and the comment.
TYPED_TEST(LootTabViewModelDbTest, EveryEntryNamesTheRowAsTheTabListsIt) {
  using Key = typename TestFixture::Key;
  auto& vm = *this->vm;
  const auto link = this->busiestLootId();
  ASSERT_EQ(settle(vm.setLinkKey(link)), "");
  // An item of the fixture with a name that the loot id does not loot yet.
  const std::int64_t item = std::stoll(this->scalar(
      "SELECT MIN(entry) FROM " + this->table("item_template") + " it WHERE it.name <> '' AND NOT EXISTS (SELECT 1 FROM " +
      this->table(this->kTable) + " lt WHERE lt.Entry = " + std::to_string(link) + " AND lt.Item = it.entry)"));
  this->fillNewRow(item, "一条备注");
  ASSERT_EQ(settle(vm.persist()), "");
  Key key;
  key.entry = link;
  key.item = item;
  // The name is taken once, from the list as it stands after the create, and the update and delete
  // entries are held to it as well. If the list gives no name for the row, the comment is expected
  // instead.
  std::optional<std::string> shown = shownNameOf(vm.items.value(), key);
  const std::string name = shown.value_or("一条备注");
  ASSERT_EQ(settle(vm.edit(key)), "");
  // Chance is no part of the key or of the name, so this update must not alter how the row is
  // called.
  vm.chanceController().init(12.5);
  ASSERT_EQ(settle(vm.persist()), "");
  ASSERT_EQ(settle(vm.destroy(key)), "");
  test::drainEvents();
  ASSERT_EQ(this->recorder.entries.size(), 3u);
  for (const auto& entry : this->recorder.entries) {
    EXPECT_EQ(entry.entityName, name) << "create, update and delete alike, as the tab lists the row";
  }
}

TYPED_TEST(LootTabViewModelDbTest, SavingEveryRowUnchangedLeavesTheTableAsItWas) {
  auto& vm = *this->vm;
  const auto link = this->busiestLootId();
  // Values the form must carry through untouched: a NULL comment and a quest flag outside 0 and 1.
  this->admin().exec("UPDATE " + this->table(this->kTable) + " SET Comment = NULL, QuestRequired = 2 WHERE Entry = " +
                     std::to_string(link) + " ORDER BY Item LIMIT 1");
  // Taken after the UPDATE, so the two unusual values belong to the state that the saves must
  // keep.
  const auto before = this->checksum();
  ASSERT_EQ(settle(vm.setLinkKey(link)), "");
  // A copy, because each save may replace the list in the view model while the loop is still
  // walking over it.
  const auto rows = vm.items.value();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(settle(vm.edit(row.key())), "");
    ASSERT_EQ(settle(vm.persist()), "") << row.item;
  }
  EXPECT_EQ(this->checksum(), before);
  // Turning NULL into '' or the quest flag 2 into 1 would bring this count to 0. It names the
  // damaged value where the checksum shows only that something changed.
  EXPECT_EQ(this->rows("Entry = " + std::to_string(link) + " AND Comment IS NULL AND QuestRequired = 2"), "1");
}

// Three refusals in a row on one view model, so that each also shows what the one before left
// behind in the error, the busy flag and the form.
TYPED_TEST(LootTabViewModelDbTest, RefusalsChangeNeitherTheTableNorTheForm) {
  auto& vm = *this->vm;
  const auto link = this->busiestLootId();
  ASSERT_EQ(settle(vm.setLinkKey(link)), "");
  const auto taken = vm.items.value().front().key();
  const auto before = this->checksum();

  // A new row under a key that is taken.
  this->fillNewRow(taken.item, "");
  // Decided at compile time for each key type. A key of Entry and Item already collides through
  // the item number; one that has a groupId also needs Reference and GroupId to match, or the new
  // row would be accepted.
  if constexpr (requires { taken.groupId; }) {
    vm.referenceController().init(taken.reference);
    vm.groupIdController().init(taken.groupId);
  }
  // persist hands back the technical text, while the error of the view model holds the sentence
  // meant for the user. Both are checked, as they take different paths.
  EXPECT_EQ(settle(vm.persist()), std::string("duplicate key in ") + this->kTable);
  EXPECT_EQ(this->errorText(), "相同主键的记录已存在");
  EXPECT_FALSE(vm.busy.value());
  EXPECT_EQ(vm.itemController().editingController().text(), QString::number(taken.item));

  // A count that does not parse: refused before anything starts, the last error kept.
  vm.minCountController().editingController().setText("abc");
  EXPECT_NE(settle(vm.persist()), "");
  EXPECT_EQ(this->errorText(), "相同主键的记录已存在");
  EXPECT_FALSE(vm.busy.value());
  EXPECT_EQ(vm.minCountController().editingController().text(), "abc");

  // A row that another client deleted.
  this->admin().exec("DELETE FROM " + this->table(this->kTable) + " WHERE Entry = " + std::to_string(taken.entry) +
                     " AND Item = " + std::to_string(taken.item));
  // A second baseline: the other client's DELETE changed the table, so the first checksum can no
  // longer show whether edit wrote anything.
  const auto afterDelete = this->checksum();
  EXPECT_EQ(settle(vm.edit(taken)), "record not found");
  EXPECT_EQ(this->errorText(), "记录不存在，可能已被其他操作修改或删除");
  EXPECT_FALSE(vm.editingKey.value());
  // The selection stays on the row that was asked for although editing did not begin; the two keys
  // are separate state.
  EXPECT_EQ(vm.selectedKey.value(), taken);
  // Shows that the DELETE really took a row away. Without that, the failed edit above would prove
  // nothing.
  EXPECT_NE(afterDelete, before);
  EXPECT_EQ(this->checksum(), afterDelete);
}

TYPED_TEST(LootTabViewModelDbTest, PagesOfFiftyAndTheCorrectionAfterDeletingTheLastRow) {
  auto& vm = *this->vm;
  std::string values;
  // Builds "(990001, 1), (990001, 2), ..., (990001, 51)". With 50 rows to a page, 51 is the
  // smallest count that gives a second page, and that page holds a single row. The other columns
  // take the defaults of the table.
  for (int n = 1; n <= 51; ++n) values += (n > 1 ? ", " : "") + std::string("(990001, ") + std::to_string(n) + ")";
  this->admin().exec("INSERT INTO " + this->table(this->kTable) + " (Entry, Item) VALUES " + values);
  ASSERT_EQ(settle(vm.setLinkKey(990001)), "");
  // Page 7 does not exist: 51 rows make two pages, so the request ends on page 2.
  ASSERT_EQ(settle(vm.paginate(7)), "");
  EXPECT_EQ(vm.page.value(), 2);
  ASSERT_EQ(vm.items.value().size(), 1u);
  EXPECT_EQ(vm.items.value().front().item, 51);

  // Deleting the one row of page 2 leaves 50 rows and a single page. The view model has to step
  // back to page 1 and load it, or the user would face an empty page.
  ASSERT_EQ(settle(vm.destroy(vm.items.value().front().key())), "");
  EXPECT_EQ(vm.page.value(), 1);
  EXPECT_EQ(vm.total.value(), 50);
  EXPECT_EQ(vm.items.value().size(), 50u);

  // The same link again keeps the page; another link starts at page 1.
  this->admin().exec("INSERT INTO " + this->table(this->kTable) + " (Entry, Item) VALUES (990001, 51)");
  // The row was added behind the view model's back, whose last total was 50. Page 2 can be reached
  // only if paginate counts again before it limits the page number.
  ASSERT_EQ(settle(vm.paginate(2)), "");
  ASSERT_EQ(settle(vm.setLinkKey(990001)), "");
  EXPECT_EQ(vm.page.value(), 2);
  ASSERT_EQ(settle(vm.setLinkKey(990002)), "");
  EXPECT_EQ(vm.page.value(), 1);
  EXPECT_EQ(vm.total.value(), 0);
}

TYPED_TEST(LootTabViewModelDbTest, ALootIdOfZeroListsNothingAndCreatesNothing) {
  auto& vm = *this->vm;
  // Rows under 0 belong to no template that anything references.
  this->admin().exec("INSERT INTO " + this->table(this->kTable) + " (Entry, Item) VALUES (0, 25)");
  const auto before = this->checksum();
  // A loot id of 0 is a valid state and no failure: the call succeeds and the list is empty,
  // although the table holds a row under 0.
  ASSERT_EQ(settle(vm.setLinkKey(0)), "");
  EXPECT_TRUE(vm.items.value().empty());
  EXPECT_EQ(vm.total.value(), 0);
  EXPECT_EQ(vm.page.value(), 1);
  EXPECT_FALSE(vm.canCreate.value());
  EXPECT_EQ(this->errorText(), "none");

  // Both calls are refused through their result alone, and the error of the view model stays
  // unset. persist is tried as well because it must refuse by itself, not rely on create having
  // been refused.
  EXPECT_EQ(settle(vm.create()), "link record not loaded");
  EXPECT_EQ(settle(vm.persist()), "link record not loaded");
  EXPECT_EQ(this->checksum(), before);
  EXPECT_EQ(this->errorText(), "none");
}

// The loot ids of an int unsigned Entry go past the int range (the game object, pickpocketing and
// spell tables hold mediumints): a link of 3,000,000,000 lists its rows, and a row is added, edited
// and deleted under it.
template <class VM>
class WideLootIdDbTest : public LootTabViewModelDbTest<VM> {};

using WideLootTabViewModels =
    ::testing::Types<CreatureLootTemplateLinkedListViewModel, SkinningLootTemplateLinkedListViewModel,
                     ItemLootTemplateLinkedListViewModel, DisenchantLootTemplateLinkedListViewModel,
                     ProspectingLootTemplateLinkedListViewModel, MillingLootTemplateLinkedListViewModel>;
TYPED_TEST_SUITE(WideLootIdDbTest, WideLootTabViewModels);

// 3,000,000,000 lies above 2,147,483,647, the largest signed 32-bit value, and below
// 4,294,967,295, the largest unsigned one. Cut to a signed 32-bit integer it would become
// -1,294,967,296, so every step from the link to the form and the SQL has to carry 64 bits.
TYPED_TEST(WideLootIdDbTest, ALootIdAboveTheIntRangeListsAndWritesItsRows) {
  using Key = typename TestFixture::Key;
  constexpr std::int64_t kBig = 3'000'000'000;
  const std::string big = std::to_string(kBig);
  auto& vm = *this->vm;
  const std::string table = this->table(this->kTable);
  const std::string copy = this->table("big_loot");
  // The rows go through a temporary copy so that Entry can be changed in between. With SELECT * no
  // column has to be named, which lets the same statements serve tables with different columns.
  this->admin().exec("CREATE TEMPORARY TABLE " + copy + " AS SELECT * FROM " + table + " WHERE Entry = " +
                     std::to_string(this->busiestLootId()));
  this->admin().exec("UPDATE " + copy + " SET Entry = " + big);
  this->admin().exec("INSERT INTO " + table + " SELECT * FROM " + copy);
  // Counted before the view model writes anything; the last check expects this number again once
  // the added row is deleted.
  const std::string stored = this->rows("Entry = " + big);
  ASSERT_NE(stored, "0");

  ASSERT_EQ(settle(vm.setLinkKey(kBig)), "");
  EXPECT_EQ(std::to_string(vm.total.value()), stored);
  ASSERT_FALSE(vm.items.value().empty());
  for (const auto& row : vm.items.value()) EXPECT_EQ(row.entry, kBig);

  this->fillNewRow(2000001, "");
  // The entry field is filled from the link and not by the test, so this shows that the large id
  // reached the form in full.
  EXPECT_EQ(vm.entryController().editingController().text(), QString::fromStdString(big));
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(this->rows("Entry = " + big + " AND Item = 2000001"), "1");

  Key key;
  key.entry = kBig;
  key.item = 2000001;
  ASSERT_EQ(settle(vm.edit(key)), "");
  EXPECT_EQ(vm.entryController().collect(), kBig);
  vm.minCountController().init(2);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(this->rows("Entry = " + big + " AND Item = 2000001 AND MinCount = 2"), "1");
  ASSERT_EQ(settle(vm.destroy(key)), "");
  EXPECT_EQ(this->rows("Entry = " + big), stored);
}

}  // namespace
}  // namespace zelk
