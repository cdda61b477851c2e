// The builder over a recording driver: what each operation sends, and what it
// refuses before anything is sent.
#include <gtest/gtest.h>

#include <memory>

#include "quib/argument_error.hpp"
#include "quib/query_builder/quib.hpp"
#include "recording_driver.hpp"

namespace quib {
namespace {

using test::RecordingDriver;
using test::row;

// gtest builds a new fixture for each test, so no log entry or scripted result carries over.
// Members are initialised from top to bottom, and quib must stay below driver, which it is built
// from.
class QueryBuilderTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingDriver> driver = std::make_shared<RecordingDriver>();
  std::vector<QuibQuery> heard;
  Quib quib{driver, [this](const QuibQuery& q) { heard.push_back(q); }};

  // Needs at least one sent statement, since back() on an empty log is undefined. The reference
  // points into the log and can dangle once another statement is recorded, so the tests ask for it
  // again after each call.
  const test::Recorded& last() { return driver->log.back(); }
};

// Returns the message of the QuibException that f must throw, so that callers compare the whole
// text. An exception of another type passes through and fails the test.
template <class F>
std::string quibMessage(F&& f) {
  try {
    f();
  } catch (const QuibException& e) {
    EXPECT_FALSE(e.cause());
    return e.message();
  }
  ADD_FAILURE() << "no QuibException";
  return {};
}

TEST_F(QueryBuilderTest, WorkedExampleThroughTheBuilder) {
  quib.table("creature_template as ct")
      .select({"ct.entry", "ct.name"})
      .leftJoin("creature_template_locale as ctl",
                [](JoinClause& j) { j.on("ct.entry", "ctl.entry").where("ctl.locale", "zhCN"); })
      .where("ct.entry", 7)
      .orderBy("ct.entry")
      .limit(50)
      .offset(0)
      .get();
  ASSERT_EQ(driver->log.size(), 1u);
  EXPECT_EQ(last().kind, "select");
  EXPECT_EQ(last().sql,
            "select ct.entry, ct.name from creature_template as ct left join creature_template_locale as ctl on "
            "ct.entry = ctl.entry and ctl.locale = ? where ct.entry = ? order by ct.entry asc limit ? offset ?");
  // Values stand in the order of their placeholders: join, where, limit, offset. An offset of 0 is
  // still written and bound, not treated as unset.
  EXPECT_EQ(last().bindings,
            (std::vector<Value>{std::string("zhCN"), std::int64_t{7}, std::int64_t{50}, std::int64_t{0}}));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].kind, QuibQuery::Kind::Select);
  EXPECT_EQ(heard[0].sql, last().sql);
}

TEST_F(QueryBuilderTest, SelectsStarUnlessToldOtherwise) {
  quib.table("t").get();
  EXPECT_EQ(last().sql, "select * from t");
  quib.table("t").select({}).get();
  EXPECT_EQ(last().sql, "select * from t");
}

TEST_F(QueryBuilderTest, ParamsBindTheirNaturalType) {
  quib.table("t").where("a", 3u).where("b", -2).where("c", true).where("d", 1.5f).where("e", std::string("x")).get();
  // Comparing variants compares the held type as well as the value, so 3u must arrive unsigned,
  // true as the signed integer 1, and 1.5f as a float and not a double.
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::uint64_t{3}, std::int64_t{-2}, std::int64_t{1}, 1.5f,
                                                 std::string("x")}));
}

TEST_F(QueryBuilderTest, EmptyWhereInAnswersWithoutTheServer) {
  // Nothing is in an empty list, and the two conditions are joined by "and", so no row can match
  // whatever a holds. Each call below answers from that alone, first() with the exception it also
  // throws when a query finds nothing.
  auto q = quib.table("t").where("a", 1).whereIn("e", std::vector<Value>{});
  EXPECT_TRUE(q.get().empty());
  EXPECT_EQ(q.count(), 0);
  EXPECT_TRUE(q.pluck("e").empty());
  EXPECT_EQ(quibMessage([&] { q.first(); }), "No record found");
  // The same inside a nested group.
  auto nested = quib.table("t").whereNested([](QueryBuilder& b) { b.whereIn("e", std::vector<Value>{}); });
  EXPECT_TRUE(nested.get().empty());
  EXPECT_TRUE(driver->log.empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(QueryBuilderTest, EmptyWhereInWithALaterOrRunsWithOneEqualsZero) {
  // With an "or" behind it the empty list no longer decides the result, as rows with a = 1 may
  // still match. The query has to run, and the list is written as 1 = 0 because MySQL does not
  // accept "in ()".
  auto q = quib.table("t").whereIn("e", std::vector<Value>{}).orWhere("a", 1);
  q.get();
  EXPECT_EQ(last().sql, "select * from t where 1 = 0 or a = ?");
  driver->results.push_back({row({{"aggregate", std::int64_t{4}}})});
  EXPECT_EQ(q.count(), 4);
  EXPECT_EQ(last().sql, "select COUNT(*) as aggregate from t where 1 = 0 or a = ?");
  // An "or" inside the nested group lifts the short-circuit as well.
  quib.table("t").whereNested([](QueryBuilder& b) { b.whereIn("e", std::vector<Value>{}).orWhere("a", 2); }).get();
  EXPECT_EQ(last().sql, "select * from t where (1 = 0 or a = ?)");
}

TEST_F(QueryBuilderTest, EmptyWhereNotInRunsWithOneEqualsOne) {
  // An empty list excludes no row, so the answer depends on the table. Unlike the empty whereIn,
  // this must go to the server.
  quib.table("t").whereNotIn("e", std::vector<Value>{}).get();
  ASSERT_EQ(driver->log.size(), 1u);
  EXPECT_EQ(last().sql, "select * from t where 1 = 1");
}

TEST_F(QueryBuilderTest, WhereInFromTypedVectors) {
  quib.table("t").whereIn("e", std::vector<std::uint32_t>{1, 2}).whereNotIn("f", {3, 4}).get();
  EXPECT_EQ(last().sql, "select * from t where e in (?, ?) and f not in (?, ?)");
  EXPECT_EQ(last().bindings,
            (std::vector<Value>{std::uint64_t{1}, std::uint64_t{2}, std::int64_t{3}, std::int64_t{4}}));
}

TEST_F(QueryBuilderTest, FilterConditions) {
  // The one value of whereAny is bound once per column, so the pattern appears twice among the
  // bindings. The raw condition and the nested group get parentheses, which keep an "or" inside
  // them from taking in the conditions around them.
  quib.table("creature_template")
      .whereAny({"`name`", "`subname`"}, "%wolf%")
      .whereNotNull("ScriptName")
      .whereRaw("(npcflag & ?) != 0", {std::int64_t{128}})
      .whereNested([](QueryBuilder& b) { b.where("minlevel", 10, ">=").orWhere("maxlevel", 80, "<"); })
      .groupBy("faction")
      .orderBy("entry", "desc")
      .get();
  EXPECT_EQ(last().sql,
            "select * from creature_template where (`name` like ? or `subname` like ?) and ScriptName is not null "
            "and ((npcflag & ?) != 0) and (minlevel >= ? or maxlevel < ?) group by faction order by entry desc");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::string("%wolf%"), std::string("%wolf%"), std::int64_t{128},
                                                 std::int64_t{10}, std::int64_t{80}}));
}

TEST_F(QueryBuilderTest, NestedGroupWithNothingInItIsLeftOut) {
  quib.table("t").where("a", 1).whereNested([](QueryBuilder&) {}).get();
  EXPECT_EQ(last().sql, "select * from t where a = ?");
}

TEST_F(QueryBuilderTest, BadOrderDirectionAppendsNothing) {
  auto q = quib.table("t");
  try {
    q.orderBy("a", "up");
    FAIL() << "no ArgumentError";
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.name(), "direction");
    EXPECT_EQ(e.message(), "must be 'asc' or 'desc'");
  }
  // The direction is checked before the order is stored, so a caller that catches the error still
  // holds the builder without a half-made entry.
  EXPECT_TRUE(q.orders().empty());
}

TEST_F(QueryBuilderTest, LeftJoinNeedsACondition) {
  EXPECT_EQ(quibMessage([&] { quib.table("t").leftJoin("u", [](JoinClause&) {}); }), "Join condition cannot be empty");
}

TEST_F(QueryBuilderTest, FirstLimitsToOneAndFailsOnNoRow) {
  // The driver does not obey the limit and returns both rows, so the test also shows that first()
  // takes the front one, 5 and not 6.
  driver->results.push_back({row({{"entry", std::int64_t{5}}}), row({{"entry", std::int64_t{6}}})});
  QuibResult r = quib.table("t").where("a", 1).limit(50).first();
  EXPECT_EQ(last().sql, "select * from t where a = ? limit ?");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::int64_t{1}, std::int64_t{1}}));
  EXPECT_EQ(r["entry"], Value{std::int64_t{5}});
  EXPECT_EQ(quibMessage([&] { quib.table("t").first(); }), "No record found");
}

TEST_F(QueryBuilderTest, PluckSelectsTheOneColumn) {
  driver->results.push_back({row({{"entry", std::int64_t{1}}}), row({{"entry", std::int64_t{2}}})});
  // pluck() puts its own column in place of the selected ct.name. The row names the column entry,
  // without the table alias, and the values are still found.
  auto values = quib.table("creature_template as ct").select({"ct.name"}).orderBy("ct.entry").pluck("ct.entry");
  EXPECT_EQ(last().sql, "select ct.entry from creature_template as ct order by ct.entry asc");
  EXPECT_EQ(values, (std::vector<Value>{std::int64_t{1}, std::int64_t{2}}));
}

TEST_F(QueryBuilderTest, CountForms) {
  driver->results.push_back({row({{"aggregate", std::int64_t{12}}})});
  // The count covers all matching rows and not one page, so order, limit, offset and lock are left
  // out, and 5 and 10 must vanish from the bindings with their placeholders.
  EXPECT_EQ(quib.table("t").where("a", 1).orderBy("a").limit(5).offset(10).lockForUpdate().count(), 12);
  EXPECT_EQ(last().sql, "select COUNT(*) as aggregate from t where a = ?");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::int64_t{1}}));

  // Grouped: groups are counted, not the rows of the table.
  driver->results.push_back({row({{"aggregate", std::int64_t{3}}})});
  // A plain COUNT(*) beside group by would give one row per group with that group's size. Wrapping
  // the grouped select makes each group one row to count. The having stays because it removes
  // groups; the limit goes, so the answer can be 3 despite limit(2).
  EXPECT_EQ(quib.table("t").where("a", 1).groupBy("k").having("k", 0, ">").orderBy("k").limit(2).count(), 3);
  EXPECT_EQ(last().sql,
            "SELECT COUNT(*) as aggregate FROM (select 1 from t where a = ? group by k having k > ?) as quib_sub");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::int64_t{1}, std::int64_t{0}}));

  // The aggregate as text, as garbage, as another type, and no row at all.
  driver->results.push_back({row({{"aggregate", std::string("41")}})});
  EXPECT_EQ(quib.table("t").count(), 41);
  driver->results.push_back({row({{"aggregate", std::string("4x")}})});
  // The whole text must be a number: the leading 4 is not taken on its own. The 2.0 below is not
  // converted either, though it is whole.
  EXPECT_EQ(quib.table("t").count(), 0);
  driver->results.push_back({row({{"aggregate", 2.0}})});
  EXPECT_EQ(quib.table("t").count(), 0);
  driver->results.push_back({});
  EXPECT_EQ(quib.table("t").count(), 0);
  driver->results.push_back({row({{"aggregate", std::uint64_t{9}}})});
  EXPECT_EQ(quib.table("t").count(), 9);
}

TEST_F(QueryBuilderTest, UnionsCarryTheTrailingOrderLimitAndOffset) {
  auto q = quib.table("a")
               .select({"id"})
               .where("x", 1)
               .unionRaw("select id from b where y = ?", {std::int64_t{2}}, true)
               .unionRaw("select id from c")
               .orderBy("id", "desc")
               .limit(10)
               .offset(20);
  // Order, limit and offset come after the last union and so apply to the combined rows; their
  // values are bound last.
  q.get();
  EXPECT_EQ(last().sql,
            "select id from a where x = ? union all select id from b where y = ? union select id from c order by id "
            "desc limit ? offset ?");
  EXPECT_EQ(last().bindings,
            (std::vector<Value>{std::int64_t{1}, std::int64_t{2}, std::int64_t{10}, std::int64_t{20}}));
  driver->results.push_back({row({{"id", std::int64_t{1}}})});
  q.first();
  EXPECT_EQ(last().sql,
            "select id from a where x = ? union all select id from b where y = ? union select id from c order by id "
            "desc limit ? offset ?");
  // Only the limit changes, from 10 to 1. The offset of 20 stays, so first() means the first row
  // of the requested page.
  EXPECT_EQ(last().bindings,
            (std::vector<Value>{std::int64_t{1}, std::int64_t{2}, std::int64_t{1}, std::int64_t{20}}));
  // For a union the limit and offset stay inside the counted select, unlike in the plain count: 25
  // combined rows with limit 10 and offset 20 count as 5. No result is queued, so only the text is
  // checked.
  q.count();
  EXPECT_EQ(last().sql,
            "SELECT COUNT(*) as aggregate FROM (select id from a where x = ? union all select id from b where y = ? "
            "union select id from c order by id desc limit ? offset ?) as quib_sub");
}

TEST_F(QueryBuilderTest, InsertUpdateDelete) {
  // The second row has no b and gets a null in its place, as each group of values needs one
  // placeholder per column.
  quib.table("t").insert({{{"a", 1}, {"b", "x"}}, {{"a", 2}}});
  EXPECT_EQ(last().kind, "statement");
  EXPECT_EQ(last().sql, "insert into t (a, b) values (?, ?), (?, ?)");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::int64_t{1}, std::string("x"), std::int64_t{2}, Value{}}));

  driver->affected = 3;
  // The where condition alone picks the rows of an update; the order and limit do not reach the
  // SQL. The set values are bound ahead of the where value, as their placeholders come first.
  EXPECT_EQ(quib.table("t").where("id", 9).orderBy("id").limit(1).update({{"`name`", "n"}}), 3);
  EXPECT_EQ(last().kind, "affecting");
  EXPECT_EQ(last().sql, "update t set `name` = ? where id = ?");
  EXPECT_EQ(last().bindings, (std::vector<Value>{std::string("n"), std::int64_t{9}}));
  EXPECT_EQ(quib.table("t").update({{"a", 1}}, true), 3);
  EXPECT_EQ(last().sql, "update t set a = ?");

  EXPECT_EQ(quib.table("t").where("id", 9).delete_(), 3);
  EXPECT_EQ(last().sql, "delete from t where id = ?");
  EXPECT_EQ(quib.table("t").delete_(true), 3);
  EXPECT_EQ(last().sql, "delete from t");
}

TEST_F(QueryBuilderTest, WriteRefusalsSendNothing) {
  EXPECT_EQ(quibMessage([&] { quib.table("t").insert({}); }), "Cannot insert an empty list of data");
  EXPECT_EQ(quibMessage([&] { quib.table("t").where("id", 1).update({}); }), "Cannot update with an empty data map");
  EXPECT_EQ(quibMessage([&] { quib.table("t").update({{"a", 1}}); }),
            "Calling update() without WHERE clause will update all records. Use update(data, allowWithoutWhere: "
            "true) if this is intentional.");
  EXPECT_EQ(quibMessage([&] { quib.table("t").delete_(); }),
            "Calling delete() without WHERE clause will delete all records. Use delete(allowWithoutWhere: true) if "
            "this is intentional.");
  EXPECT_TRUE(driver->log.empty());
}

TEST_F(QueryBuilderTest, RawStatementsAndTransactions) {
  quib.statement("select version()");
  EXPECT_EQ(heard.back().kind, QuibQuery::Kind::Statement);
  EXPECT_EQ(quib.affectingStatement("delete from t where id = ?", {std::int64_t{1}}), 1);
  EXPECT_EQ(heard.back().kind, QuibQuery::Kind::AffectingStatement);
  // The driver's transaction() takes a callback without a result, so quib has to carry the 42 out
  // to the caller itself.
  int result = quib.transaction([&] {
    quib.statement("insert into t values (1)");
    return 42;
  });
  EXPECT_EQ(result, 42);
  std::vector<std::string> kinds;
  for (const auto& r : driver->log) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"statement", "affecting", "begin", "statement", "commit"}));
  quib.close();
  EXPECT_EQ(driver->closed, 1);
}

TEST(QuibResult, MapsKeepColumnOrderAndUnknownNamesFail) {
  // The name z comes twice. Both entries stay in the map, which is why its size is 3, while a
  // lookup by name stops at the first and gives 1.
  QuibResult r = QuibResult::fromMap({{"z", std::int64_t{1}}, {"a", std::string("x")}, {"z", std::int64_t{2}}});
  auto map = r.toMap();
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[0].first, "z");
  EXPECT_EQ(map[1].first, "a");
  EXPECT_EQ(r["z"], Value{std::int64_t{1}});
  try {
    (void)r["missing"];
    FAIL() << "no argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Column missing not found");
  }
}

TEST(QuibException, TextWithAndWithoutCause) {
  EXPECT_STREQ(QuibException("boom").what(), "QuibException: boom");
  QuibException wrapped("outer", std::make_exception_ptr(std::runtime_error("inner")));
  // The cause is added on a line of its own unless the message already contains its text, as in
  // the two cases below.
  EXPECT_STREQ(wrapped.what(), "QuibException: outer\nCaused by: inner");
  // A message that already is (or quotes) the cause's text names it once.
  QuibException same("inner", std::make_exception_ptr(std::runtime_error("inner")));
  EXPECT_STREQ(same.what(), "QuibException: inner");
  QuibException quoting("statement failed: inner", std::make_exception_ptr(std::runtime_error("inner")));
  EXPECT_STREQ(quoting.what(), "QuibException: statement failed: inner");
}

}  // namespace
}  // namespace quib
