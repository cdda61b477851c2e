// What a creature save writes: the columns the user changed since the row was
// loaded, so two users editing one row keep both changes (the later wins on
// the same column); text typed while the save runs stays in the form; and a
// name stored as malformed UTF-8 loads, opens and keeps its bytes.
#include <gtest/gtest.h>

#include <string>

#include "app_creature_detail/creature_detail_db.hpp"
#include "support/test_database.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class CreatureSaveChangesDbTest : public test::CreatureDetailDbTest {
 protected:
  std::unique_ptr<CreatureTemplateDetailViewModel> opened(std::int64_t entry) {
    auto vm = makeViewModel();
    EXPECT_EQ(settle(vm->initSignals(entry)), "");
    return vm;
  }
  static void type(StringFieldController& c, const char* text) { c.editingController().setText(QString::fromUtf8(text)); }
  static void type(IntFieldController& c, const char* text) { c.editingController().setText(QString::fromUtf8(text)); }
  std::string hexName(std::int64_t entry) {
    return scalar("SELECT HEX(name) FROM " + table("creature_template") + " WHERE entry = " + std::to_string(entry));
  }
};

TEST_F(CreatureSaveChangesDbTest, TwoUsersSavingOneRowKeepBothChanges) {
  auto a = opened(3);
  auto b = opened(3);
  type(a->nameController(), "A 改的名字");
  ASSERT_EQ(settle(a->persist()), "");
  type(b->form().intController("minLevel"), "33");
  ASSERT_EQ(settle(b->persist()), "");
  EXPECT_EQ(column("name", 3), "A 改的名字");
  EXPECT_EQ(column("minlevel", 3), "33");

  // The same column: the later save wins; A's own earlier change is not repeated.
  type(a->subNameController(), "from A");
  ASSERT_EQ(settle(a->persist()), "");
  type(b->subNameController(), "from B");
  ASSERT_EQ(settle(b->persist()), "");
  EXPECT_EQ(column("subname", 3), "from B");
  EXPECT_EQ(column("name", 3), "A 改的名字");
  EXPECT_EQ(column("minlevel", 3), "33");
}

TEST_F(CreatureSaveChangesDbTest, AnUnchangedSaveWritesNothingAndStillSucceeds) {
  auto vm = opened(3);
  exec("UPDATE " + table("creature_template") + " SET name = 'stored meanwhile', maxlevel = 44 WHERE entry = 3");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column("name", 3), "stored meanwhile");
  EXPECT_EQ(column("maxlevel", 3), "44");
}

TEST_F(CreatureSaveChangesDbTest, ARekeyedRowIsUpdatedUnderItsStoredKey) {
  auto vm = opened(6);
  type(vm->entryController(), "500");
  ASSERT_EQ(settle(vm->persist()), "");
  type(vm->nameController(), "moved");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(creatureCount("entry = 6"), "0");
  EXPECT_EQ(column("name", 500), "moved");
}

// The row lock of another session holds the save on its worker (the gate).
TEST_F(CreatureSaveChangesDbTest, TextTypedWhileTheSaveIsHeldSurvivesItsEnd) {
  auto vm = opened(3);
  type(vm->subNameController(), "saved");
  test::AdminConnection locker;
  locker.exec("START TRANSACTION");
  locker.exec("SELECT entry FROM " + table("creature_template") + " WHERE entry = 3 FOR UPDATE");
  auto save = vm->persist();
  type(vm->subNameController(), "typed meanwhile");
  type(vm->nameController(), "renamed meanwhile");
  EXPECT_TRUE(vm->busy.value());
  locker.exec("COMMIT");
  ASSERT_EQ(settle(save), "");
  EXPECT_EQ(vm->subNameController().editingController().text(), QStringLiteral("typed meanwhile"));
  EXPECT_EQ(vm->nameController().editingController().text(), QStringLiteral("renamed meanwhile"));
  EXPECT_EQ(column("subname", 3), "saved");
  EXPECT_EQ(vm->record.value()->subName, "saved");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column("subname", 3), "typed meanwhile");
  EXPECT_EQ(column("name", 3), "renamed meanwhile");
}

// An encoded high and low surrogate, the malformed text MariaDB takes into a
// utf8mb4 column (it refuses a stray byte even without strict mode; the codec's
// own test covers those): the list and the form read them as U+FFFD, and no
// save the user makes elsewhere rewrites them.
TEST_F(CreatureSaveChangesDbTest, ANameStoredAsMalformedUtf8KeepsItsBytes) {
  // MySQL refuses malformed UTF-8 in a utf8mb4 column, so no such bytes can be
  // stored there for a write to keep.
  if (test::onMysql()) GTEST_SKIP() << "MySQL stores no malformed UTF-8";
  exec("UPDATE " + table("creature_template") + " SET name = CONCAT('Bad', X'EDA080', 'name', X'EDBFBF') WHERE entry = 3");
  const std::string before = hexName(3);
  ASSERT_EQ(before, "426164EDA0806E616D65EDBFBF");

  CreatureTemplateListViewModel list(repository, bus);
  ASSERT_EQ(settle(list.initSignals()), "");
  EXPECT_EQ(list.error.value(), std::nullopt);
  bool listed = false;
  for (const auto& row : list.items.value()) {
    if (row.entry != 3) continue;
    listed = true;
    EXPECT_EQ(row.name, "Bad\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDname\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  }
  EXPECT_TRUE(listed);

  auto vm = opened(3);
  EXPECT_EQ(vm->nameController().editingController().text(),
            QStringLiteral("Bad\uFFFD\uFFFD\uFFFDname\uFFFD\uFFFD\uFFFD"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(hexName(3), before);
  type(vm->form().intController("minLevel"), "21");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(hexName(3), before);
  EXPECT_EQ(column("minlevel", 3), "21");

  // Only the user's own edit rewrites it.
  type(vm->nameController(), "Good name");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column("name", 3), "Good name");
}

}  // namespace
