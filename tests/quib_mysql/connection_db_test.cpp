// Logins and plain commands against the real server.
#include <gtest/gtest.h>
#include <openssl/err.h>

#include <atomic>
#include <string>
#include <thread>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/client/login_refused_exception.hpp"
#include "support/mysql_test_env.hpp"
#include "support/test_certificates.hpp"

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

// The account's own method: mysql_native_password on MariaDB, caching_sha2_password
// (its full round on the loopback, or the fast one) on MySQL.
TEST(MysqlConnection, LoginWithoutTls) {
  auto conn = MysqlConnection::createConnection(test::editorOptions());
  conn->connect();
  EXPECT_TRUE(conn->connected());
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_connection"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_results"), "utf8mb4");
  EXPECT_EQ(scalarText(*conn, "SELECT @@character_set_client"), "utf8mb4");
  // The server's own collation of utf8mb4 (not the handshake's).
  EXPECT_EQ(scalarText(*conn, "SELECT @@collation_connection = (SELECT DEFAULT_COLLATE_NAME FROM "
                              "information_schema.CHARACTER_SETS WHERE CHARACTER_SET_NAME = 'utf8mb4')"),
            "1");
  EXPECT_EQ(scalarText(*conn, "SELECT 40 + 2"), "42");
  EXPECT_NE(conn->sessionId(), 0u);  // the greeting's id is the server's own name of the session
  EXPECT_EQ(scalarText(*conn, "SELECT CONNECTION_ID()"), std::to_string(conn->sessionId()));
  EXPECT_EQ(scalarText(*conn, "SELECT 'zhCN 中文'"), "zhCN 中文");
  auto cipher = conn->execute("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
  EXPECT_EQ(std::get<std::string>(cipher->rows().at(0).values().at(0)), "Ssl_cipher");
  EXPECT_EQ(std::get<std::string>(cipher->rows().at(0).values().at(1)), "");
  AdminConnection admin;
  EXPECT_EQ(conn->handshake().authPluginName(),
            admin.scalar("SELECT plugin FROM mysql.user WHERE user = '" + zelk::test::dbEnv().user + "' AND host = '%'"));
  conn->close();
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  conn->close();  // closing twice does nothing
}

void expectTls(MysqlConnection& conn) {
  auto cipher = conn.execute("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
  EXPECT_NE(std::get<std::string>(cipher->rows().at(0).values().at(1)), "");
  EXPECT_EQ(scalarText(conn, "SELECT 7 * 6"), "42");
}

MysqlConnectionOptions tlsOptions(const std::string& host, const std::string& ca, bool verifyIdentity) {
  MysqlConnectionOptions o = test::editorOptions();
  o.host = host;
  o.secure = true;
  o.sslCa = ca;
  o.sslVerifyIdentity = verifyIdentity;
  return o;
}

TEST(MysqlConnection, TlsWithTheServersCaAndTheNameItsCertificateCarriesLogsIn) {
  const auto& env = zelk::test::dbEnv();
  if (env.serverName.empty()) GTEST_SKIP() << "the server's certificate names no host (MySQL generates such a one)";
  test::trustNoSystemCa();  // the CA comes from the options alone
  auto conn = MysqlConnection::createConnection(tlsOptions(env.serverName, env.caFile, true));
  conn->connect();
  expectTls(*conn);
  conn->close();
  // The same CA through the system's store.
  test::trustTestCa();
  conn = MysqlConnection::createConnection(tlsOptions(env.serverName, "", true));
  conn->connect();
  expectTls(*conn);
  conn->close();
}

TEST(MysqlConnection, TlsWithTheServersCaWithoutTheHostNameCheckLogsInByAddress) {
  test::trustNoSystemCa();
  auto conn = MysqlConnection::createConnection(tlsOptions("127.0.0.1", zelk::test::dbEnv().caFile, false));
  conn->connect();
  expectTls(*conn);
  conn->close();
}

// A failure that other code left in this thread's OpenSSL error queue is not
// taken for the connection's own: a reply that outlasts one blocking read
// slice (the read comes back empty, and OpenSSL is asked why) still arrives.
TEST(MysqlConnection, TlsCommandsAreNotFailedByAnErrorLeftOnTheThread) {
  test::trustNoSystemCa();
  auto conn = MysqlConnection::createConnection(tlsOptions("127.0.0.1", zelk::test::dbEnv().caFile, false));
  conn->connect();
  ERR_raise(ERR_LIB_USER, ERR_R_INTERNAL_ERROR);
  EXPECT_EQ(scalarText(*conn, "SELECT SLEEP(0.3)"), "0");
  ERR_raise(ERR_LIB_USER, ERR_R_INTERNAL_ERROR);
  EXPECT_EQ(scalarText(*conn, "SELECT 7 * 6"), "42");
  EXPECT_EQ(ERR_peek_error(), 0u);
  conn->close();
}

// Each certificate the client does not accept ends the login before the
// password goes out, with the reason the application words for the user.
TEST(MysqlConnection, TlsRefusalsSayWhy) {
  using Reason = MysqlLoginRefusedException::Reason;
  const std::string ca = zelk::test::dbEnv().caFile;
  struct Case {
    const char* name;
    MysqlConnectionOptions options;
    Reason reason;
    const char* textStart;
  };
  const std::string verifyFailed = "MysqlClientException: TLS handshake failed: certificate verify failed: ";
  const Case cases[] = {
      // MariaDB's test certificate names only localhost, MySQL's names no host.
      {"an address the certificate does not name", tlsOptions("127.0.0.1", ca, true), Reason::certificateNamesOtherHost,
       "MysqlClientException: TLS handshake failed: certificate verify failed: IP address mismatch"},
      {"no CA given, none in the system's store", tlsOptions("127.0.0.1", "", true), Reason::certificateUntrusted,
       verifyFailed.c_str()},
      {"a CA that did not sign it", tlsOptions("127.0.0.1", test::unrelatedCaFile(), false),
       Reason::certificateNotFromGivenCa, verifyFailed.c_str()},
      {"a CA file that is not there", tlsOptions("127.0.0.1", "/nonexistent/ca.pem", false), Reason::caFileUnreadable,
       "MysqlClientException: TLS set-up failed: can not read the CA file /nonexistent/ca.pem"},
      {"no host name check without a CA of its own", tlsOptions("127.0.0.1", "", false), Reason::identityCheckNeedsCa,
       "MysqlClientException: TLS without the host name check requires sslCa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::trustNoSystemCa();
    auto conn = MysqlConnection::createConnection(c.options);
    try {
      conn->connect();
      ADD_FAILURE() << "connected";
    } catch (const MysqlLoginRefusedException& e) {
      EXPECT_EQ(e.reason(), c.reason) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.textStart, 0), 0u) << e.what();
    }
    EXPECT_FALSE(conn->connected());
  }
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

// MariaDB has a method this client does not speak: ed25519.
TEST(MysqlConnection, AccountOfAMethodTheClientDoesNotSpeakIsRefused) {
  if (test::onMysql()) {
    GTEST_SKIP() << "MySQL 9.7's methods (caching_sha2_password, sha256_password; mysql_native_password is off) are "
                    "all spoken by this client";
  }
  TemporaryUser user("IDENTIFIED VIA ed25519 USING PASSWORD('pw-other')");
  auto conn = MysqlConnection::createConnection(optionsFor(user.name(), "pw-other"));
  try {
    conn->connect();
    FAIL() << "client_ed25519 login succeeded";
  } catch (const MysqlLoginRefusedException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: Unsupported auth plugin: client_ed25519");
    EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::authPluginUnsupported);
    EXPECT_EQ(e.subject(), "client_ed25519");
    // MariaDB answers a user it does not have with such a switch too.
    EXPECT_TRUE(e.accountMayNotExist());
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
}

// A user the server does not have goes on under a stand-in account: MySQL's
// method is drawn by the name (sha256_password among them, which the exchange
// must then get through), MariaDB's is that of one of its own accounts, picked
// by the name (unix_socket ones among them: 1698). Each ends in the server's
// own refusal, which names the user.
TEST(MysqlConnection, UnknownUserEndsInTheServersRefusalNamingTheUser) {
  if (test::onMysql()) {
    // The stand-in's methods: without sha256_password this test would show nothing of it.
    auto admin = MysqlConnection::createConnection(
        optionsFor(zelk::test::dbEnv().adminUser, zelk::test::dbEnv().adminPassword));
    admin->connect();
    ASSERT_EQ(scalarText(*admin, "SELECT COUNT(*) FROM information_schema.PLUGINS WHERE PLUGIN_NAME = "
                                 "'sha256_password' AND PLUGIN_STATUS = 'ACTIVE'"),
              "1");
    admin->close();
  }
  int sha256 = 0;
  for (const std::string& name : test::mistypedUserNames()) {
    auto conn = MysqlConnection::createConnection(optionsFor(name, "pw-" + name));
    try {
      conn->connect();
      ADD_FAILURE() << name << " logged in";
    } catch (const MysqlServerException& e) {
      EXPECT_TRUE(e.errorCode() == 1045 || e.errorCode() == 1698) << name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("Access denied for user '" + name + "'@"), std::string::npos)
          << name << ": " << e.what();
    } catch (const MysqlLoginRefusedException& e) {
      // MariaDB only: while another test holds an account of a method this
      // client does not speak (ed25519), a name may draw it as its stand-in.
      EXPECT_FALSE(test::onMysql()) << name << ": " << e.what();
      EXPECT_TRUE(e.accountMayNotExist()) << name << ": " << e.what();
    }
    if (conn->handshake().authPluginName() == "sha256_password") ++sha256;
    EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  }
  RecordProperty("sha256_password_stand_ins", sha256);
  if (test::onMysql()) {
    EXPECT_GT(sha256, 0) << "no name drew a stand-in of sha256_password: the test shows nothing of it";
  }
}

TEST(MysqlConnection, AuthSwitchToNativePasswordLogsIn) {
  if (test::onMysql()) {
    GTEST_SKIP() << "MySQL 9 has no second password method this client speaks (mysql_native_password is gone), "
                    "so it never switches the client to one";
  }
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
  TemporaryUser user("");  // the server's default method, no password
  auto conn = MysqlConnection::createConnection(optionsFor(user.name(), ""));
  conn->connect();
  EXPECT_EQ(scalarText(*conn, "SELECT 1"), "1");
  conn->close();
}

TEST(MysqlConnection, ServerErrorLeavesTheConnectionUsable) {
  // A missing table of a schema that exists: 1146 on both servers (MySQL
  // answers a missing schema first, with 1049).
  zelk::test::ScratchDatabase db;
  auto conn = MysqlConnection::createConnection(test::editorOptions(db.name()));
  conn->connect();
  try {
    conn->execute("SELECT * FROM no_such_table");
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
