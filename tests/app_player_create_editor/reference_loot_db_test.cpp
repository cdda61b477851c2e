// The reference loot list and detail machines against the server and the
// fixture's 45 rows: the Entry and item-name filters, paging, copy and delete
// with their activity names, a new row from the table's maxima, the
// reference state of the form, saves that move a row, and unchanged saves
// that leave the table as it was.
#include <gtest/gtest.h>

#include "app_player_create_editor/player_create_db.hpp"
#include "view_model/loot/reference_loot_template_view_models.hpp"

namespace {

using namespace zelk;
using test::settle;

// Takes the reference loot list and detail view models through filtering, copying, deleting,
// creating, moving and saving, and checks each result with SQL on the scratch table. As in the
// playercreateinfo tests, settle returns the failure's message or an empty text. The expected
// counts and new keys rest on the fixture's 45 rows, and within a test each write changes what
// later lines expect. Refused and failed calls must leave both the stored key and the activity
// list as they were.
class ReferenceLootDbTest : public test::PlayerCreateDbTest {
 protected:
  std::shared_ptr<ReferenceLootTemplateRepository> repository = std::make_shared<ReferenceLootTemplateRepository>();
};

// Filters first, while the table is untouched, then copies and deletes, so only the later totals
// depend on the writes.
TEST_F(ReferenceLootDbTest, ListFiltersPagesCopiesAndDeletes) {
  ReferenceLootTemplateListViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals()), "");
  EXPECT_EQ(vm.total.value(), 45);
  EXPECT_EQ(vm.items.value().size(), 45u);
  EXPECT_EQ(vm.items.value().front().key(), (ReferenceLootTemplateKey{1001, 36917}));

  // "abc" in the entry filter is searched as 0 and is not refused. % and _ stand for themselves:
  // where they are taken as wildcards they would match item names, while the condition "0" expects
  // no row.
  const struct {
    QString entry;
    QString name;
    std::string where;  // the rows expected
  } cases[] = {
      {QStringLiteral("1001"), QString(), "Entry = 1001"},
      {QStringLiteral("abc"), QString(), "Entry = 0"},
      {QString(), QStringLiteral("%"), "0"},
      {QString(), QStringLiteral("_"), "0"},
  };
  for (const auto& c : cases) {
    vm.entryController().init(c.entry);
    vm.nameController().init(c.name);
    ASSERT_EQ(settle(vm.search()), "");
    EXPECT_EQ(std::to_string(vm.total.value()), count("reference_loot_template", c.where))
        << c.entry.toStdString() << "/" << c.name.toStdString();
  }
  ASSERT_EQ(settle(vm.reset()), "");
  EXPECT_EQ(vm.total.value(), 45);

  // The copy is logged under its comment, so the source row is given one first.
  exec("UPDATE " + table("reference_loot_template") + " SET Comment = '宝石' WHERE Entry = 1001 AND Item = 36918");
  ASSERT_EQ(settle(vm.copy(ReferenceLootTemplateKey{1001, 36918})), "");
  // The copy keeps its item and takes Entry 1056, the same entry a new row in the detail form
  // starts with.
  EXPECT_EQ(count("reference_loot_template", "Entry = 1056 AND Item = 36918 AND Comment = '宝石'"), "1");
  EXPECT_EQ(vm.total.value(), 46);
  EXPECT_EQ(settle(vm.copy(ReferenceLootTemplateKey{7, 7})), "record not found");
  ASSERT_EQ(settle(vm.destroy(ReferenceLootTemplateKey{1001, 36917})), "");
  EXPECT_EQ(count("reference_loot_template", "Entry = 1001 AND Item = 36917"), "0");
  EXPECT_EQ(settle(vm.destroy(ReferenceLootTemplateKey{1001, 36917})), "reference_loot_template record not found");
  EXPECT_EQ(vm.error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "reference_loot_template copy 宝石",
                            "reference_loot_template delete Bloodstone"}));
}

TEST_F(ReferenceLootDbTest, DetailCreatesFromTheMaximaAndFollowsTheReference) {
  ReferenceLootTemplateDetailViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
  // Entry 1056 has no row in the fixture, so the first save below cannot meet a taken pair.
  EXPECT_EQ(vm.entryController().collect(), 1056);
  EXPECT_EQ(vm.itemController().collect(), 36934);
  EXPECT_EQ(vm.chanceController().collect(), 100.0);
  EXPECT_EQ(vm.lootModeController().collect(), 1);
  EXPECT_EQ(vm.questRequiredController().collect(), 0);
  EXPECT_FALSE(vm.isReferenceRow.value());

  // A reference clears the quest flag; no number counts as no reference.
  vm.questRequiredController().init(1);
  // The order counts: the first text clears the flag of 1, and the later texts without a reference
  // must not bring it back. The last one, 12, stays in the field and is the Reference saved below.
  const struct {
    const char* text;
    bool reference;
  } texts[] = {{"5", true}, {"0", false}, {"", false}, {"-", false}, {"12", true}};
  for (const auto& t : texts) {
    vm.referenceController().editingController().setText(QString::fromUtf8(t.text));
    EXPECT_EQ(vm.isReferenceRow.value(), t.reference) << t.text;
  }
  EXPECT_EQ(vm.questRequiredController().collect(), 0);

  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), (ReferenceLootTemplateKey{1056, 36934}));
  // The stored key is set by now, so this save updates the row just created.
  vm.minCountController().init(2);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(count("reference_loot_template", "Entry = 1056 AND Item = 36934 AND Reference = 12 AND MinCount = 2"),
            "1");
  // Moving onto another row's pair is refused; the key stays.
  vm.entryController().init(1001);
  // The fixture already holds (1001, 36918).
  vm.itemController().init(36918);
  EXPECT_EQ(settle(vm.persist()), "duplicate key in reference_loot_template");
  EXPECT_EQ(vm.storedKey.value(), (ReferenceLootTemplateKey{1056, 36934}));
  // The entry field still says 1001, so the free pair is (1001, 5). The row leaves 1056 entirely,
  // which the count of 0 confirms.
  vm.itemController().init(5);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(vm.storedKey.value(), (ReferenceLootTemplateKey{1001, 5}));
  EXPECT_EQ(count("reference_loot_template", "Entry = 1056"), "0");

  // A stored row with a reference keeps its quest flag when loaded.
  exec("UPDATE " + table("reference_loot_template") + " SET QuestRequired = 1 WHERE Entry = 1001 AND Item = 5");
  // Only an edit of the reference clears the flag. If loading did too, opening and saving such a
  // row would change it.
  ReferenceLootTemplateDetailViewModel loaded(repository, bus);
  ASSERT_EQ(settle(loaded.initSignals(ReferenceLootTemplateKey{1001, 5})), "");
  EXPECT_TRUE(loaded.isReferenceRow.value());
  EXPECT_EQ(loaded.questRequiredController().collect(), 1);
  EXPECT_EQ(settle(loaded.initSignals(ReferenceLootTemplateKey{1, 1})), "record not found");
  // Named as the list names a row without a comment: by its key.
  EXPECT_EQ(activity(), (std::vector<std::string>{"reference_loot_template create 关联掉落 1056/36934",
                                                  "reference_loot_template update 关联掉落 1056/36934",
                                                  "reference_loot_template update 关联掉落 1001/5"}));
}

// The reference loot form takes the rule of every loot table: Chance 0 to 100, refused before the write.
TEST_F(ReferenceLootDbTest, DetailRefusesAChanceOutsideZeroToHundred) {
  ReferenceLootTemplateDetailViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals(ReferenceLootTemplateKey{1001, 36917})), "");
  const std::string before = checksum("reference_loot_template");
  for (const char* chance : {"150", "-1"}) {
    // Set as typed text, so the range check meets what a user would enter; the checksum then
    // proves nothing was written.
    vm.chanceController().editingController().setText(QString::fromUtf8(chance));
    EXPECT_EQ(settle(vm.persist()), "value of Chance out of range [0, 100]") << chance;
    EXPECT_EQ(checksum("reference_loot_template"), before) << chance;
  }
  // Both limits belong to the range. The same view model is used on, so a refusal must not block
  // the saves that follow.
  for (const char* chance : {"0", "100"}) {
    vm.chanceController().editingController().setText(QString::fromUtf8(chance));
    ASSERT_EQ(settle(vm.persist()), "") << chance;
    EXPECT_EQ(scalar("SELECT Chance FROM " + table("reference_loot_template") + " WHERE Entry = 1001 AND Item = 36917"),
              chance);
  }
}

TEST_F(ReferenceLootDbTest, SavingEveryFixtureRowUnchangedKeepsTheTable) {
  // Has to come before the checksum. The row with a NULL comment shows whether a save turns NULL
  // into an empty text.
  exec("UPDATE " + table("reference_loot_template") + " SET Comment = NULL WHERE Entry = 1001 AND Item = 36920");
  const std::string before = checksum("reference_loot_template");
  for (const auto& line : rows("reference_loot_template", "Entry, Item", "1", "Entry, Item")) {
    const auto comma = line.find(',');
    // A new view model for each key, so one row's values cannot reach the next.
    ReferenceLootTemplateDetailViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.initSignals(ReferenceLootTemplateKey{std::stoll(line.substr(0, comma)), std::stoll(line.substr(comma + 1))})), "");
    ASSERT_EQ(settle(vm.persist()), "") << line;
  }
  EXPECT_EQ(checksum("reference_loot_template"), before);
}

}  // namespace
