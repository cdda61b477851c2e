// The grammar as a pure function: exact SQL text and bindings in placeholder order.
#include <gtest/gtest.h>

#include "quib/grammar/mysql_grammar.hpp"

namespace quib {
namespace {

const MysqlGrammar& g() { return MysqlGrammar::shared(); }

// Leaves the type at its default, which compiles to column, comparator and one placeholder. The
// joining word comes before the comparator in the argument list, so a custom comparator needs
// both: basic("x", 5, "and", ">=").
Condition basic(std::string column, Value value, std::string boolean = "and", std::string comparator = "=") {
  Condition c;
  c.column = std::move(column);
  c.value = std::move(value);
  c.boolean = std::move(boolean);
  c.comparator = std::move(comparator);
  return c;
}

// Sets only the type. Fields that a test leaves alone keep their defaults, which the expected
// texts show to be "and" as joining word and "=" as comparator.
Condition of(ConditionType type) {
  Condition c;
  c.type = type;
  return c;
}

// Compiles the conditions inside a minimal select and returns just the text after "where ". At
// least one condition has to write something: without a where clause the prefix check fails and
// the text is shorter than the 22 characters to skip, so substr throws.
std::string where(std::vector<Condition> wheres, std::vector<Value>* bindings = nullptr) {
  SelectParts p;
  p.table = "t";
  p.wheres = std::move(wheres);
  CompiledQuery q = g().compileSelect(p);
  if (bindings) *bindings = q.bindings;
  const std::string prefix = "select * from t where ";
  EXPECT_EQ(q.sql.rfind(prefix, 0), 0u) << q.sql;
  return q.sql.substr(prefix.size());
}

// Follows one query through each clause. Bindings must come in the order of the question marks in
// the text, so the locale inside the join precedes the entry of the where clause, although a
// caller might have set them the other way round.
TEST(MysqlGrammar, WorkedExampleOfAPagedLocaleJoin) {
  SelectParts p;
  p.table = "creature_template as ct";
  p.columns = {"ct.entry", "ct.name"};
  Join j;
  j.type = JoinType::Left;
  j.table = "creature_template_locale as ctl";
  Condition on = of(ConditionType::On);
  on.first = "ct.entry";
  on.second = "ctl.entry";
  Condition locale = of(ConditionType::Where);
  locale.column = "ctl.locale";
  locale.value = std::string("zhCN");
  j.conditions = {on, locale};
  p.joins = {j};
  p.wheres = {basic("ct.entry", std::int64_t{7})};
  p.orders = {Order{"ct.entry", "asc", false, {}, {}}};
  p.limit = 50;
  // An offset of 0 is still written and bound; it is different from an offset that was never set.
  p.offset = 0;
  CompiledQuery q = g().compileSelect(p);
  EXPECT_EQ(q.sql,
            "select ct.entry, ct.name from creature_template as ct left join creature_template_locale as ctl on "
            "ct.entry = ctl.entry and ctl.locale = ? where ct.entry = ? order by ct.entry asc limit ? offset ?");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::string("zhCN"), std::int64_t{7}, std::int64_t{50}, std::int64_t{0}}));
}

// An empty column list and a lone star give the same text, and an expression such as COUNT(*)
// passes through without quoting.
TEST(MysqlGrammar, BareSelectIsColumnsFromTable) {
  SelectParts p;
  p.table = "creature_template";
  EXPECT_EQ(g().compileSelect(p).sql, "select * from creature_template");
  p.columns = {"*"};
  EXPECT_EQ(g().compileSelect(p).sql, "select * from creature_template");
  p.columns = {"COUNT(*) as aggregate"};
  CompiledQuery q = g().compileSelect(p);
  EXPECT_EQ(q.sql, "select COUNT(*) as aggregate from creature_template");
  EXPECT_TRUE(q.bindings.empty());
}

// Compiles each kind alone and compares both text and bindings. A lone condition shows no joining
// word, so the expected texts contain just the condition itself.
TEST(MysqlGrammar, WhereKinds) {
  struct Case {
    const char* name;
    Condition condition;
    std::string sql;
    std::vector<Value> bindings;
  };
  // An empty list needs its own form because MySQL rejects "in ()". Nothing is in an empty list,
  // so it becomes the false 1 = 0, and its negation becomes the true 1 = 1; neither has bindings.
  auto in = [](std::vector<Value> values, bool negate) {
    Condition c = of(ConditionType::In);
    c.column = "e";
    c.values = std::move(values);
    c.negate = negate;
    return c;
  };
  auto null = [](bool negate) {
    Condition c = of(ConditionType::Null);
    c.column = "n";
    c.negate = negate;
    return c;
  };
  // One value is compared with several columns, so it is bound once per column: a and b give two
  // placeholders and two copies of "%x%".
  auto perColumn = [](ConditionType type) {
    Condition c = of(type);
    c.columns = {"a", "b"};
    c.comparator = "like";
    c.value = std::string("%x%");
    return c;
  };
  // Both sides are column names, so they are written into the text and nothing is bound.
  Condition column = of(ConditionType::Column);
  column.first = "a.x";
  column.comparator = "<";
  column.second = "b.y";
  Condition between = of(ConditionType::Between);
  between.column = "lvl";
  between.values = {std::int64_t{1}, std::int64_t{80}};
  Condition notBetweenCols = of(ConditionType::BetweenColumns);
  notBetweenCols.column = "x";
  notBetweenCols.negate = true;
  notBetweenCols.betweenColumns = {"lo", "hi"};
  // The grammar adds parentheses of its own around raw SQL, whatever the text already has, so that
  // an "or" inside cannot regroup the neighbouring conditions.
  Condition raw = of(ConditionType::Raw);
  raw.sql = "(a = ? or b = ?)";
  raw.bindings = {std::int64_t{1}, std::int64_t{2}};
  Condition exists = of(ConditionType::Exists);
  exists.sql = "select 1 from u where u.id = ?";
  exists.bindings = {std::int64_t{3}};
  exists.negate = true;
  Condition date = of(ConditionType::Date);
  date.dateType = "year";
  date.column = "created_at";
  date.value = std::int64_t{2024};
  // The copy keeps column and value. The date type is written as the function name, so a kind
  // other than year needs no special case.
  Condition weekday = date;
  weekday.dateType = "weekday";
  Condition nested = of(ConditionType::Nested);
  nested.conditions = {basic("a", std::int64_t{1})};

  const std::vector<Case> cases = {
      {"basic", basic("x", std::int64_t{5}, "and", ">="), "x >= ?", {std::int64_t{5}}},
      {"column", column, "a.x < b.y", {}},
      {"in", in({std::int64_t{1}, std::int64_t{2}}, false), "e in (?, ?)", {std::int64_t{1}, std::int64_t{2}}},
      {"not in", in({std::int64_t{1}}, true), "e not in (?)", {std::int64_t{1}}},
      {"empty in", in({}, false), "1 = 0", {}},
      {"empty not in", in({}, true), "1 = 1", {}},
      {"null", null(false), "n is null", {}},
      {"not null", null(true), "n is not null", {}},
      {"between", between, "lvl between ? and ?", {std::int64_t{1}, std::int64_t{80}}},
      {"not between columns", notBetweenCols, "x not between lo and hi", {}},
      {"all", perColumn(ConditionType::All), "(a like ? and b like ?)", {std::string("%x%"), std::string("%x%")}},
      {"any", perColumn(ConditionType::Any), "(a like ? or b like ?)", {std::string("%x%"), std::string("%x%")}},
      {"none", perColumn(ConditionType::None), "not (a like ? or b like ?)", {std::string("%x%"), std::string("%x%")}},
      {"raw keeps its own parentheses inside ours", raw, "((a = ? or b = ?))", {std::int64_t{1}, std::int64_t{2}}},
      {"not exists", exists, "not exists (select 1 from u where u.id = ?)", {std::int64_t{3}}},
      {"date", date, "year(created_at) = ?", {std::int64_t{2024}}},
      {"other date function", weekday, "weekday(created_at) = ?", {std::int64_t{2024}}},
      {"nested of one", nested, "(a = ?)", {std::int64_t{1}}},
  };
  for (const Case& c : cases) {
    std::vector<Value> bindings;
    // The name is printed on failure, because the loop reports the same source line for every
    // case.
    EXPECT_EQ(where({c.condition}, &bindings), c.sql) << c.name;
    EXPECT_EQ(bindings, c.bindings) << c.name;
  }
}

// The joining word of the first condition is dropped at each level: the "or" of a vanishes, and so
// does the "or" of b inside the parentheses, while the group's own "or" is kept in front of them.
// Bindings follow the text into the group and out again, giving 1, 2, 3, 4.
TEST(MysqlGrammar, JoiningWordsAndNesting) {
  std::vector<Value> bindings;
  Condition inner = of(ConditionType::Nested);
  inner.boolean = "or";
  inner.conditions = {basic("b", std::int64_t{2}, "or"), basic("c", std::int64_t{3}, "and")};
  EXPECT_EQ(where({basic("a", std::int64_t{1}, "or"), inner, basic("d", std::int64_t{4}, "and")}, &bindings),
            "a = ? or (b = ? and c = ?) and d = ?");
  EXPECT_EQ(bindings, (std::vector<Value>{std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4}}));
  // A join-only kind in a WHERE list writes nothing, not even its joining word.
  EXPECT_EQ(where({basic("a", std::int64_t{1}), of(ConditionType::On), basic("b", std::int64_t{2}, "or")}),
            "a = ? or b = ?");
}

// An inner join is written as plain "join", and a join without conditions gets no "on" part. The
// conditions of a join may be of where kinds too, here an in list whose value is bound.
TEST(MysqlGrammar, JoinsByType) {
  SelectParts p;
  p.table = "a";
  Join inner{JoinType::Inner, "b", {}};
  Join right{JoinType::Right, "c", {}};
  Join cross{JoinType::Cross, "d", {}};
  Condition on = of(ConditionType::On);
  on.first = "a.id";
  on.second = "c.id";
  Condition in = of(ConditionType::In);
  in.column = "c.k";
  in.values = {std::int64_t{9}};
  in.boolean = "or";
  right.conditions = {on, in};
  p.joins = {inner, right, cross};
  CompiledQuery q = g().compileSelect(p);
  EXPECT_EQ(q.sql, "select * from a join b right join c on a.id = c.id or c.k in (?) cross join d");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::int64_t{9}}));
}

// Fixes the order of all clauses and of their bindings: 1 from where, 2 and 10 from having, 3 and
// 4 from order by, then 5 and 10 for limit and offset. The value 10 appears twice, for two
// different placeholders.
TEST(MysqlGrammar, GroupsHavingsOrdersLimitsAndLocksInOrder) {
  SelectParts p;
  p.table = "t";
  p.columns = {"k", "count(*) as n"};
  p.wheres = {basic("x", std::int64_t{1})};
  p.groups = {"k", "j"};
  Having h;
  h.column = "n";
  h.comparator = ">";
  h.value = std::int64_t{2};
  // Raw having text is wrapped in parentheses like a raw condition, whereas the raw order below is
  // written as it stands.
  Having raw;
  raw.raw = true;
  raw.sql = "sum(v) < ?";
  raw.bindings = {std::int64_t{10}};
  raw.boolean = "or";
  p.havings = {h, raw};
  Order rawOrder;
  rawOrder.raw = true;
  rawOrder.sql = "field(k, ?, ?)";
  rawOrder.bindings = {std::int64_t{3}, std::int64_t{4}};
  p.orders = {rawOrder, Order{"j", "desc", false, {}, {}}};
  p.limit = 5;
  p.offset = 10;
  // Each lock in the list is written, in list order. Only the text is checked here; no server sees
  // it.
  p.locks = {LockType::ForUpdate, LockType::ForShare};
  CompiledQuery q = g().compileSelect(p);
  EXPECT_EQ(q.sql,
            "select k, count(*) as n from t where x = ? group by k, j having n > ? or (sum(v) < ?) order by "
            "field(k, ?, ?), j desc limit ? offset ? for update lock in share mode");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::int64_t{1}, std::int64_t{2}, std::int64_t{10}, std::int64_t{3},
                                            std::int64_t{4}, std::int64_t{5}, std::int64_t{10}}));
}

// The first row alone decides the columns, a and b. Each row then binds one value per column: the
// second row lacks a and binds null there, and its c is left out. Two rows of two columns give
// four bindings, which keeps values lined up with the placeholders.
TEST(MysqlGrammar, InsertTakesColumnsFromTheFirstRow) {
  std::vector<ValueMap> rows = {
      {{"a", std::int64_t{1}}, {"b", std::string("x")}},
      {{"b", std::string("y")}, {"c", std::int64_t{9}}},  // no a, extra c
  };
  CompiledQuery q = g().compileInsert(rows, "t");
  EXPECT_EQ(q.sql, "insert into t (a, b) values (?, ?), (?, ?)");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::int64_t{1}, std::string("x"), Value{}, std::string("y")}));
}

// The set clause stands before the where clause, so its values are bound first. The data has to
// keep its insertion order: sorted by key, `level` would come before `name`. Column names go in as
// given, so the backticks come from the caller.
TEST(MysqlGrammar, UpdateBindsDataBeforeConditions) {
  ValueMap data = {{"`name`", std::string("n")}, {"`level`", std::int64_t{3}}};
  CompiledQuery q = g().compileUpdate(data, "creature_template", {basic("`entry`", std::int64_t{7})});
  EXPECT_EQ(q.sql, "update creature_template set `name` = ?, `level` = ? where `entry` = ?");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::string("n"), std::int64_t{3}, std::int64_t{7}}));
  // Without conditions there is no where clause, so such a statement changes every row.
  EXPECT_EQ(g().compileUpdate(data, "t", {}).sql, "update t set `name` = ?, `level` = ?");
}

// An empty condition list deletes the whole table's rows. With conditions, the same rule as in a
// select applies: the first joining word is dropped and the second, "or", is kept.
TEST(MysqlGrammar, Delete) {
  EXPECT_EQ(g().compileDelete("t", {}).sql, "delete from t");
  CompiledQuery q = g().compileDelete("t", {basic("id", std::int64_t{4}), basic("k", std::int64_t{5}, "or")});
  EXPECT_EQ(q.sql, "delete from t where id = ? or k = ?");
  EXPECT_EQ(q.bindings, (std::vector<Value>{std::int64_t{4}, std::int64_t{5}}));
}

}  // namespace
}  // namespace quib
