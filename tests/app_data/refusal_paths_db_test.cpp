// A value the server refuses reaches the user as one sentence that names the
// field, whichever way the write went: a form's save (an UPDATE), a row
// dialog's save and a list action (INSERTs). Each refusal is the server's
// own: a trigger on the scratch copy puts into the row the value its column
// cannot take, past the editor's checks, which would refuse most of them
// before the write. A refused write stores nothing and logs nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_quest_editor/quest_db.hpp"
#include "view_model/creature/creature_template_resistance_linked_list_view_model.hpp"
#include "view_model/player_create/player_create_info_child_view_models.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"

namespace zelk {
namespace {

using test::settle;

std::vector<std::string> refusalTables() {
  std::vector<std::string> tables = test::kQuestTables;
  tables.push_back("creature_template_resistance");
  tables.push_back("playercreateinfo_item");
  return tables;
}

class RefusalPathsDbTest : public test::EditorDbTest {
 protected:
  RefusalPathsDbTest() : EditorDbTest(refusalTables()) {}

  void SetUp() override {
    test::ensureCoreApplication();
    copyTables();
    ServiceLocator::instance().registerSingleton(bus);
    connectEditor();
    quest = scalar("SELECT MIN(ID) FROM " + table("quest_template"));
  }

 public:
  // While it lives, every `timing` (BEFORE INSERT or BEFORE UPDATE) write of
  // `table` runs `body` on the row first.
  struct Trigger {
    Trigger(RefusalPathsDbTest& owner, const std::string& timing, const std::string& table, const std::string& body)
        : owner(owner), name(owner.table("zelk_refusal")) {
      owner.exec("CREATE TRIGGER " + name + " " + timing + " ON " + owner.table(table) + " FOR EACH ROW " + body);
    }
    ~Trigger() { owner.exec("DROP TRIGGER IF EXISTS " + name); }
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;
    RefusalPathsDbTest& owner;
    std::string name;
  };

  // "保存" of the quest form after a change of its minimum level (to `level`, or to another one).
  std::string formSave(std::optional<int> level = std::nullopt) {
    QuestTemplateDetailViewModel vm(std::make_shared<QuestTemplateRepository>(), bus);
    if (settle(vm.initSignals(std::stoll(quest))) != "") return "not loaded";
    const int minLevel = vm.form().intController("minLevel").collect();
    vm.form().intController("minLevel").init(level.value_or(minLevel == 1 ? 2 : 1));
    if (settle(vm.persist()) == "") return "saved";
    return vm.error.value().value_or(QString()).toStdString();
  }
  // "保存" of the new-item dialog of a race and class.
  std::string itemDialogSave() {
    PlayerCreateInfoItemLinkedListViewModel vm(std::make_shared<PlayerCreateInfoItemRepository>(), bus);
    if (settle(vm.setLinkKey(PlayerCreateInfoKey{1, 1})) != "" || settle(vm.create()) != "") return "not opened";
    vm.itemIdController().init(987654);
    if (settle(vm.persist()) == "") return "saved";
    return vm.error.value().value_or(QString()).toStdString();
  }
  // "复制" in the quest list.
  std::string listCopy() {
    QuestTemplateListViewModel vm(std::make_shared<QuestTemplateRepository>(), bus);
    if (settle(vm.initSignals()) != "") return "not listed";
    if (settle(vm.copy(std::stoll(quest))) == "") return "copied";
    return vm.error.value().value_or(QString()).toStdString();
  }
  // The resistance tab of a creature: "保存" of its new-row dialog, or "复制" of a row.
  std::string resistance(bool copy) {
    CreatureTemplateResistanceLinkedListViewModel vm(std::make_shared<CreatureTemplateResistanceRepository>(), bus);
    const std::int64_t creature = std::stoll(scalar("SELECT MIN(CreatureID) FROM " + table("creature_template_resistance")));
    const std::int64_t school = std::stoll(scalar("SELECT MIN(School) FROM " + table("creature_template_resistance") +
                                                  " WHERE CreatureID = " + std::to_string(creature)));
    if (settle(vm.setLinkKey(creature)) != "") return "not listed";
    if (copy) {
      if (settle(vm.copy(CreatureTemplateResistanceKey{creature, school})) == "") return "copied";
    } else {
      if (settle(vm.create()) != "") return "not opened";
      vm.resistanceController().init(10);
      if (settle(vm.persist()) == "") return "saved";
    }
    return vm.error.value().value_or(QString()).toStdString();
  }

  std::string quest;
};

TEST_F(RefusalPathsDbTest, EachRefusalOfTheServerNamesItsFieldOnEveryPath) {
  struct Path {
    const char* name;
    std::string timing;
    std::string table;
    std::string numberColumn;  // an integer column the trigger spoils
    std::string textColumn;    // a text column it overfills
    std::function<std::string(RefusalPathsDbTest&)> write;
  };
  const std::vector<Path> paths = {
      {"form", "BEFORE UPDATE", "quest_template", "MinLevel", "LogTitle", [](RefusalPathsDbTest& t) { return t.formSave(); }},
      {"row dialog", "BEFORE INSERT", "playercreateinfo_item", "amount", "Note", [](RefusalPathsDbTest& t) { return t.itemDialogSave(); }},
      {"list action", "BEFORE INSERT", "quest_template", "MinLevel", "LogTitle", [](RefusalPathsDbTest& t) { return t.listCopy(); }},
  };
  struct Code {
    int code;
    bool text;          // the text column, else the number one
    std::string value;  // what the trigger puts into it
    std::string says;   // after "字段 <column>"
  };
  const std::vector<Code> codes = {
      {1048, false, "NULL", " 不能为空，数据库拒绝保存，请检查后重试"},
      {1264, false, "99999999999", " 的值超出范围，数据库拒绝保存，请检查后重试"},
      {1265, false, "'7x'", " 的值与列的类型不符，数据库拒绝保存，请检查后重试"},
      {1366, false, "'seven'", " 的值与列的类型不符，数据库拒绝保存，请检查后重试"},
      {1406, true, "REPEAT('x', 70000)", " 的值过长，数据库拒绝保存，请检查后重试"},
  };
  for (const Path& path : paths) {
    for (const Code& code : codes) {
      SCOPED_TRACE(std::string(path.name) + " " + std::to_string(code.code));
      const std::string column = code.text ? path.textColumn : path.numberColumn;
      const std::string before = checksum(path.table);
      {
        const Trigger spoil(*this, path.timing, path.table, "SET NEW.`" + column + "` = " + code.value);
        EXPECT_EQ(path.write(*this), "字段 " + column + code.says);
      }
      EXPECT_EQ(checksum(path.table), before);
    }
  }
  EXPECT_TRUE(activity().empty());
  // Without the triggers each path writes.
  EXPECT_EQ(formSave(), "saved");
  EXPECT_EQ(itemDialogSave(), "saved");
  EXPECT_EQ(listCopy(), "copied");
}

// CHECK refusals (MariaDB 4025): a constraint of the schema names its field
// through the editor's list of them; one the editor does not know names itself.
TEST_F(RefusalPathsDbTest, ACheckRefusalNamesItsFieldOrItsConstraint) {
  const std::string before = checksum("creature_template_resistance");
  {
    const Trigger spoil(*this, "BEFORE INSERT", "creature_template_resistance", "SET NEW.`School` = 0");
    EXPECT_EQ(resistance(false), "字段 School 的值必须在 1 到 6 之间，请检查后重试");
    EXPECT_EQ(resistance(true), "字段 School 的值必须在 1 到 6 之间，请检查后重试");
  }
  EXPECT_EQ(checksum("creature_template_resistance"), before);

  // A level the form takes (a TINYINT UNSIGNED) but a constraint of this copy does not.
  exec("ALTER TABLE " + table("quest_template") + " ADD CONSTRAINT `zelk_level_chk` CHECK (`MinLevel` <= 200)");
  const std::string quests = checksum("quest_template");
  EXPECT_EQ(formSave(210), "数据库的检查约束 zelk_level_chk 拒绝了该值，请检查后重试");
  {
    const Trigger spoil(*this, "BEFORE INSERT", "quest_template", "SET NEW.`MinLevel` = 210");
    EXPECT_EQ(listCopy(), "数据库的检查约束 zelk_level_chk 拒绝了该值，请检查后重试");
  }
  EXPECT_EQ(checksum("quest_template"), quests);
  EXPECT_TRUE(activity().empty());

  EXPECT_EQ(resistance(false), "saved");
  EXPECT_EQ(resistance(true), "copied");
}

}  // namespace
}  // namespace zelk
