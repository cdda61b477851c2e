// The creature detail view model against the server and the fixture: a new
// creature's entry and defaults, load-edit-save-reload, fixture rows saved
// unchanged, refused saves that write nothing, the entry moving a row, and the
// name a save is logged under.
#include <gtest/gtest.h>

#include <string>

#include "app_creature_detail/creature_detail_db.hpp"
#include "page/creature/creature_template_view.hpp"
#include "widget/editor/form_builder.hpp"

namespace {

using namespace zelk;
using test::failureOf;
using test::settle;

// Works on the view model without any widgets. A test loads with initSignals(), edits through
// type(), saves with persist() and then compares the signals, the table and the recorded activity.
// settle() waits for a task and gives an empty string on success or the failure's text, while
// failureOf() hands back the exception itself.
class CreatureTemplateDetailViewModelDbTest : public test::CreatureDetailDbTest {
 protected:
  void SetUp() override {
    CreatureDetailDbTest::SetUp();
    vm = makeViewModel();
  }
  // Returns the text as shown, not the parsed value. Integer and double fields each have their own
  // controller type, and whatever is neither is read as a string field.
  QString text(const char* field) {
    auto& c = vm->form().controller(field);
    if (auto* i = dynamic_cast<TextBackedFieldController<qint64>*>(&c)) return i->editingController().text();
    if (auto* d = dynamic_cast<DoubleFieldController*>(&c)) return d->editingController().text();
    return vm->form().stringController(field).editingController().text();
  }
  // Sets the raw text, so half-typed input such as "1..2" reaches the controller and is judged
  // when persist() collects the form.
  void type(const char* field, const QString& value) {
    auto& c = vm->form().controller(field);
    if (auto* i = dynamic_cast<TextBackedFieldController<qint64>*>(&c)) {
      i->editingController().setText(value);
    } else if (auto* d = dynamic_cast<DoubleFieldController*>(&c)) {
      d->editingController().setText(value);
    } else {
      vm->form().stringController(field).editingController().setText(value);
    }
  }
  std::unique_ptr<CreatureTemplateDetailViewModel> vm;
};

TEST_F(CreatureTemplateDetailViewModelDbTest, ANewCreatureTakesTheNextEntryAndTheDefaults) {
  // Worked out before the view model loads: the highest entry plus one, so a table ending at 54
  // would give 55.
  const std::string next = std::to_string(std::stoll(scalar("SELECT MAX(entry) FROM " + table("creature_template"))) + 1);
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(text("entry").toStdString(), next);
  const struct {
    const char* field;
    const char* shown;
  } texts[] = {
      {"speedRun", "1.14286"}, {"detectionRange", "20"}, {"speedWalk", "1"},       {"hoverHeight", "1"},
      {"minLevel", "1"},       {"maxLevel", "1"},        {"baseAttackTime", "0"}, {"rangeAttackTime", "0"},
      {"name", ""},            {"npcFlag", "0 (0x00000000)"},
  };
  // Compares the displayed form, so a flag field shows its decimal and its hexadecimal value, and
  // a real is shown without trailing zeros.
  for (const auto& t : texts) EXPECT_EQ(text(t.field), QString::fromUtf8(t.shown)) << t.field;
  EXPECT_EQ(vm->form().selectController("unitClass").collect(), 1);
  EXPECT_EQ(vm->form().selectController("regenHealth").collect(), 1);
  EXPECT_EQ(vm->form().selectController("rank").collect(), 0);
  EXPECT_EQ(vm->form().selectController("family").collect(), 0);

  ASSERT_EQ(settle(vm->persist()), "");
  // The proposed entry becomes the stored key only through the save; until then the creature
  // counts as new.
  EXPECT_EQ(std::to_string(vm->storedKey.value().value_or(0)), next);
  EXPECT_EQ(creatureCount("entry = " + next), "1");
  EXPECT_EQ(column("speed_run", std::stoll(next)), "1.14286");
  EXPECT_EQ(column("unit_class", std::stoll(next)), "1");
  ASSERT_EQ(settle(vm->persist()), "");  // stored now, unchanged: nothing to write or log
  type("minLevel", QStringLiteral("7"));
  ASSERT_EQ(settle(vm->persist()), "");  // an update
  // Log entries arrive through the event loop, so it is drained before they are counted. Three
  // saves leave two entries, because the middle one changed nothing.
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 2u);
  EXPECT_EQ(recorder.entries[0].module, "creature_template");
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[0].entityName, next);  // no name: the entry, as the list logs it
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::update);
}

TEST_F(CreatureTemplateDetailViewModelDbTest, AnEditedCreatureReloadsAsSaved) {
  ASSERT_EQ(settle(vm->initSignals(3)), "");
  EXPECT_EQ(vm->storedKey.value(), 3);
  type("name", QStringLiteral("Flesh Eater II"));
  // The spaces around the number must be dropped, so 12 is stored.
  type("minLevel", QStringLiteral(" 12 "));
  // The text a flag field shows must be readable again: 0x81 is 8 * 16 + 1 = 129.
  type("npcFlag", QStringLiteral("129 (0x00000081)"));
  type("iconName", QStringLiteral("Interact"));
  type("speedRun", QStringLiteral("1.5"));
  vm->form().selectController("rank").init(6);  // outside the offered ranks
  ASSERT_EQ(settle(vm->persist()), "");

  auto reloaded = makeViewModel();
  ASSERT_EQ(settle(reloaded->initSignals(3)), "");
  // The second view model read the row from the server, so equality means that the first one's
  // record after saving matches what is stored.
  EXPECT_EQ(reloaded->record.value(), vm->record.value());
  EXPECT_EQ(column("name", 3), "Flesh Eater II");
  EXPECT_EQ(column("minlevel", 3), "12");
  EXPECT_EQ(column("npcflag", 3), "129");
  EXPECT_EQ(column("rank", 3), "6");
  EXPECT_EQ(column("IconName", 3), "Interact");
  EXPECT_EQ(column("speed_run", 3), "1.5");
  EXPECT_EQ(column("subname", 3), "") << "an empty title stays empty, not NULL";
}

// The activity feed names a saved creature as the list shows it: the zhCN
// name while locales are on, the stored name otherwise, the entry for none
// (entry 3 has an empty name but a zhCN one).
TEST_F(CreatureTemplateDetailViewModelDbTest, ASaveIsLoggedUnderTheNameTheListShows) {
  exec("UPDATE " + table("creature_template") + " SET name = '' WHERE entry = 3");
  const struct {
    bool locale;
    std::int64_t entry;
    const char* logged;
  } cases[] = {{true, 54, "科瑞娜·斯蒂利"}, {false, 54, "Corina Steele"}, {true, 3, "食腐者"}, {false, 3, "3"}};
  // Grows with each case, 9 to 12, so the second save of entry 54 writes 10 over the 9 of the
  // first.
  int level = 9;
  for (const auto& c : cases) {
    // Set before the view model is made and loaded, so the whole case runs under one setting.
    setLocale(c.locale);
    // Leaves only this case's entry to be counted below.
    recorder.entries.clear();
    vm = makeViewModel();
    ASSERT_EQ(settle(vm->initSignals(c.entry)), "");
    // A value the row does not hold yet: a save that changes nothing is not logged.
    type("minLevel", QString::number(level++));
    ASSERT_EQ(settle(vm->persist()), "");
    test::drainEvents();
    ASSERT_EQ(recorder.entries.size(), 1u) << c.entry << c.locale;
    EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::update);
    EXPECT_EQ(recorder.entries[0].entityName, c.logged) << c.locale;
  }
}

TEST_F(CreatureTemplateDetailViewModelDbTest, SavingEveryFixtureRowUnchangedLeavesTheTableAsItWas) {
  const std::string before = checksum("creature_template");
  const auto entries = admin().query("SELECT entry FROM " + table("creature_template") + " ORDER BY entry");
  // A nearly empty fixture would let the loop pass without testing much.
  ASSERT_GT(entries.size(), 50u);
  // One view model serves all rows, so each load must replace everything the row before left in
  // the form; a leftover value would be saved into the next row and change the checksum.
  for (const auto& row : entries) {
    const std::int64_t entry = std::stoll(row.at(0).value());
    ASSERT_EQ(settle(vm->initSignals(entry)), "") << entry;
    ASSERT_EQ(settle(vm->persist()), "") << entry;
  }
  EXPECT_EQ(checksum("creature_template"), before);
}

TEST_F(CreatureTemplateDetailViewModelDbTest, ADuplicateEntryIsRefusedAndChangesNothing) {
  const std::string before = checksum("creature_template");
  // A new creature typed onto an existing entry.
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  type("entry", QStringLiteral("3"));
  // The failure's own text names the table, while the error signal below holds the sentence meant
  // for the user.
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_template");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  // A stored creature moved onto another one.
  ASSERT_EQ(settle(vm->initSignals(6)), "");
  type("entry", QStringLiteral("3"));
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_template");
  EXPECT_EQ(vm->storedKey.value(), 6);
  // The form says 3, but the record and the stored key still describe row 6, so a later save would
  // still address the right row.
  EXPECT_EQ(vm->record.value()->entry, 6);
  EXPECT_EQ(checksum("creature_template"), before);
  // Drained first, so that an entry still on its way would be seen.
  test::drainEvents();
  EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(CreatureTemplateDetailViewModelDbTest, ChangingTheEntryMovesTheRowAndTheStoredKey) {
  ASSERT_EQ(settle(vm->initSignals(6)), "");
  type("entry", QStringLiteral("500"));
  ASSERT_EQ(settle(vm->persist()), "");
  // The key follows the move, and the next save is aimed at row 500.
  EXPECT_EQ(vm->storedKey.value(), 500);
  // No row is left under 6, so the creature was moved and not copied.
  EXPECT_EQ(creatureCount("entry = 6"), "0");
  EXPECT_EQ(column("name", 500), "Kobold Vermin");
}

TEST_F(CreatureTemplateDetailViewModelDbTest, InputThatCannotBeSavedWritesNothing) {
  const std::string before = checksum("creature_template");
  // The second text is the input and the third the expected error. Format errors name the column
  // (minlevel), not the form field (minLevel).
  const struct {
    const char* field;
    const char* text;
    const char* shown;
  } cases[] = {
      {"entry", "", "字段 entry 不能为空，请检查后重试"},  // emptied: refused as empty, not read as 0
      {"entry", "-5", "生物模板编号（entry）必须不小于 1，请修改后重试"},
      {"minLevel", "-", "字段 minlevel 的值格式不正确，请检查后重试"},
      {"maxLevel", "3-", "字段 maxlevel 的值格式不正确，请检查后重试"},
      {"speedRun", "1..2", "字段 speed_run 的值格式不正确，请检查后重试"},
  };
  for (const auto& c : cases) {
    // Loading again clears the bad text of the previous case, which would otherwise be refused
    // along with the new one.
    ASSERT_EQ(settle(vm->initSignals(3)), "");
    type(c.field, QString::fromUtf8(c.text));
    EXPECT_NE(settle(vm->persist()), "") << c.field << c.text;
    EXPECT_EQ(vm->error.value(), QString::fromUtf8(c.shown)) << c.field << c.text;
    EXPECT_EQ(vm->storedKey.value(), 3);
    // A refused save has to end as well; a view model left busy would look as if it were still
    // saving.
    EXPECT_FALSE(vm->busy.value());
  }
  EXPECT_EQ(checksum("creature_template"), before);
}

TEST_F(CreatureTemplateDetailViewModelDbTest, AValueTheServerRefusesNamesItsField) {
  const std::string before = checksum("creature_template");
  // The text is a QString here because the name of 101 characters is built at run time.
  const struct {
    const char* field;
    QString text;
    const char* shown;
  } cases[] = {
      {"minLevel", QStringLiteral("300"), "「最低等级」的值超出允许范围，请检查后重试"},
      {"faction", QStringLiteral("-1"), "「阵营模板」的值超出允许范围，请检查后重试"},
      {"name", QString(101, QLatin1Char('x')), "「名称」的内容过长，请检查后重试"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(settle(vm->initSignals(3)), "");
    type(c.field, c.text);
    // Kept as an exception, because saveFailureText() works from the failure itself, with the
    // sections supplying the label shown in place of the column name.
    const std::exception_ptr failure = failureOf(vm->persist());
    ASSERT_TRUE(failure) << c.field;
    EXPECT_EQ(saveFailureText(failure, creatureTemplateSections(), vm->form()), QString::fromUtf8(c.shown));
  }
  EXPECT_EQ(checksum("creature_template"), before);
}

}  // namespace
