// The editor's connection (Database) routed through a loopback relay for the
// life of one object, so that a test can hold a save or a read on its way to
// the server while it acts: what must still be running when the test looks is
// held there, never raced against the machine's speed. Header-only: the
// support library does not link the client under test.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "database/database.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/qt_wait.hpp"
#include "support/relayed_config.hpp"

namespace zelk::test {

class RelayedEditorConnection {
 public:
  // Connects the editor to `database` through a new relay, with the editor's
  // own command time-out (a hold ends long before it).
  explicit RelayedEditorConnection(const std::string& database) {
    const quib::MysqlConfig config = editorConfig(database);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(throughRelay(config, relay_, HeldAnswer::waits)),
                                 nullptr);
  }
  // Whatever is still held goes on first, so no worker is left stalled.
  ~RelayedEditorConnection() {
    relay_->resume();
    Database::instance().disconnect();
  }
  RelayedEditorConnection(const RelayedEditorConnection&) = delete;
  RelayedEditorConnection& operator=(const RelayedEditorConnection&) = delete;

  // From the next packet any connection sends, every connection stalls.
  void holdNext() {
    relay_->holdWhen([](std::span<const std::uint8_t>) { return true; });
  }
  // True once a packet is held (within limit). The event loop runs meanwhile:
  // work whose next step is started from there (a continuation, a timer) must
  // be able to reach the relay.
  bool held(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return pumpUntil([this] { return relay_->holding(); }, static_cast<int>(limit.count()));
  }
  // Forwards what waited; nothing is held after it.
  void resume() { relay_->resume(); }

 private:
  std::unique_ptr<TcpRelay> relay_;
};

}  // namespace zelk::test
