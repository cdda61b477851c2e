// A statement's one limit covers the wait for its connection: a login the
// relay holds ends at the statement's limit or the connect limit, whichever
// is shorter, and a pool that reached the server before tells a new
// connection not ready in time as a wait, not as a failed login.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "quib/quib_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/mysql_test_env.hpp"
#include "support/tcp_relay.hpp"

namespace quib {
namespace {

using namespace std::chrono_literals;
using zelk::test::TcpRelay;

// The time-out a statement failed with, as the driver's cause.
MysqlTimeout timeoutOf(MysqlDriver& driver) {
  try {
    driver.select("SELECT 1", {});
  } catch (const QuibException& e) {
    try {
      std::rethrow_exception(e.cause());
    } catch (const MysqlTimeoutException& timeout) {
      return timeout.timeout();
    } catch (...) {
      ADD_FAILURE() << "not a time-out: " << e.what();
    }
    return {};
  }
  ADD_FAILURE() << "the statement did not fail";
  return {};
}

TEST(StatementLimit, ALoginHeldEndsAtTheShorterLimitAndIsAWaitOnceTheServerWasReached) {
  using Phase = MysqlTimeout::Phase;
  struct Case {
    const char* name;
    std::chrono::milliseconds command, connect;
    bool reachedBefore;  // a statement ran before the login is held
    Phase phase;
    std::chrono::milliseconds told;
  };
  // The shorter limit still lets what is not held (the first statement, its
  // login; the connect before the held one) finish on a loaded machine.
  const std::vector<Case> cases = {
      {"a fresh driver, the connect limit shorter", 10s, 2s, false, Phase::connectionPhase, 2s},
      {"a fresh driver, the statement's limit shorter", 2s, 10s, false, Phase::connectionPhase, 2s},
      {"a new connection once the server was reached", 2s, 10s, true, Phase::newConnection, 2s},
      {"a new connection once reached, the connect limit shorter", 10s, 2s, true, Phase::newConnection, 2s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto relay = std::make_unique<TcpRelay>(zelk::test::dbEnv().host, zelk::test::dbEnv().port);
    MysqlConfig config = test::editorConfig("");
    config.host = "127.0.0.1";
    config.port = relay->port();
    config.commandTimeout = c.command;
    config.connectTimeout = c.connect;
    MysqlDriver driver(config);
    if (c.reachedBefore) {
      driver.select("SELECT 1", {});
      relay->cut();  // the pooled connection goes: the next statement opens one
    }
    // The first packet the client sends on the new connection is its login.
    relay->holdWhen([](std::span<const std::uint8_t>) { return true; });
    const MysqlTimeout timeout = timeoutOf(driver);
    EXPECT_TRUE(relay->holding());
    EXPECT_EQ(timeout.phase, c.phase);
    EXPECT_EQ(timeout.limit, c.told);
    relay->resume();
  }
}

}  // namespace
}  // namespace quib
