// A connection's settings routed through a loopback relay, for tests that
// hold or cut the server's answers without touching the shared test server.
#pragma once

#include <chrono>
#include <memory>

#include "quib_mysql/mysql_config.hpp"
#include "support/tcp_relay.hpp"

namespace zelk::test {

// `config` reached through a new relay in front of its server, with a short
// command time-out, so that an answer the relay holds times out at once.
inline quib::MysqlConfig throughRelay(quib::MysqlConfig config, std::unique_ptr<TcpRelay>& relay,
                                      std::chrono::milliseconds timeout = std::chrono::milliseconds(400)) {
  relay = std::make_unique<TcpRelay>(config.host, config.port);
  config.host = "127.0.0.1";
  config.port = relay->port();
  config.commandTimeout = timeout;
  return config;
}

}  // namespace zelk::test
