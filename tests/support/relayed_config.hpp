// A connection's settings routed through a loopback relay, for tests that
// hold or cut the server's answers without touching the shared test server.
#pragma once

#include <memory>

#include "quib_mysql/mysql_config.hpp"
#include "support/tcp_relay.hpp"

namespace zelk::test {

// What becomes of a client whose answer the relay holds.
enum class HeldAnswer {
  // It loses its link at once, as if its limit had run out (TcpRelay::endHeldAnswers).
  ends,
  // It waits, under its own limits, until the test resumes or cuts.
  waits,
};

// `config` reached through a new relay in front of its server. Its limits
// stay as given (the product's own): a test that needs a held answer to end
// lets the relay end it, so no command it does not hold runs against a
// short clock.
inline quib::MysqlConfig throughRelay(quib::MysqlConfig config, std::unique_ptr<TcpRelay>& relay,
                                      HeldAnswer held = HeldAnswer::ends) {
  relay = std::make_unique<TcpRelay>(config.host, config.port);
  if (held == HeldAnswer::ends) relay->endHeldAnswers();
  config.host = "127.0.0.1";
  config.port = relay->port();
  return config;
}

}  // namespace zelk::test
