// Logins and plain commands against the real server.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/mysql_test_env.hpp"

namespace quib {
namespace {

using zelk::test::AdminConnection;

std::string scalarText(MysqlConnection& conn, const std::string& sql) {
  auto rs = conn.execute(sql);
  auto rows = rs->rows();
  EXPECT_EQ(rows.size(), 1u);
  const Value& v = rows.at(0).values().at(0);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (isNull(v)) return "NULL";
  return "?";
}

// A login made for one test and dropped after it.
class TemporaryUser {
 public:
  TemporaryUser(const std::string& authClause) : name_("zq_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++)) {
    admin_.exec("CREATE USER '" + name_ + "'@'%' " + authClause);
  }
  ~TemporaryUser() {
    try {
      admin_.exec("DROP USER IF EXISTS '" + name_ + "'@'%'");
    } catch (...) {
    }
  }
  const std::string& name() const { return name_; }

 private:
  static inline std::atomic<int> counter_{0};
  AdminConnection admin_;
  std::string name_;
};

MysqlConnectionOptions optionsFor(const std::string& user, const std::string& password) {
  MysqlConnectionOptions o = test::editorOptions();
  o.username = user;
  o.password = password;
  return o;
}

TEST(MysqlConnection, NativePasswordLoginWithoutTls) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  EXPECT_TRUE(conn->connected());
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_connection"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_results"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT 40 + 2"), "42");
  EXPECT_NE(conn->sessionId(), 0u);  // the greeting's id is the server's own name of the session
  EXPECT_EQ(scalarText(*conn, "SELECT CONNECTION_ID()"), std::to_string(conn->sessionId()));
  EXPECT_EQ(scalarText(*conn, "SELECT 'zhCN 中文'"), "zhCN 中文");
  EXPECT_EQ(scalarText(*conn, "SHOW SESSION STATUS LIKE 'Ssl_cipher'") , "Ssl_cipher");
  auto cipher = conn->execute("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
  EXPECT_EQ(std::get<std::string>(cipher->rows().at(0).values().at(1)), "");
  EXPECT_EQ(conn->handshake().authPluginName(), "mysql_native_password");
  conn->close();
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  conn->close();  // closing twice does nothing
}

TEST(MysqlConnection, NativePasswordLoginOverTlsVerifiesTheServer) {
  test::trustTestCa();
  MysqlConnectionOptions o = test::editorOptions();
  o.host = zelk::test::dbEnv().serverName;
  o.secure = true;
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  auto cipher = conn->execute("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
  EXPECT_NE(std::get<std::string>(cipher->rows().at(0).values().at(1)), "");
  EXPECT_EQ(scalarText(*conn, "SELECT 7 * 6"), "42");
  conn->close();
}

TEST(MysqlConnection, TlsRefusesAHostNameTheCertificateDoesNotName) {
  test::trustTestCa();
  MysqlConnectionOptions o = test::editorOptions();
  o.host = "127.0.0.1";  // the certificate names only localhost
  o.secure = true;
  auto conn = MysqlConnection::createConnection(o);
  try {
    conn->connect();
    FAIL() << "connected to a server whose certificate does not name the host";
  } catch (const MysqlClientException& e) {
    EXPECT_NE(std::string(e.what()).find("TLS handshake failed"), std::string::npos) << e.what();
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_FALSE(conn->connected());
}

TEST(MysqlConnection, TlsRefusesACertificateOutsideTheTrustStore) {
  ::setenv("SSL_CERT_FILE", "/nonexistent/ca.pem", 1);
  ::setenv("SSL_CERT_DIR", "/nonexistent", 1);
  MysqlConnectionOptions o = test::editorOptions();
  o.host = zelk::test::dbEnv().serverName;
  o.secure = true;
  auto conn = MysqlConnection::createConnection(o);
  EXPECT_THROW(conn->connect(), MysqlClientException);
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
}

TEST(MysqlConnection, WrongPasswordFailsWith1045AndRunsCloseHandlersOnce) {
  auto conn = MysqlConnection::createConnection(optionsFor(zelk::test::dbEnv().user, "not-the-password"));
  int closed = 0;
  conn->addCloseHandler([&] { ++closed; });
  try {
    conn->connect();
    FAIL() << "login with a wrong password succeeded";
  } catch (const MysqlServerException& e) {
    EXPECT_EQ(e.errorCode(), 1045);
    EXPECT_EQ(std::string(e.what()).rfind("MysqlServerException [1045]: Access denied", 0), 0u) << e.what();
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  conn->close();
  EXPECT_EQ(closed, 1);
}

TEST(MysqlConnection, Ed25519AccountIsRefusedAsUnsupported) {
  TemporaryUser user("IDENTIFIED VIA ed25519 USING PASSWORD('pw-ed')");
  auto conn = MysqlConnection::createConnection(optionsFor(user.name(), "pw-ed"));
  try {
    conn->connect();
    FAIL() << "ed25519 login succeeded";
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: Unsupported auth plugin: client_ed25519");
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
}

TEST(MysqlConnection, AuthSwitchToNativePasswordLogsIn) {
  // unix_socket cannot succeed over TCP, so the server switches the client
  // to the account's second method with a fresh scramble.
  TemporaryUser user("IDENTIFIED VIA unix_socket OR mysql_native_password USING PASSWORD('pw-switch')");
  auto conn = MysqlConnection::createConnection(optionsFor(user.name(), "pw-switch"));
  conn->connect();
  EXPECT_EQ(conn->handshake().authSwitchCount(), 1);
  EXPECT_EQ(conn->handshake().authPluginName(), "mysql_native_password");
  EXPECT_EQ(scalarText(*conn, "SELECT CURRENT_USER() LIKE '" + user.name() + "@%'"), "1");
  conn->close();
}

TEST(MysqlConnection, AccountWithoutPasswordLogsIn) {
  TemporaryUser user("IDENTIFIED VIA mysql_native_password USING ''");
  auto conn = MysqlConnection::createConnection(optionsFor(user.name(), ""));
  conn->connect();
  EXPECT_EQ(scalarText(*conn, "SELECT 1"), "1");
  conn->close();
}

TEST(MysqlConnection, ServerErrorLeavesTheConnectionUsable) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  try {
    conn->execute("SELECT * FROM no_such_schema.no_such_table");
    FAIL();
  } catch (const MysqlServerException& e) {
    EXPECT_EQ(e.errorCode(), 1146);
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::connectionEstablished);
  EXPECT_EQ(scalarText(*conn, "SELECT 5"), "5");
  // Several statements in one text are refused (no multi-statement capability).
  EXPECT_THROW(conn->execute("SELECT 1; SELECT 2"), MysqlServerException);
  EXPECT_EQ(scalarText(*conn, "SELECT 6"), "6");
  conn->close();
}

TEST(MysqlConnection, OkResponseGivesAffectedRows) {
  zelk::test::ScratchDatabase db;
  auto conn = MysqlConnection::createConnection(test::editorOptions(db.name()));
  conn->connect();
  EXPECT_EQ(conn->execute("CREATE TABLE t (id INT PRIMARY KEY, v INT)")->affectedRows(), 0u);
  EXPECT_EQ(conn->execute("INSERT INTO t VALUES (1, 1), (2, 2), (3, 3)")->affectedRows(), 3u);
  // Found rows, not changed rows: v = v matches 3 rows.
  EXPECT_EQ(conn->execute("UPDATE t SET v = v")->affectedRows(), 3u);
  auto rs = conn->execute("SELECT id FROM t ORDER BY id");
  EXPECT_EQ(rs->rows().size(), 3u);
  EXPECT_EQ(rs->affectedRows(), 0u);
  conn->close();
}

TEST(MysqlConnection, ConcurrentQueriesOnOneConnectionRunOneAfterTheOther) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        std::string want = std::to_string(t * 1000 + i);
        if (scalarText(*conn, "SELECT " + want) == want) ++ok;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(ok.load(), 100);
  conn->close();
}

TEST(MysqlConnection, ServerClosingAnIdleConnectionIsNoticedBeforeTheNextCommand) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  std::string id = scalarText(*conn, "SELECT CONNECTION_ID()");
  int closed = 0;
  conn->addCloseHandler([&] { ++closed; });
  AdminConnection admin;
  admin.exec("KILL CONNECTION " + id);
  // Until the server has really closed it, the probe may still find it quiet.
  while (admin.scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + id) != "0") {
    std::this_thread::yield();
  }
  EXPECT_ANY_THROW(conn->execute("SELECT 1"));
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(closed, 1);
  try {
    conn->execute("SELECT 1");
    FAIL();
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: Can not execute query: connection closed");
  }
}

TEST(MysqlConnection, ConnectTwiceIsRefused) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  try {
    conn->connect();
    FAIL();
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: Can not connect: status is not fresh");
  }
  conn->close();
}

}  // namespace
}  // namespace quib
