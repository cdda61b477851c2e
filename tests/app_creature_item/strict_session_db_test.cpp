// The editor's sessions are strict: a value its column cannot hold is refused
// with a Chinese text naming the column, never clamped or cut, and LIKE texts
// keep their backslash escapes.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app_creature_item/creature_item_db.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;

std::string shownText(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    return zelkErrorMessage(std::current_exception());
  }
  return "no failure";
}

class StrictSessionDbTest : public test::CreatureItemDbTest {
 protected:
  std::string row(std::int64_t entry) {
    return scalar("SELECT CONCAT_WS('|', minlevel, faction, name) FROM " + table("creature_template") +
                  " WHERE entry = " + std::to_string(entry));
  }
  CreatureTemplateRepository creatures;
};

TEST_F(StrictSessionDbTest, TheEditorsConnectionRunsInTheKnownMode) {
  // The application's own connect sets it, whatever the caller's settings say.
  quib::MysqlConfig config = test::editorConfig(scratch_->name());
  config.sqlMode.clear();
  Database::instance().connect(config, nullptr);
  const auto mode = Database::instance().quib().select("SELECT @@SESSION.sql_mode AS m").at(0)["m"];
  EXPECT_EQ(std::get<std::string>(mode), std::string(kEditorSqlMode));
  EXPECT_EQ(Database::instance().config()->sqlMode, std::string(kEditorSqlMode));
  // The tests' sessions are the editor's.
  EXPECT_EQ(test::editorConfig("").sqlMode, std::string(kEditorSqlMode));

  // A backslash in a LIKE text still matches itself.
  exec("INSERT INTO " + table("creature_template") + " (entry, name, subname) VALUES (800001, 'x', 'a\\\\b'), "
       "(800002, 'y', 'ab')");
  EXPECT_EQ(creatures.countCreatureTemplates(CreatureTemplateFilter{.entry = "", .name = "", .subName = "a\\b"}), 1);
}

TEST_F(StrictSessionDbTest, AValueTheColumnCannotHoldIsRefusedNamingTheColumn) {
  struct Case {
    const char* what;
    std::function<void(CreatureTemplateEntity&)> change;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"level above tinyint", [](auto& r) { r.minLevel = 300; }, "字段 minlevel 的值超出范围，数据库拒绝保存，请检查后重试"},
      {"negative unsigned level", [](auto& r) { r.minLevel = -1; },
       "字段 minlevel 的值超出范围，数据库拒绝保存，请检查后重试"},
      {"faction above smallint", [](auto& r) { r.faction = 70000; },
       "字段 faction 的值超出范围，数据库拒绝保存，请检查后重试"},
      {"name of 101 characters", [](auto& r) { r.name = std::string(101, 'n'); },
       "字段 name 的值过长，数据库拒绝保存，请检查后重试"},
  };
  const std::string before = row(3);
  const std::string checksumBefore = checksum("creature_template");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = *creatures.getCreatureTemplate(3);
    c.change(record);
    EXPECT_EQ(shownText([&] { creatures.updateCreatureTemplate(3, record, test::freshWrite()); }), c.text);
    record.entry = 800100;
    EXPECT_EQ(shownText([&] { creatures.storeCreatureTemplate(record, test::freshWrite()); }), c.text);
  }
  // Nothing clamped, cut or added.
  EXPECT_EQ(row(3), before);
  EXPECT_EQ(checksum("creature_template"), checksumBefore);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("creature_template") + " WHERE entry = 800100"), "0");

  // The largest value the column holds is stored as it is.
  auto record = *creatures.getCreatureTemplate(3);
  record.minLevel = 255;
  creatures.updateCreatureTemplate(3, record, test::freshWrite());
  EXPECT_EQ(creatures.getCreatureTemplate(3)->minLevel, 255);
}

}  // namespace
