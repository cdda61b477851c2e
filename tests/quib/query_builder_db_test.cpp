// A few builder queries run for real: reads on the world fixture, writes in a
// scratch database.
#include <gtest/gtest.h>

#include <memory>

#include "quib/query_builder/quib.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace quib {
namespace {

MysqlConfig configFor(const std::string& database) { return zelk::test::editorConfig(database); }

// The driver may deliver an integer as signed or unsigned, so both are accepted. Anything else,
// null included, records a failure and returns -1.
std::int64_t asInt(const Value& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (const auto* u = std::get_if<std::uint64_t>(&v)) return static_cast<std::int64_t>(*u);
  ADD_FAILURE() << "not an integer";
  return -1;
}

// Expected numbers come from a separate admin connection with handwritten SQL, so the builder is
// never checked against itself.
class QuibWorldDbTest : public ::testing::Test {
 protected:
  void TearDown() override { quib.close(); }

  zelk::test::AdminConnection admin;
  std::string world = zelk::test::dbEnv().worldDatabase;
  Quib quib{std::make_shared<MysqlDriver>(configFor(zelk::test::dbEnv().worldDatabase))};

  // A missing result becomes -1, which no real count can equal.
  std::int64_t adminCount(const std::string& sql) { return std::stoll(admin.scalar(sql).value_or("-1")); }
};

// The locale test belongs to the join condition. In a where clause it would drop creatures without
// a zhCN row, which the left join is meant to keep with a null name.
TEST_F(QuibWorldDbTest, PagedLocaleJoinAsInTheCreatureList) {
  auto rows = quib.table("creature_template as ct")
                  .select({"ct.entry", "ct.name", "ctl.Name as localeName"})
                  .leftJoin("creature_template_locale as ctl",
                            [](JoinClause& j) { j.on("ct.entry", "ctl.entry").where("ctl.locale", "zhCN"); })
                  .orderBy("ct.entry")
                  .limit(50)
                  .offset(0)
                  .get();
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.size(), 50u);
  // Result names lose the table prefix, so ct.entry is read as entry.
  EXPECT_EQ(rows.front().names(), (std::vector<std::string>{"entry", "name", "localeName"}));
  // Strictly rising entries prove the order and also that the join did not repeat a creature.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(asInt(rows[i - 1]["entry"]), asInt(rows[i]["entry"]));
  const std::int64_t total = adminCount("SELECT COUNT(*) FROM `" + world + "`.creature_template");
  EXPECT_EQ(quib.table("creature_template").count(), total);
}

// A plain COUNT(*) with GROUP BY returns one size per group, while count() must return how many
// groups there are.
TEST_F(QuibWorldDbTest, CountOfAGroupedQueryCountsGroups) {
  const std::int64_t groups =
      adminCount("SELECT COUNT(DISTINCT CreatureID) FROM `" + world + "`.creature_template_model");
  const std::int64_t rows = adminCount("SELECT COUNT(*) FROM `" + world + "`.creature_template_model");
  // If each creature had a single model, both numbers would be equal and the check below would
  // prove nothing.
  ASSERT_LT(groups, rows);
  EXPECT_EQ(quib.table("creature_template_model").groupBy("CreatureID").count(), groups);
}

TEST_F(QuibWorldDbTest, FirstPluckAndLikeFilters) {
  auto entries = quib.table("creature_template").orderBy("entry").limit(3).pluck("entry");
  ASSERT_EQ(entries.size(), 3u);
  auto one = quib.table("creature_template").where("entry", entries[1]).first();
  EXPECT_EQ(one["entry"], entries[1]);
  EXPECT_EQ(quib.table("creature_template").whereIn("entry", entries).count(), 3);
  EXPECT_EQ(quib.table("creature_template").where("entry", -5).get().size(), 0u);
  // get() returns an empty result when nothing matches, but first() throws. The try block is used
  // to check the message too.
  try {
    quib.table("creature_template").where("entry", -5).first();
    FAIL();
  } catch (const QuibException& e) {
    EXPECT_EQ(e.message(), "No record found");
  }
  // A LIKE with the wildcard escaped finds nothing, unescaped finds everything.
  EXPECT_EQ(quib.table("creature_template").whereAny({"`name`", "`subname`"}, "%\\%%").count(), 0);
  EXPECT_GT(quib.table("creature_template").whereAny({"`name`", "`subname`"}, "%%").count(), 0);
}

TEST(QuibScratchDbTest, WritesRoundTrip) {
  zelk::test::ScratchDatabase scratch;
  scratch.admin().exec("CREATE TABLE `" + scratch.name() +
                       "`.t (id INT PRIMARY KEY, name VARCHAR(20) NULL, ratio FLOAT NOT NULL DEFAULT 0)");
  Quib quib(std::make_shared<MysqlDriver>(configFor(scratch.name())));
  // The second row has no name, so null is bound for it, as the columns follow the first row.
  quib.table("t").insert({{{"id", 1}, {"name", "甲"}, {"ratio", 1.14286f}}, {{"id", 2}, {"ratio", 0.5f}}});
  auto rows = quib.table("t").orderBy("id").get();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["name"], Value{std::string("甲")});
  // 1.14286 has six significant digits, as many as MySQL prints for a FLOAT, so exact equality
  // holds.
  EXPECT_EQ(rows[0]["ratio"], Value{1.14286f});
  EXPECT_TRUE(isNull(rows[1]["name"]));
  // The result is the number of affected rows; the name really changes here, from null.
  EXPECT_EQ(quib.table("t").where("id", 2).update({{"name", "乙"}}), 1);
  EXPECT_EQ(quib.table("t").where("id", 99).update({{"name", "x"}}), 0);
  EXPECT_EQ(quib.table("t").whereIn("id", {1, 2}).delete_(), 2);
  EXPECT_EQ(quib.table("t").count(), 0);
  quib.close();
}

}  // namespace
}  // namespace quib
