// Prepared statements over the real server: result metadata the server may
// skip (MariaDB's metadata caching) and resend after ALTER TABLE, and
// parameters of their own types.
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
  // The test server is a MariaDB that offers metadata caching.
  EXPECT_TRUE(conn_->handshake().cachesMetadata());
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

}  // namespace
}  // namespace quib
