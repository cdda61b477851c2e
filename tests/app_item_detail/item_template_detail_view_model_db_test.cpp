// The item detail view model against the server and the fixture: the 138
// controllers and their kinds, a new item's defaults and key, every fixture row
// saved unchanged leaving the table as it was, all columns edited and read back,
// values no option names, the bit-31 flags, NULL columns, re-keying an item and
// the failures of load and save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_creature_item/creature_item_db.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Tests build view models over one shared repository and bus, load an item with initSignals,
// change controllers and call persist. What was stored is then read back through SQL or through a
// second view model, and the recorder on the bus tells which saves were logged.
class ItemTemplateDetailViewModelDbTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    CreatureItemDbTest::SetUp();
  }
  // Each call gives a view model with no state of its own yet, so reloading through a second one
  // shows what the database holds, not what the first one remembers.
  std::unique_ptr<ItemTemplateDetailViewModel> make() {
    return std::make_unique<ItemTemplateDetailViewModel>(repository, bus);
  }
  // The value comes back as text, with SQL NULL as "NULL"; that keeps a NULL column
  // distinguishable from a stored 0.
  std::string column(std::int64_t entry, const std::string& name) {
    return scalar("SELECT `" + name + "` FROM " + table("item_template") + " WHERE entry = " + std::to_string(entry));
  }
  // Collects all entries up front, so the caller can save rows while it walks the list without an
  // open query underneath.
  std::vector<std::int64_t> fixtureEntries() {
    std::vector<std::int64_t> out;
    for (const auto& row : admin().query("SELECT entry FROM " + table("item_template") + " ORDER BY entry")) {
      out.push_back(std::stoll(row.at(0).value_or("0")));
    }
    return out;
  }

  std::shared_ptr<ItemTemplateRepository> repository = std::make_shared<ItemTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
};

TEST_F(ItemTemplateDetailViewModelDbTest, HasOneControllerPerColumnOfEachKind) {
  auto vm = make();
  const auto fields = vm->form().fields();
  ASSERT_EQ(fields.size(), 138u);
  std::map<FieldControl, int> kinds;
  // Counting through the map leaves a kind that does not occur at 0. The five expected counts add
  // up to all fields: 85 + 29 + 11 + 10 + 3 = 138.
  for (const auto& [field, column] : fields) ++kinds[vm->form().control(field)];
  EXPECT_EQ(kinds[FieldControl::intInput], 85);
  EXPECT_EQ(kinds[FieldControl::select], 29);
  EXPECT_EQ(kinds[FieldControl::doubleInput], 11);
  EXPECT_EQ(kinds[FieldControl::flags], 10);
  EXPECT_EQ(kinds[FieldControl::textInput], 3);
  // The runs interleave in column order.
  EXPECT_EQ(fields[48].second, "stat_type1");
  EXPECT_EQ(fields[49].second, "stat_value1");
  EXPECT_EQ(fields[50].second, "stat_type2");
  // Field and column names may differ: the column Map is held by the field mapId, so the lookup
  // has to go through the form's own table.
  EXPECT_EQ(vm->form().fieldOfColumn("Map"), std::optional<std::string_view>("mapId"));
  EXPECT_EQ(vm->form().control("allowableRace"), FieldControl::flags);
  EXPECT_EQ(vm->form().control("spellTrigger5"), FieldControl::select);
}

TEST_F(ItemTemplateDetailViewModelDbTest, ANewItemTakesTheNextEntryAndTheDefaults) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // The expected entry is worked out independently, as the highest stored one plus one, before the
  // new item is saved and becomes the highest itself.
  const std::string next = std::to_string(std::stoll(scalar("SELECT MAX(entry) FROM " + table("item_template"))) + 1);
  // No stored key means the item is new, so the first persist inserts. That save sets the key, and
  // later ones update.
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(vm->entryController().editingController().text().toStdString(), next);
  const struct {
    const char* field;
    const char* text;
  } shown[] = {
      {"soundOverrideSubclass", "-1"}, {"spellCooldown1", "-1"},          {"spellCategoryCooldown5", "-1"},
      {"requiredDisenchantSkill", "-1"},
      {"buyCount", "1"},               {"stackable", "1"},                {"delay", "1000"},
      {"dmgMin1", "0"},                {"spellPpmRate3", "0"},            {"itemLevel", "0"},
      {"name", ""},                    {"scriptName", ""},
  };
  for (const auto& s : shown) {
    // A cast to a pointer gives null when the controller is of another type, so the chain below
    // picks the one cast that fits. Fields in the table above must be backed by an integer, a
    // decimal or a string controller.
    auto* text = dynamic_cast<TextBackedFieldController<qint64>*>(&vm->controller(s.field));
    auto* real = dynamic_cast<TextBackedFieldController<double>*>(&vm->controller(s.field));
    auto* string = dynamic_cast<StringFieldController*>(&vm->controller(s.field));
    const QString value = text ? text->editingController().text()
                          : real ? real->editingController().text()
                                 : string->editingController().text();
    EXPECT_EQ(value.toStdString(), s.text) << s.field;
  }
  EXPECT_EQ(vm->qualityController().collect(), 0);
  // -1 has all bits set, so a new item starts out allowed for every class and race.
  EXPECT_EQ(vm->form().flagController("allowableClass").collect(), -1);
  EXPECT_EQ(vm->form().flagController("allowableRace").collect(), -1);

  vm->nameController().init(QStringLiteral("新物品"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(std::to_string(*vm->storedKey.value()), next);
  // The same defaults again, this time by column name and from the stored row, since a default
  // shown in the form could still be lost on the way to the database.
  const struct {
    const char* column;
    const char* value;
  } stored[] = {{"name", "新物品"},         {"SoundOverrideSubclass", "-1"}, {"spellcooldown_1", "-1"},
                {"spellcategorycooldown_5", "-1"}, {"AllowableClass", "-1"},      {"AllowableRace", "-1"},
                {"RequiredDisenchantSkill", "-1"}, {"BuyCount", "1"},             {"stackable", "1"},
                {"delay", "1000"},          {"Quality", "0"},                {"dmg_min1", "0"}};
  for (const auto& s : stored) EXPECT_EQ(column(std::stoll(next), s.column), s.value) << s.column;

  ASSERT_EQ(settle(vm->persist()), "");  // stored now, unchanged: nothing to write or log
  vm->nameController().init(QStringLiteral("新物品二"));
  ASSERT_EQ(settle(vm->persist()), "");  // an update of the stored row
  EXPECT_EQ(column(std::stoll(next), "name"), "新物品二");
  test::drainEvents();
  // Three saves but two entries: the unchanged one in the middle posts nothing.
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[0].module, "item_template");
  EXPECT_EQ(recorder.entries[0].entityName, "新物品");
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::update);
}

TEST_F(ItemTemplateDetailViewModelDbTest, TheNextEntryUpToTheLastOne) {
  // One below the largest signed 32-bit number, so the next entry, 2147483647, is the last that
  // can be given out.
  exec("INSERT INTO " + table("item_template") + " (entry, name) VALUES (2147483646, 'near the end')");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->entryController().collect(), 2147483647);

  // Moving the row onto the maximum leaves no higher number. A new view model is needed because
  // the entry is proposed once, during initSignals.
  exec("UPDATE " + table("item_template") + " SET entry = 2147483647 WHERE entry = 2147483646");
  auto exhausted = make();
  EXPECT_NE(settle(exhausted->initSignals(std::nullopt)), "");
  EXPECT_EQ(exhausted->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  EXPECT_EQ(exhausted->storedKey.value(), std::nullopt);
}

TEST_F(ItemTemplateDetailViewModelDbTest, EveryFixtureRowSavedUnchangedLeavesTheTableAsItWas) {
  // NULL in the columns that allow it must stay NULL.
  exec("UPDATE " + table("item_template") +
       " SET holy_res = NULL, stackable = NULL, VerifiedBuild = NULL WHERE entry = 25");
  // Taken after the update above, so the NULLs are part of the state that must survive.
  const std::string before = checksum("item_template");
  const auto entries = fixtureEntries();
  // Without enough rows the loop below would pass while proving little.
  ASSERT_GE(entries.size(), 50u);
  for (const std::int64_t entry : entries) {
    auto vm = make();
    ASSERT_EQ(settle(vm->initSignals(entry)), "") << entry;
    EXPECT_EQ(vm->storedKey.value(), entry);
    // Each row makes the full trip through all controllers and back, so a field that rounds, trims
    // or clamps its value would show up in the checksum.
    ASSERT_EQ(settle(vm->persist()), "") << entry;
  }
  EXPECT_EQ(checksum("item_template"), before);
  // An empty input has to come back as NULL, not as 0, in the columns that allow it.
  EXPECT_EQ(column(25, "holy_res"), "NULL");
  EXPECT_EQ(column(25, "VerifiedBuild"), "NULL");
}

TEST_F(ItemTemplateDetailViewModelDbTest, EveryColumnEditedIsWrittenAndReadsBackEqual) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(25)), "");
  // A distinct value for every field that fits every column's type.
  ItemTemplateEntity edited = *vm->record.value();
  // Counts columns from 1. Integers become n % 100 + 1, which stays between 1 and 100: the first
  // column gets 2, the 99th gets 100 and the 100th starts over at 1.
  std::int64_t n = 0;
  for (const auto& info : ItemTemplateEntity::schema()) {
    ++n;
    // The schema holds each member as a variant of member pointers. Visiting it picks the branch
    // for the member's type at compile time, so a column added to the schema is covered without
    // touching this test.
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(edited.*member)>;
          if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::optional<std::int64_t>>) {
            edited.*member = n % 100 + 1;  // fits a signed TINYINT
          } else if constexpr (std::is_same_v<T, double>) {
            // Halves such as 7.5 are exact in binary, so they survive a FLOAT column and can be
            // compared for equality after the reload.
            edited.*member = static_cast<double>(n) + 0.5;
          } else if constexpr (std::is_same_v<T, std::string>) {
            edited.*member = "文本 " + std::to_string(n);
          }
        },
        info.member);
  }
  // The loop overwrote the key as well. Setting it back keeps this an edit of row 25 rather than a
  // move to another entry.
  edited.entry = 25;
  edited.flags = 4294967295;  // all 32 item flags, bit 31 included
  // 2147483648 is bit 31 alone, one more than a signed 32-bit integer can hold, so it would turn
  // negative if it were narrowed anywhere on the way.
  edited.flagsExtra = 2147483648;
  vm->form().apply(edited);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column(25, "Flags"), "4294967295");
  EXPECT_EQ(column(25, "FlagsExtra"), "2147483648");

  auto reloaded = make();
  ASSERT_EQ(settle(reloaded->initSignals(25)), "");
  // Compared on a second view model, so equality covers both the write and the read. The form's
  // collect is checked afterwards to show that loading into the controllers changes nothing
  // either.
  EXPECT_EQ(*reloaded->record.value(), edited);
  EXPECT_EQ(reloaded->flagsController().editingController().text(), QStringLiteral("4294967295 (0xFFFFFFFF)"));
  EXPECT_EQ(reloaded->form().collect(), edited);
}

TEST_F(ItemTemplateDetailViewModelDbTest, ValuesNoOptionNamesShowAndSaveBackUnchanged) {
  exec("UPDATE " + table("item_template") +
       " SET Quality = 9, class = 17, InventoryType = 29, ammo_type = 1, spelltrigger_2 = 3,"
       " RequiredReputationRank = 8, LanguageID = 4 WHERE entry = 35");
  const std::string before = checksum("item_template");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(35)), "");
  EXPECT_EQ(vm->qualityController().collect(), 9);
  EXPECT_EQ(vm->classNameController().collect(), 17);
  // A select keeps a number that none of its options names instead of falling back to a default;
  // otherwise opening and saving the item would silently change it.
  EXPECT_EQ(vm->form().selectController("spellTrigger2").collect(), 3);
  EXPECT_EQ(vm->form().selectController("requiredReputationRank").collect(), 8);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum("item_template"), before);
  EXPECT_EQ(column(35, "Quality"), "9");
  EXPECT_EQ(column(35, "InventoryType"), "29");
}

TEST_F(ItemTemplateDetailViewModelDbTest, ChangingTheEntryMovesTheRowOrIsRefused) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(36)), "");
  vm->entryController().init(37);  // taken
  EXPECT_EQ(settle(vm->persist()), "duplicate key in item_template");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  // The refused move leaves the stored key at 36, so the same view model can try another entry and
  // still address the right row.
  EXPECT_EQ(vm->storedKey.value(), 36);
  EXPECT_EQ(column(36, "name"), "Worn Mace");
  EXPECT_EQ(column(37, "name"), "Worn Axe");

  vm->entryController().init(900001);
  ASSERT_EQ(settle(vm->persist()), "");
  // The key and the record follow the move. If they stayed at 36, the save further down would look
  // for a row that no longer exists.
  EXPECT_EQ(vm->storedKey.value(), 900001);
  EXPECT_EQ(vm->record.value()->entry, 900001);
  EXPECT_EQ(column(900001, "name"), "Worn Mace");
  // The old entry is gone, so the row was moved and not copied.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("item_template") + " WHERE entry = 36"), "0");
  vm->nameController().init(QStringLiteral("moved"));
  ASSERT_EQ(settle(vm->persist()), "");  // the next save updates the moved row
  EXPECT_EQ(column(900001, "name"), "moved");
}

TEST_F(ItemTemplateDetailViewModelDbTest, ANewItemOnATakenEntryIsRefusedNotReKeyed) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // The proposal is just a number in the form; nothing reserves it in the database, which is why
  // the insert below can take it first.
  const std::int64_t proposed = vm->entryController().collect();
  vm->nameController().init(QStringLiteral("后到的物品"));
  // Another user stores an item under the proposed entry meanwhile.
  exec("INSERT INTO " + table("item_template") + " (entry, name) VALUES (" + std::to_string(proposed) + ", 'first')");
  const std::string next = std::to_string(proposed + 1);
  const std::string refusal =
      "相同主键的记录已存在：物品编号 " + std::to_string(proposed) + " 已被占用，已填入下一个可用编号 " + next + "，再次保存即可";
  // The refused save also puts the next entry into the form, but leaves storing it to another
  // persist, so the number does not change without the user seeing it.
  EXPECT_EQ(settle(vm->persist()), refusal);
  EXPECT_EQ(vm->error.value(), QString::fromStdString(refusal));
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(column(proposed, "name"), "first");
  // The next free entry waits in the field, unsaved; what was typed stays.
  EXPECT_EQ(vm->entryController().collect(), proposed + 1);
  EXPECT_EQ(vm->nameController().collect(), QStringLiteral("后到的物品"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("item_template") + " WHERE entry = " + next), "0");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), proposed + 1);
  EXPECT_EQ(column(proposed + 1, "name"), "后到的物品");

  auto typed = make();
  ASSERT_EQ(settle(typed->initSignals(std::nullopt)), "");
  // The rule holds for a typed entry as well: 17 belongs to an existing item, which must keep its
  // name. The message is matched in part because the suggested number depends on the table.
  typed->entryController().init(17);
  EXPECT_NE(settle(typed->persist()).find("物品编号 17 已被占用"), std::string::npos);
  EXPECT_EQ(column(17, "name"), "Martin Fury");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);  // the one item stored
  recorder.entries.clear();
  vm = std::move(typed);
  // Zero counts as no entry at all and is refused with its own message, not stored as item 0.
  vm->entryController().init(0);
  settle(vm->persist());
  EXPECT_EQ(vm->error.value(), QStringLiteral("主键必须在新建时显式分配"));
  test::drainEvents();
  EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(ItemTemplateDetailViewModelDbTest, FailuresWriteNothing) {
  const std::string before = checksum("item_template");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(17)), "");
  const auto loaded = vm->record.value();
  // The text is set on the editing controller because init takes a number and could not produce
  // "12a". The failure then arises while persist collects the form.
  vm->form().intController("buyPrice").editingController().setText(QStringLiteral("12a"));
  EXPECT_NE(settle(vm->persist()), "");
  // Checks the wording for a format error on its own, apart from the view model above.
  EXPECT_EQ(QString::fromStdString(zelkErrorMessage(std::make_exception_ptr(FormatException("x")))),
            QStringLiteral("输入格式不正确，请检查后重试"));
  EXPECT_EQ(vm->record.value(), loaded);
  EXPECT_EQ(vm->storedKey.value(), 17);
  // A failed save must release busy, or each later one would be refused as already in progress.
  EXPECT_FALSE(vm->busy.value());

  auto missing = make();
  EXPECT_EQ(settle(missing->initSignals(424242)), "record not found");
  EXPECT_EQ(missing->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(missing->storedKey.value(), std::nullopt);
  // A load that failed leaves no record, so persist has to fail too instead of inserting a blank
  // item.
  EXPECT_NE(settle(missing->persist()), "");  // nothing loaded: nothing to save

  // One comparison at the end covers the unreadable price as well as the missing item.
  EXPECT_EQ(checksum("item_template"), before);
  test::drainEvents();
  EXPECT_TRUE(recorder.entries.empty());
}

// The first save is held from its first statement on (the relay stalls every
// connection), so it is still running when the second is asked for.
TEST_F(ItemTemplateDetailViewModelDbTest, ASecondSaveWhileOneRunsIsRefused) {
  test::RelayedEditorConnection server(scratch_->name());
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(17)), "");
  // Armed after the load and before the save, so the first statement of the save is the one that
  // gets held.
  server.holdNext();
  auto first = vm->persist();
  ASSERT_TRUE(server.held());
  // Busy is already set when persist returns, before the server has answered; this is what the
  // second call is turned away by.
  EXPECT_TRUE(vm->busy.value());
  EXPECT_EQ(settle(vm->persist()), "operation already in progress");
  // The refusal is told to the caller alone and does not touch the shared error, which belongs to
  // the save still running.
  EXPECT_EQ(vm->error.value(), std::nullopt);
  EXPECT_FALSE(first.isFinished());
  server.resume();
  // The held save finishes normally once released: the refused call neither cancelled it nor
  // cleared its state.
  EXPECT_EQ(settle(first), "");
  EXPECT_FALSE(vm->busy.value());
  EXPECT_EQ(vm->error.value(), std::nullopt);
}

}  // namespace
