// Logins and plain commands against the real server.
#include <gtest/gtest.h>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/mysql_test_env.hpp"

namespace quib {
namespace {

std::string scalarText(MysqlConnection& conn, const std::string& sql) {
  auto rs = conn.execute(sql);
  auto rows = rs->rows();
  EXPECT_EQ(rows.size(), 1u);
  const Value& v = rows.at(0).values().at(0);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  return "?";
}

TEST(MysqlConnection, NativePasswordLoginWithoutTls) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  EXPECT_TRUE(conn->connected());
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_connection"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_results"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT 40 + 2"), "42");
  conn->close();
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
}

}  // namespace
}  // namespace quib
