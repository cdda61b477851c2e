// Prepared statements over the real server: result metadata the server may
// skip (MariaDB's metadata caching) and resend after ALTER TABLE, and
// parameters of their own types, sent again only when they change.
#include <gtest/gtest.h>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/mysql_test_env.hpp"

namespace quib {
namespace {

using zelk::test::ScratchDatabase;

class PreparedStatementDb : public ::testing::Test {
 protected:
  void SetUp() override {
    conn_ = MysqlConnection::createConnection(test::editorOptions(db_.name()));
    conn_->connect();
  }
  void TearDown() override { conn_->close(); }

  std::vector<std::string> columnNames(const MysqlResultSet& rs) {
    std::vector<std::string> out;
    for (const auto& c : *dynamic_cast<const MysqlBufferedResultSet&>(rs).columns()) out.push_back(c.name);
    return out;
  }

  ScratchDatabase db_;
  std::shared_ptr<MysqlConnection> conn_;
};

TEST_F(PreparedStatementDb, CachedMetadataIsReusedAndReplacedAfterAlterTable) {
  // MariaDB offers to skip metadata it sent before; MySQL has no such
  // capability and sends it every time. Either way the client keeps one set
  // of definitions while they hold.
  EXPECT_EQ(conn_->handshake().cachesMetadata(), !test::onMysql());
  conn_->execute("CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(20))");
  conn_->execute("INSERT INTO t VALUES (1, 'one'), (2, 'two')");
  auto st = conn_->prepare("SELECT * FROM t WHERE id = ?");
  auto first = st->execute({std::int64_t(1)});
  auto second = st->execute({std::int64_t(2)});
  auto& a = dynamic_cast<MysqlBufferedResultSet&>(*first);
  auto& b = dynamic_cast<MysqlBufferedResultSet&>(*second);
  EXPECT_EQ(a.columns(), b.columns());  // one set of definitions, shared
  EXPECT_EQ(b.rowValues(0), (std::vector<Value>{std::int64_t(2), std::string("two")}));

  conn_->execute("ALTER TABLE t ADD COLUMN extra INT NOT NULL DEFAULT 7, MODIFY name TEXT");
  auto altered = st->execute({std::int64_t(2)});
  EXPECT_EQ(columnNames(*altered), (std::vector<std::string>{"id", "name", "extra"}));
  auto& c = dynamic_cast<MysqlBufferedResultSet&>(*altered);
  EXPECT_EQ(c.rowValues(0), (std::vector<Value>{std::int64_t(2), std::string("two"), std::int64_t(7)}));
  auto again = st->execute({std::int64_t(1)});
  EXPECT_EQ(dynamic_cast<MysqlBufferedResultSet&>(*again).columns(), c.columns());
}

TEST_F(PreparedStatementDb, BooleansAndDateTimesTravelAsTheirOwnTypes) {
  auto st = conn_->prepare("SELECT ? AS b, ? AS f, ? AS d, ? AS us, CAST(? AS DATETIME(6)) AS d6");
  std::vector<MysqlParameter> values = {true, false, MysqlDateTime{2024, 3, 7, 5, 6, 7, 0},
                                        MysqlDateTime{2024, 3, 7, 5, 6, 7, 123}, MysqlDateTime{2024, 3, 7, 5, 6, 7, 1000}};
  auto rs = st->executeParameters(values);
  const auto& row = dynamic_cast<MysqlBufferedResultSet&>(*rs).rowValues(0);
  EXPECT_EQ(row[0], Value(std::int64_t(1)));
  EXPECT_EQ(row[1], Value(std::int64_t(0)));
  EXPECT_EQ(row[2], Value(std::string("2024-03-07 05:06:07")));
  EXPECT_EQ(row[3], Value(std::string("2024-03-07 05:06:07.000123")));
  EXPECT_EQ(row[4], Value(std::string("2024-03-07 05:06:07.001000")));
}

TEST_F(PreparedStatementDb, ParameterTypesChangingBetweenExecutionsKeepTheirValues) {
  // Types go with an execution only when they differ from the last accepted
  // ones; the server must read each execution's values by the right types.
  conn_->execute("CREATE TABLE t (id INT PRIMARY KEY, v VARBINARY(20), d DOUBLE)");
  auto insert = conn_->prepare("INSERT INTO t VALUES (?, ?, ?)");
  const std::vector<std::vector<Value>> rows = {
      {std::int64_t(1), std::string("one"), 0.5},
      {std::int64_t(2), std::string("two"), 1.5},             // same types
      {std::int64_t(3), Value{}, Value{}},                     // NULLs
      {std::int64_t(4), std::int64_t(44), std::string("2.25")},  // other types for v and d
      {std::int64_t(5), std::string("five"), 3.5},             // back to the first types
      {std::uint64_t(6), Bytes{0x00, 0xFF}, std::int64_t(6)},
  };
  for (const auto& row : rows) insert->execute(row);
  // A failed execution (duplicate key) with new types, then the same types again.
  EXPECT_THROW(insert->execute({std::int64_t(1), Bytes{0x01}, 9.0f}), MysqlServerException);
  insert->execute({std::int64_t(7), Bytes{0x02}, 7.5f});
  insert->execute({std::int64_t(8), Bytes{0x03}, 8.5f});

  auto all = conn_->execute("SELECT id, HEX(v), d FROM t ORDER BY id");
  const auto& rs = dynamic_cast<MysqlBufferedResultSet&>(*all);
  const std::vector<std::vector<Value>> want = {
      {std::int64_t(1), std::string("6F6E65"), 0.5},   {std::int64_t(2), std::string("74776F"), 1.5},
      {std::int64_t(3), Value{}, Value{}},             {std::int64_t(4), std::string("3434"), 2.25},
      {std::int64_t(5), std::string("66697665"), 3.5}, {std::int64_t(6), std::string("00FF"), 6.0},
      {std::int64_t(7), std::string("02"), 7.5},       {std::int64_t(8), std::string("03"), 8.5},
  };
  ASSERT_EQ(rs.rowCount(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rs.rowValues(i), want[i]) << i;
}

}  // namespace
}  // namespace quib
