// The game object detail view model against the server and the fixture: a new
// game object's defaults and first save, every fixture row saved unchanged
// leaving the table as it was, the data editors following the type while every
// value stays, a type no name covers kept, and the keys: a typed entry taken
// meanwhile stored under the next one (and shown so), an entry moved, a move
// onto a taken entry refused, a missing entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_game_object_editor/game_object_db.hpp"
#include "constant/game_object_constants.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class GameObjectTemplateDetailDbTest : public test::GameObjectDbTest {
 protected:
  std::unique_ptr<GameObjectTemplateDetailViewModel> make() {
    return std::make_unique<GameObjectTemplateDetailViewModel>(repository, bus);
  }
  std::string column(std::int64_t entry, const std::string& name) {
    return scalar("SELECT `" + name + "` FROM " + table("gameobject_template") + " WHERE entry = " +
                  std::to_string(entry));
  }
  std::string maxEntry() { return scalar("SELECT MAX(entry) FROM " + table("gameobject_template")); }
  static QString dataText(GameObjectTemplateDetailViewModel& vm, int index) {
    return vm.dataController(index).numberController().editingController().text();
  }

  std::shared_ptr<GameObjectTemplateRepository> repository = std::make_shared<GameObjectTemplateRepository>();
};

TEST_F(GameObjectTemplateDetailDbTest, ANewGameObjectTakesTheNextEntryAndTheDefaults) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  const std::int64_t next = std::stoll(maxEntry()) + 1;
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(vm->entryController().collect(), next);
  EXPECT_EQ(vm->typeController().collect(), 0);
  EXPECT_EQ(vm->selectedType.value(), 0);
  EXPECT_EQ(vm->form().doubleController("size").collect(), 1.0);
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) EXPECT_EQ(vm->dataController(i).collect(), 0) << i;

  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), next);
  EXPECT_EQ(column(next, "size"), "1");
  EXPECT_EQ(column(next, "VerifiedBuild"), "0");
  // No name: the entry, as the list logs such a row.
  EXPECT_EQ(activity(), std::vector<std::string>{"gameobject_template create " + std::to_string(next)});
}

TEST_F(GameObjectTemplateDetailDbTest, EveryFixtureRowSavedUnchangedLeavesTheTableAsItWas) {
  exec("UPDATE " + table("gameobject_template") + " SET VerifiedBuild = NULL WHERE entry = 33");
  const std::string before = checksum("gameobject_template");
  std::vector<std::int64_t> entries;
  for (const auto& row : scratch_->admin().query("SELECT entry FROM " + table("gameobject_template"))) {
    entries.push_back(std::stoll(row.at(0).value_or("0")));
  }
  ASSERT_GE(entries.size(), 50u);
  for (const std::int64_t entry : entries) {
    auto vm = make();
    ASSERT_EQ(settle(vm->initSignals(entry)), "") << entry;
    ASSERT_EQ(settle(vm->persist()), "") << entry;
  }
  EXPECT_EQ(checksum("gameobject_template"), before);
  EXPECT_EQ(column(33, "VerifiedBuild"), "NULL");
}

TEST_F(GameObjectTemplateDetailDbTest, ATypeChangeSwitchesTheEditorsAndKeepsEveryValue) {
  // Entry 4 (a trap) with a value in every data column.
  std::string set;
  for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
    set += (i ? ", Data" : "Data") + std::to_string(i) + " = " + std::to_string(100 + i);
  }
  exec("UPDATE " + table("gameobject_template") + " SET " + set + ", Data4 = 5 WHERE entry = 4");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(4)), "");
  EXPECT_EQ(vm->selectedType.value(), 6);
  EXPECT_EQ(vm->dataController(4).editor(), IntegerFieldEditor::select);  // trap kinds; 5 is none of them
  EXPECT_EQ(vm->dataController(4).collect(), 5);
  EXPECT_EQ(vm->dataController(3).editor(), IntegerFieldEditor::reference);

  const struct {
    std::int64_t type;
    int index;
    IntegerFieldEditor editor;
  } steps[] = {
      {3, 1, IntegerFieldEditor::reference},  // "掉落模板"
      {0, 1, IntegerFieldEditor::reference},  // "锁 ID", the same value
      {0, 0, IntegerFieldEditor::select},
      {4, 0, IntegerFieldEditor::number},     // no schema: all unused
      {33, 6, IntegerFieldEditor::number},
      {40, 23, IntegerFieldEditor::number},   // no name, no schema
  };
  for (const auto& step : steps) {
    vm->typeController().init(step.type);
    EXPECT_EQ(vm->selectedType.value(), step.type);
    EXPECT_EQ(vm->dataController(step.index).editor(), step.editor) << step.type;
    for (int i = 0; i < kGameObjectDataFieldCount; ++i) {
      ASSERT_EQ(vm->dataController(i).collect(), i == 4 ? 5 : 100 + i) << step.type << "/" << i;
    }
  }
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column(4, "type"), "40");
  EXPECT_EQ(column(4, "Data4"), "5");
  EXPECT_EQ(column(4, "Data23"), "123");

  auto reloaded = make();
  ASSERT_EQ(settle(reloaded->initSignals(4)), "");
  EXPECT_EQ(reloaded->typeController().collect(), 40);  // outside the 36 names, kept
  EXPECT_EQ(reloaded->selectedType.value(), 40);
}

TEST_F(GameObjectTemplateDetailDbTest, HalfTypedNumbersFailTheSaveAndASwitchRestoresTheLastGoodOne) {
  exec("UPDATE " + table("gameobject_template") + " SET type = 0, Data2 = 3000 WHERE entry = 31");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(31)), "");
  const std::string before = checksum("gameobject_template");
  for (const char* typed : {"1-2", "-", "abc"}) {
    vm->dataController(2).numberController().editingController().setText(QString::fromUtf8(typed));
    EXPECT_EQ(settle(vm->persist()), std::string("invalid integer for \"数值\": ") + typed);
    EXPECT_EQ(vm->error.value(), QStringLiteral("字段 Data2 的值格式不正确，请检查后重试"));
  }
  EXPECT_EQ(checksum("gameobject_template"), before);
  vm->typeController().init(1);
  EXPECT_EQ(dataText(*vm, 2), QStringLiteral("3000"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column(31, "Data2"), "3000");
}

// The data columns are the form's own fields: what the form counts as unsaved, and what it refuses
// when left empty, as for any other column (emptied over a value other than 0 too, where the
// group would once have read 0); a settled save holds no change.
TEST_F(GameObjectTemplateDetailDbTest, TheDataColumnsCountAsChangesAndAnEmptiedOneIsRefused) {
  exec("UPDATE " + table("gameobject_template") + " SET type = 3, Data2 = 7, Data1 = 5 WHERE entry = 32");
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(32)), "");
  EXPECT_FALSE(vm->form().hasChanges());
  auto& restock = vm->dataController(2).numberController().editingController();
  restock.setText(QStringLiteral("901"));
  EXPECT_TRUE(vm->form().hasChanges());
  restock.setText(QStringLiteral("7"));
  EXPECT_FALSE(vm->form().hasChanges()) << "typed back";

  const std::string before = checksum("gameobject_template");
  restock.setText(QString());
  EXPECT_TRUE(vm->form().hasChanges());
  EXPECT_EQ(settle(vm->persist()), "value of Data2 is required");
  EXPECT_EQ(vm->error.value(), QStringLiteral("字段 Data2 不能为空，请检查后重试"));
  EXPECT_EQ(checksum("gameobject_template"), before);

  restock.setText(QStringLiteral("1200"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column(32, "Data2"), "1200");
  EXPECT_EQ(column(32, "Data1"), "5");
  EXPECT_FALSE(vm->form().hasChanges()) << "saved";
  restock.setText(QString());
  EXPECT_EQ(restock.text(), QString()) << "emptied over 1200 stays empty";
  EXPECT_EQ(settle(vm->persist()), "value of Data2 is required");
  EXPECT_EQ(column(32, "Data2"), "1200");
}

TEST_F(GameObjectTemplateDetailDbTest, ATakenTypedEntryIsStoredUnderTheNextAndTheFormShowsIt) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  vm->entryController().init(31);  // taken
  vm->nameController().init(QStringLiteral("新对象"));
  const std::int64_t next = std::stoll(maxEntry()) + 1;
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), next);
  EXPECT_EQ(vm->entryController().collect(), next);
  EXPECT_EQ(column(next, "name"), "新对象");
  EXPECT_EQ(column(31, "name"), "Old Lion Statue");
  // The second save updates the stored row instead of moving it onto 31.
  vm->nameController().init(QStringLiteral("新对象二"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(column(31, "name"), "Old Lion Statue");
  EXPECT_EQ(column(next, "name"), "新对象二");
  EXPECT_EQ(activity(), (std::vector<std::string>{"gameobject_template create 新对象",
                                                  "gameobject_template update 新对象二"}));
}

TEST_F(GameObjectTemplateDetailDbTest, AnEditedEntryMovesTheRowUnlessTheEntryIsTaken) {
  auto vm = make();
  ASSERT_EQ(settle(vm->initSignals(31)), "");
  vm->entryController().init(32);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in gameobject_template");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), 31);
  EXPECT_EQ(column(31, "name"), "Old Lion Statue");

  vm->entryController().init(777777);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), 777777);
  EXPECT_EQ(column(777777, "name"), "Old Lion Statue");
  EXPECT_EQ(column(31, "name"), "NULL");
}

TEST_F(GameObjectTemplateDetailDbTest, AMissingEntryFailsTheLoadAndRefusesASave) {
  auto vm = make();
  EXPECT_EQ(settle(vm->initSignals(424242)), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gameobject_template") + " WHERE entry = 424242"), "0");
}

}  // namespace
