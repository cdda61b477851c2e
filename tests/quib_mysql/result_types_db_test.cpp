// Every column type read back over the text protocol (plain query) and the
// binary protocol (prepared statement): both give the same typed values.
#include <gtest/gtest.h>

#include <cmath>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/mysql_test_env.hpp"

namespace quib {
namespace {

// Takes ints so a braced list such as {0xFF, 0x00} needs no cast per element. Each is narrowed to
// one byte, so 256 would become 0.
Bytes bytes(std::initializer_list<int> b) {
  Bytes out;
  for (int x : b) out.push_back(static_cast<std::uint8_t>(x));
  return out;
}
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// One column of the test table. type and literal are pasted into the SQL as they stand, so a text
// literal brings its own quotes. expected fixes the held type as well as the value.
struct Case {
  const char* column;
  const char* type;
  const char* literal;
  Value expected;
};

// Entry i describes result column i + 1, because id takes column 0. SetUp builds the table in this
// order and checkRows reads it back in the same order, so a new type needs just a new entry with a
// column name of its own.
const std::vector<Case>& cases() {
  // Integers are expected as int64, unsigned ones too, except the BIGINT UNSIGNED maximum, which
  // does not fit and is a uint64. Dates and times stay text, which lets zero dates and -26:03:04
  // through unchanged; TIME(6) pads .5 to .500000. b'101' in BIT(8) is the single byte 5.
  // TIMESTAMP is declared NULL because, with explicit_defaults_for_timestamp off, a plain one
  // would store the current time for an inserted NULL.
  static const std::vector<Case> table = {
      {"c_tinyint1", "TINYINT(1)", "2", std::int64_t(2)},
      {"c_tinyint1_neg", "TINYINT(1)", "-1", std::int64_t(-1)},
      {"c_tinyint_u", "TINYINT UNSIGNED", "255", std::int64_t(255)},
      {"c_smallint", "SMALLINT", "-32768", std::int64_t(-32768)},
      {"c_mediumint", "MEDIUMINT", "-8388608", std::int64_t(-8388608)},
      {"c_mediumint_u", "MEDIUMINT UNSIGNED", "16777215", std::int64_t(16777215)},
      {"c_int", "INT", "-2147483648", std::int64_t(-2147483648LL)},
      {"c_int_u", "INT UNSIGNED", "4294967295", std::int64_t(4294967295LL)},
      {"c_bigint", "BIGINT", "-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"c_bigint_u", "BIGINT UNSIGNED", "18446744073709551615", std::uint64_t(18446744073709551615ULL)},
      {"c_float", "FLOAT", "1.14286", 1.14286f},
      {"c_double", "DOUBLE", "0.1", 0.1},
      {"c_decimal", "DECIMAL(10,2)", "12.50", std::string("12.50")},
      {"c_date", "DATE", "'2024-03-07'", std::string("2024-03-07")},
      {"c_zero_date", "DATE", "'0000-00-00'", std::string("0000-00-00")},
      {"c_datetime", "DATETIME", "'2024-03-07 05:06:07'", std::string("2024-03-07 05:06:07")},
      {"c_datetime6", "DATETIME(6)", "'2024-03-07 05:06:07.000123'", std::string("2024-03-07 05:06:07.000123")},
      {"c_zero_datetime", "DATETIME", "'0000-00-00 00:00:00'", std::string("0000-00-00 00:00:00")},
      {"c_timestamp", "TIMESTAMP NULL", "'2024-03-07 05:06:07'", std::string("2024-03-07 05:06:07")},
      {"c_time_neg", "TIME", "'-26:03:04'", std::string("-26:03:04")},
      {"c_time_big", "TIME(6)", "'838:59:58.5'", std::string("838:59:58.500000")},
      {"c_year", "YEAR", "2024", std::int64_t(2024)},
      {"c_char", "CHAR(4)", "'ab'", std::string("ab")},
      {"c_varchar", "VARCHAR(32)", "'生物模板'", std::string("生物模板")},
      {"c_binary", "BINARY(3)", "X'010200'", bytes({1, 2, 0})},
      {"c_varbinary", "VARBINARY(8)", "X'FF00'", bytes({0xFF, 0x00})},
      {"c_tinyblob", "TINYBLOB", "X'00'", bytes({0})},
      {"c_blob", "BLOB", "X'DEADBEEF'", bytes({0xDE, 0xAD, 0xBE, 0xEF})},
      {"c_longblob", "LONGBLOB", "'abc'", bytesOf("abc")},
      {"c_text", "TEXT", "'text 文本'", std::string("text 文本")},
      {"c_enum", "ENUM('a','b')", "'b'", std::string("b")},
      {"c_set", "SET('x','y','z')", "'x,z'", std::string("x,z")},
      {"c_bit", "BIT(8)", "b'101'", bytes({5})},
      {"c_json", "JSON", "'{\"a\": 1}'", std::string("{\"a\": 1}")},
  };
  return table;
}

class ResultTypes : public ::testing::Test {
 protected:
  // Grows the column definitions, the column list and both value lists in one loop, so they cannot
  // drift apart. After the first entry, ddl ends in ", c_tinyint1 TINYINT(1)", vals is "1, 2" and
  // nulls is "2, NULL".
  void SetUp() override {
    std::string ddl = "CREATE TABLE `" + db_.name() + "`.types (id INT PRIMARY KEY";
    std::string cols = "id", vals = "1", nulls = "2";
    for (const auto& c : cases()) {
      ddl += std::string(", ") + c.column + " " + c.type;
      cols += std::string(", ") + c.column;
      vals += std::string(", ") + c.literal;
      nulls += ", NULL";
    }
    ddl += ")";
    // Has to run before the INSERT: under strict mode with NO_ZERO_DATE the server rejects
    // '0000-00-00'.
    db_.admin().exec("SET SESSION sql_mode = ''");
    db_.admin().exec(ddl);
    // Row 1 holds the literals and row 2 holds NULL in every column but id.
    db_.admin().exec("INSERT INTO `" + db_.name() + "`.types (" + cols + ") VALUES (" + vals + "), (" + nulls + ")");
    // Connects with the scratch database's name, so the tests' queries can name their tables
    // unqualified.
    conn_ = MysqlConnection::createConnection(test::editorOptions(db_.name()));
    conn_->connect();
  }
  void TearDown() override { conn_->close(); }

  // ORDER BY id puts the literals at index 0 and the NULLs at index 1, which checkRows relies on.
  std::vector<std::vector<Value>> textRows() {
    auto rs = conn_->execute("SELECT * FROM types ORDER BY id");
    std::vector<std::vector<Value>> out;
    for (const auto& r : rs->rows()) out.push_back(r.values());
    return out;
  }
  // The condition id >= 0 matches both rows; it is there to give the statement a bound parameter,
  // and the result has the same shape as textRows().
  std::vector<std::vector<Value>> binaryRows() {
    auto st = conn_->prepare("SELECT * FROM types WHERE id >= ? ORDER BY id");
    auto rs = st->execute({std::int64_t(0)});
    std::vector<std::vector<Value>> out;
    for (const auto& r : rs->rows()) out.push_back(r.values());
    return out;
  }

  // Declared before conn_, so it is destroyed after it.
  zelk::test::ScratchDatabase db_;
  std::shared_ptr<MysqlConnection> conn_;
};

// Names the held type along with the value, since a mismatch may lie in the type alone: "int64 42"
// against "uint64 42". std::to_string prints six decimals, so two unequal floating-point values
// can still look the same here.
std::string show(const Value& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) return "NULL";
        else if constexpr (std::is_same_v<T, std::string>) return "text '" + x + "'";
        else if constexpr (std::is_same_v<T, Bytes>) return "bytes of " + std::to_string(x.size());
        else if constexpr (std::is_same_v<T, float>) return "float " + std::to_string(x);
        else if constexpr (std::is_same_v<T, double>) return "double " + std::to_string(x);
        else if constexpr (std::is_same_v<T, std::uint64_t>) return "uint64 " + std::to_string(x);
        else return "int64 " + std::to_string(x);
      },
      v);
}

// Gathers the mismatches into one message, so a single run shows each column that differs instead
// of stopping at the first.
void checkRows(const std::vector<std::vector<Value>>& rows, const char* protocol) {
  // These two size checks return early and so guard the indexing below.
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), cases().size() + 1);
  std::string mismatches;
  for (std::size_t i = 0; i < cases().size(); ++i) {
    const Case& c = cases()[i];
    // Compares type and value together: an int64 2 does not equal a uint64 2. The + 1 skips id, so
    // cases()[0] is checked against rows[0][1].
    if (!(rows[0][i + 1] == c.expected)) {
      mismatches += std::string("\n  ") + c.column + ": got " + show(rows[0][i + 1]) + ", want " + show(c.expected);
    }
    if (!isNull(rows[1][i + 1])) mismatches += std::string("\n  ") + c.column + ": NULL read as " + show(rows[1][i + 1]);
  }
  EXPECT_TRUE(mismatches.empty()) << protocol << " protocol:" << mismatches;
}

TEST_F(ResultTypes, TextProtocolGivesTypedValues) { checkRows(textRows(), "text"); }

TEST_F(ResultTypes, BinaryProtocolGivesTheSameValues) { checkRows(binaryRows(), "binary"); }

TEST_F(ResultTypes, RepeatedExecutionReusesColumnsUntilTheyChange) {
  db_.admin().exec("CREATE TABLE `" + db_.name() + "`.r (id INT PRIMARY KEY, a VARCHAR(8))");
  db_.admin().exec("INSERT INTO `" + db_.name() + "`.r VALUES (1, 'x')");
  auto st = conn_->prepare("SELECT * FROM r WHERE id = ?");
  auto first = st->execute({std::int64_t(1)});
  auto second = st->execute({std::int64_t(1)});
  auto* a = dynamic_cast<MysqlBufferedResultSet*>(first.get());
  auto* b = dynamic_cast<MysqlBufferedResultSet*>(second.get());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->columns(), b->columns());  // shared, not decoded again
  EXPECT_EQ(b->rowValues(0), a->rowValues(0));
  // Changes the table through the admin connection while st stays prepared on conn_, so the client
  // learns of the new column from the third response.
  db_.admin().exec("ALTER TABLE `" + db_.name() + "`.r ADD COLUMN b INT DEFAULT 7");
  // SELECT * now yields id, a and b. The row was inserted before b existed and therefore reads its
  // default, 7.
  auto third = st->execute({std::int64_t(1)});
  auto* c = dynamic_cast<MysqlBufferedResultSet*>(third.get());
  ASSERT_EQ(c->columns()->size(), 3u);
  EXPECT_EQ(c->columns()->at(2).name, "b");
  EXPECT_EQ(c->rowValues(0).at(2), Value(std::int64_t(7)));
}

// 1.14286 has no exact binary form, so the test compares printed text: %g rounds to six
// significant digits, which gives 1.14286 back.
TEST_F(ResultTypes, FloatKeepsItsSinglePrecisionText) {
  auto rows = textRows();
  // Stays 0 if no entry is called c_float; std::get<float> then throws on the integer id instead
  // of passing unnoticed.
  std::size_t at = 0;
  for (std::size_t i = 0; i < cases().size(); ++i) {
    if (std::string(cases()[i].column) == "c_float") at = i + 1;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::get<float>(rows[0][at]));
  EXPECT_STREQ(buf, "1.14286");
  std::snprintf(buf, sizeof buf, "%g", std::get<float>(binaryRows()[0][at]));
  EXPECT_STREQ(buf, "1.14286");
}

// Text queries on one connection compare each response's column definitions
// with the last ones kept: a repeat shares them, and a response that matches
// only in part (fewer, more, or other columns from some point) gets its own.
TEST_F(ResultTypes, TextQueriesOfChangingShapesGetTheirOwnColumns) {
  struct Step {
    const char* sql;
    std::vector<std::string> names;
    std::vector<Value> values;
    int sharesWith;  // index of an earlier step whose definitions are reused, or -1
  };
  const Value x = std::string("x");
  // Each step is chosen against the one before it: 1 repeats 0, 2 drops the last column, 3 extends
  // 2 by two, 4 renames the second, 5 keeps the names but turns the second from text into an
  // integer, 6 has one unrelated column and 7 repeats 6.
  const std::vector<Step> steps = {
      {"SELECT 1 AS a, 'x' AS b, 3 AS c", {"a", "b", "c"}, {std::int64_t(1), x, std::int64_t(3)}, -1},
      {"SELECT 1 AS a, 'x' AS b, 3 AS c", {"a", "b", "c"}, {std::int64_t(1), x, std::int64_t(3)}, 0},
      {"SELECT 5 AS a, 'x' AS b", {"a", "b"}, {std::int64_t(5), x}, -1},
      {"SELECT 1 AS a, 'x' AS b, 3 AS c, 4 AS d", {"a", "b", "c", "d"},
       {std::int64_t(1), x, std::int64_t(3), std::int64_t(4)}, -1},
      {"SELECT 1 AS a, 'x' AS bb, 3 AS c, 4 AS d", {"a", "bb", "c", "d"},
       {std::int64_t(1), x, std::int64_t(3), std::int64_t(4)}, -1},
      {"SELECT 1 AS a, 2 AS bb, 3 AS c, 4 AS d", {"a", "bb", "c", "d"},
       {std::int64_t(1), std::int64_t(2), std::int64_t(3), std::int64_t(4)}, -1},
      {"SELECT 7 AS z", {"z"}, {std::int64_t(7)}, -1},
      {"SELECT 7 AS z", {"z"}, {std::int64_t(7)}, 6},
  };
  // seen[i] holds the definitions of step i, so sharesWith must point to a step already run.
  std::vector<MysqlColumns> seen;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    auto rs = conn_->execute(step.sql);
    auto* buffered = dynamic_cast<MysqlBufferedResultSet*>(rs.get());
    ASSERT_TRUE(buffered) << step.sql;
    std::vector<std::string> names;
    for (const auto& c : *buffered->columns()) names.push_back(c.name);
    EXPECT_EQ(names, step.names) << step.sql;
    EXPECT_EQ(buffered->rowValues(0), step.values) << step.sql;
    if (step.sharesWith >= 0) {
      EXPECT_EQ(buffered->columns(), seen[std::size_t(step.sharesWith)]) << step.sql;
    } else if (i > 0) {
      // Only the step just before is compared, as it left the definitions a wrong reuse would pick
      // up. Step 0 has no predecessor.
      EXPECT_NE(buffered->columns(), seen[i - 1]) << step.sql;
    }
    seen.push_back(buffered->columns());
  }
}

// Three columns become two entries: id keeps its first position but takes the later value 2, and
// name follows it.
TEST_F(ResultTypes, TypedMapKeepsColumnOrderAndTheLaterOfTwoEqualNames) {
  auto rs = conn_->execute("SELECT 1 AS id, 'x' AS name, 2 AS id");
  auto map = rs->rows().at(0).toTypedMap();
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0].first, "id");
  EXPECT_EQ(map[0].second, Value(std::int64_t(2)));
  EXPECT_EQ(map[1].first, "name");
}

// The held type depends on the protocol for the same stored 42, and int64 42 and uint64 42 are
// unequal as Values. Above the int64 range both protocols give uint64, as c_bigint_u shows.
TEST_F(ResultTypes, UnsignedBigintInRangeIsAnIntegerInTextAndUnsignedInBinary) {
  db_.admin().exec("CREATE TABLE `" + db_.name() + "`.u (v BIGINT UNSIGNED)");
  db_.admin().exec("INSERT INTO `" + db_.name() + "`.u VALUES (42)");
  auto text = conn_->execute("SELECT v FROM u");
  EXPECT_EQ(text->rows().at(0).values().at(0), Value(std::int64_t(42)));
  // The statement handle is a temporary that ends with this line, while its result is read on the
  // next.
  auto binary = conn_->prepare("SELECT v FROM u WHERE v = ?")->execute({std::int64_t(42)});
  EXPECT_EQ(binary->rows().at(0).values().at(0), Value(std::uint64_t(42)));
}

// Binds one value for each of the seven types show() tells apart, NULL included. 1.5 and 2.25 are
// exact in binary, so comparing them for equality is sound.
TEST_F(ResultTypes, BoundValuesOfEveryKindRoundTrip) {
  auto st = conn_->prepare("SELECT ?, ?, ?, ?, ?, ?, ?");
  auto rs = st->execute({Value{}, std::int64_t(-5), std::uint64_t(18446744073709551615ULL), 1.5f, 2.25,
                         std::string("文本"), bytes({0, 1, 2})});
  const auto& v = rs->rows().at(0).values();
  EXPECT_TRUE(isNull(v[0]));
  EXPECT_EQ(v[1], Value(std::int64_t(-5)));
  EXPECT_EQ(v[2], Value(std::string("18446744073709551615")));  // sent as decimal text
  ASSERT_EQ(v.size(), 7u) << show(v[3]);
  EXPECT_TRUE(v[3] == Value(1.5) || v[3] == Value(1.5f)) << show(v[3]);
  EXPECT_EQ(v[4], Value(2.25));
  EXPECT_EQ(v[5], Value(std::string("文本")));
  EXPECT_EQ(v[6], Value(bytes({0, 1, 2})));
  // One value for seven markers must be refused with a client exception.
  EXPECT_THROW(st->execute({std::int64_t(1)}), MysqlClientException);
}

}  // namespace
}  // namespace quib
