// The two methods that send the password itself, against a real MySQL:
// caching_sha2_password's full round and sha256_password. Without TLS the
// server's RSA key is fetched from a loopback peer, from a peer elsewhere only
// when the caller allows it, and the password never crosses the wire as it
// is. A fresh caching_sha2_password account has nothing in the server's
// cache, so its first login takes the full round; sha256_password has no
// cache and takes the key each time.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/client/login_refused_exception.hpp"
#include "support/fake_mysql_server.hpp"
#include "support/mysql_test_env.hpp"
#include "support/tcp_relay.hpp"

namespace quib {
namespace {

using zelk::test::AdminConnection;
using zelk::test::TcpRelay;

constexpr const char* kRsaPassword = "sha2-密码-pw";

class RsaKeyLogin : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!test::onMysql()) GTEST_SKIP() << "MariaDB 10.11 has neither caching_sha2_password nor sha256_password";
  }
  void TearDown() override {
    for (const auto& name : users_) {
      try {
        admin_.exec("DROP USER IF EXISTS '" + name + "'@'%'");
      } catch (...) {
      }
    }
  }

  const std::string& method() const { return GetParam(); }
  bool cached() const { return method() == "caching_sha2_password"; }

  // A new account, so a caching_sha2_password login is the full round.
  std::string freshUser() {
    std::string name = "zs_" + std::to_string(::getpid()) + "_" + std::to_string(users_.size());
    admin_.exec("CREATE USER '" + name + "'@'%' IDENTIFIED WITH " + method() + " BY '" + kRsaPassword + "'");
    users_.push_back(name);
    return name;
  }

  // Relays to the server and watches every packet the client sends for the password.
  std::unique_ptr<TcpRelay> watchedRelay(const std::string& listenAddress) {
    auto relay = std::make_unique<TcpRelay>(zelk::test::dbEnv().host, zelk::test::dbEnv().port, listenAddress);
    relay->holdWhen([seen = passwordSeen_](std::span<const std::uint8_t> payload) {
      if (test::containsBytes(test::Bytes8(payload.begin(), payload.end()), test::bytesOf(kRsaPassword))) *seen = true;
      return false;
    });
    return relay;
  }

  MysqlConnectionOptions optionsFor(const std::string& user, const std::string& host, int port) {
    MysqlConnectionOptions o = test::editorOptions();
    o.username = user;
    o.password = kRsaPassword;
    o.host = host;
    o.port = port;
    return o;
  }

  std::string currentUser(MysqlConnection& conn) {
    return std::get<std::string>(conn.execute("SELECT CURRENT_USER()")->rows().at(0).values().at(0));
  }

  AdminConnection admin_;
  std::vector<std::string> users_;
  std::shared_ptr<std::atomic<bool>> passwordSeen_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_P(RsaKeyLogin, OnTheLoopbackTheServersKeyIsFetchedWithoutTls) {
  auto relay = watchedRelay("127.0.0.1");
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    const std::string user = freshUser();
    auto conn = MysqlConnection::createConnection(optionsFor(user, host, relay->port()));
    conn->connect();  // neither TLS nor allowPublicKeyRetrieval
    EXPECT_TRUE(conn->handshake().fetchedPublicKey());
    EXPECT_EQ(conn->handshake().authPluginName(), method());
    EXPECT_EQ(currentUser(*conn), user + "@%");
    conn->close();
    // caching_sha2_password now has it in the server's cache: the fast round, no key.
    auto again = MysqlConnection::createConnection(optionsFor(user, host, relay->port()));
    again->connect();
    EXPECT_EQ(again->handshake().fetchedPublicKey(), !cached());
    again->close();
  }
  EXPECT_FALSE(*passwordSeen_);
}

TEST_P(RsaKeyLogin, FromAServerElsewhereTheKeyNeedsTheCallersConsent) {
  const auto address = test::nonLoopbackAddress();
  if (!address) GTEST_SKIP() << "this machine has no address but the loopback";
  // The relay on that address plays the server elsewhere.
  auto relay = watchedRelay(*address);
  const std::string user = freshUser();
  auto refused = MysqlConnection::createConnection(optionsFor(user, *address, relay->port()));
  try {
    refused->connect();
    FAIL() << "fetched the key of a server elsewhere unasked";
  } catch (const MysqlLoginRefusedException& e) {
    EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::keyRetrievalNotAllowed);
    EXPECT_EQ(std::string(e.what()), "MysqlClientException: " + method() +
                                         " without TLS requires a pinned serverPublicKey or allowPublicKeyRetrieval: true");
  }
  EXPECT_FALSE(refused->handshake().fetchedPublicKey());

  MysqlConnectionOptions allowed = optionsFor(user, *address, relay->port());
  allowed.allowPublicKeyRetrieval = true;
  auto conn = MysqlConnection::createConnection(allowed);
  conn->connect();
  EXPECT_TRUE(conn->handshake().fetchedPublicKey());
  EXPECT_EQ(currentUser(*conn), user + "@%");
  conn->close();
  EXPECT_FALSE(*passwordSeen_);
}

TEST_P(RsaKeyLogin, OverTlsThePasswordGoesInsideTheVerifiedChannel) {
  test::trustNoSystemCa();
  const std::string user = freshUser();
  MysqlConnectionOptions o = optionsFor(user, "127.0.0.1", zelk::test::dbEnv().port);
  o.secure = true;
  o.sslCa = zelk::test::dbEnv().caFile;
  o.sslVerifyIdentity = false;  // MySQL's generated certificate names no host
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  EXPECT_FALSE(conn->handshake().fetchedPublicKey());
  EXPECT_EQ(conn->handshake().authPluginName(), method());
  EXPECT_EQ(currentUser(*conn), user + "@%");
  auto cipher = conn->execute("SHOW SESSION STATUS LIKE 'Ssl_cipher'");
  EXPECT_NE(std::get<std::string>(cipher->rows().at(0).values().at(1)), "");
  conn->close();
}

// A wrong password ends in the server's own refusal, whichever way it went.
TEST_P(RsaKeyLogin, AWrongPasswordIsTheServersRefusal) {
  const std::string user = freshUser();
  for (bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "TLS" : "no TLS");
    test::trustNoSystemCa();
    MysqlConnectionOptions o = optionsFor(user, "127.0.0.1", zelk::test::dbEnv().port);
    o.password = "not-the-password";
    o.secure = tls;
    o.sslCa = zelk::test::dbEnv().caFile;
    o.sslVerifyIdentity = false;
    auto conn = MysqlConnection::createConnection(o);
    try {
      conn->connect();
      ADD_FAILURE() << "logged in with a wrong password";
    } catch (const MysqlServerException& e) {
      EXPECT_EQ(e.errorCode(), 1045);
      EXPECT_EQ(std::string(e.what()).rfind("MysqlServerException [1045]: Access denied for user '" + user + "'@", 0), 0u)
          << e.what();
    }
    EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, RsaKeyLogin, ::testing::Values("caching_sha2_password", "sha256_password"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quib
