// What a builder's write names for the driver: its table, and a read that
// tells afterwards whether the table shows the write. Each read-back is run on
// a real server before and after its write, on a table that cannot roll back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "quib/query_builder/quib.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace quib {
namespace {

TEST(TableNameOf, ReadsQuotedAndBareNamesWithOrWithoutTheirSchema) {
  const struct {
    const char* table;
    TableName name;
  } cases[] = {
      {"creature_loot_template", {"", "creature_loot_template"}},
      {"`w`.`gossip_menu`", {"w", "gossip_menu"}},
      {"`odd``name`", {"", "odd`name"}},
      {"zelk.dbc_spell", {"zelk", "dbc_spell"}},
      {"creature_template as ct", {"", "creature_template"}},
      {"  `quest_template_addon`", {"", "quest_template_addon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(tableNameOf(c.table), c.name);
  }
}

// Passes every call on, keeping the read-back of the last targeted write.
class ReadBackDriver : public MysqlDriver {
 public:
  using MysqlDriver::MysqlDriver;
  using MysqlDriver::affectingStatement;
  using MysqlDriver::statement;
  void statement(const std::string& sql, const std::vector<Value>& bindings, const WriteTarget& target) override {
    keep(target);
    MysqlDriver::statement(sql, bindings);
  }
  std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings,
                                  const WriteTarget& target) override {
    keep(target);
    return MysqlDriver::affectingStatement(sql, bindings);
  }
  std::optional<ReadBack> last;
  std::string lastTable;

 private:
  void keep(const WriteTarget& target) {
    lastTable = target.table;
    last = target.readBack();
  }
};

class WriteReadBackDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch.admin().exec("CREATE TABLE `" + scratch.name() +
                         "`.kept (id INT PRIMARY KEY, n INT NULL, f FLOAT NULL, t TEXT NULL) ENGINE=MyISAM");
    driver = std::make_shared<ReadBackDriver>(zelk::test::editorConfig(scratch.name()));
    quib.emplace(driver);
  }
  void TearDown() override { driver->close(); }

  // Whether the table shows the last write now.
  bool shows() {
    const ReadBack& back = driver->last.value();
    EXPECT_FALSE(back.sql.empty());
    const auto rows = driver->select(back.sql, back.bindings);
    const Value n = rows.empty() ? Value{} : rows.front()["n"];
    bool positive = false;
    if (const auto* i = std::get_if<std::int64_t>(&n)) positive = *i > 0;
    if (const auto* u = std::get_if<std::uint64_t>(&n)) positive = *u > 0;
    return back.landedWhenNone ? !positive : positive;
  }

  zelk::test::ScratchDatabase scratch;
  std::shared_ptr<ReadBackDriver> driver;
  std::optional<Quib> quib;
};

TEST_F(WriteReadBackDbTest, EachWriteIsSeenExactlyOnceItRan) {
  scratch.admin().exec("INSERT INTO `" + scratch.name() + "`.kept (id) VALUES (99)");
  // Insert, with a NULL, a float that no double spells exactly and CJK text.
  const ValueMap row{{"id", std::int64_t{1}}, {"n", Value{}}, {"f", 0.1f}, {"t", std::string("白色气泡")}};
  quib->table("kept").insert({row});
  EXPECT_EQ(driver->lastTable, "kept");
  EXPECT_TRUE(shows());
  scratch.admin().exec("DELETE FROM `" + scratch.name() + "`.kept WHERE id = 1");
  EXPECT_FALSE(shows()) << "a row gone again no longer shows";

  // Update of a key column and a float: the row under its new key with the new values.
  scratch.admin().exec("INSERT INTO `" + scratch.name() + "`.kept (id, n, f) VALUES (1, 5, 1.5)");
  EXPECT_EQ(quib->table("kept").where("id", std::int64_t{1}).update({{"id", std::int64_t{2}}, {"f", 0.3f}}), 1);
  EXPECT_TRUE(shows());
  scratch.admin().exec("UPDATE `" + scratch.name() + "`.kept SET id = 1 WHERE id = 2");
  EXPECT_FALSE(shows());

  // Delete: landed when nothing it matched is left.
  EXPECT_EQ(quib->table("kept").where("id", std::int64_t{99}).delete_(), 1);
  EXPECT_TRUE(shows());
  scratch.admin().exec("INSERT INTO `" + scratch.name() + "`.kept (id) VALUES (99)");
  EXPECT_FALSE(shows());
}

TEST_F(WriteReadBackDbTest, AWriteWhoseConditionIsNoEqualityHasNoReadBack) {
  scratch.admin().exec("INSERT INTO `" + scratch.name() + "`.kept (id, n) VALUES (1, 1), (2, 2)");
  quib->table("kept").where("n", std::int64_t{1}, ">").update({{"t", std::string("x")}});
  ASSERT_TRUE(driver->last);
  EXPECT_TRUE(driver->last->sql.empty());
  quib->table("kept").whereNull("t").orWhere("id", std::int64_t{1}).delete_();
  ASSERT_TRUE(driver->last);
  EXPECT_TRUE(driver->last->sql.empty());
}

}  // namespace
}  // namespace quib
