// The server session of a write whose answer was lost, by the id the server
// gave it (CONNECTION_ID()). The write is decided once that session has
// ended: until then a COMMIT or a statement still on its way may land. An id
// names the write's session only within the server run the write went to, so
// a session counts as the write's only when the server has run since before
// the write and lists the id under this editor's own user and host. Every look
// goes through the write's own driver, never a later connection's, and on
// the raw driver: nothing here writes a receipt. Blocking; worker threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "quib/database_driver.hpp"

namespace zelk::server_session {

// Which server a connection reached, as the server itself tells: its host
// name, port, id and UUID (MySQL's; MariaDB has none). A receipt made on one
// server is never decided by another that the same address now reaches.
struct ServerIdentity {
  std::string host;
  std::string port;
  std::string id;
  std::string uuid;
  bool operator==(const ServerIdentity&) const = default;
};

// The identity of the server `driver` reaches (on the calling thread's pinned
// connection, when it has one).
ServerIdentity identityOf(quib::DatabaseDriver& driver);


// Whether the write's session `id` still runs on the server `driver` talks
// to; the write began `age` ago (after a restart nothing of it runs). With
// `end` a session that runs is told to end; the server rolls back what it has
// not committed. A refusal (a session that ended meanwhile) is no failure.
// Still true right after an end: the server may list the session a moment
// longer. Called inside one pinned block (driver.transaction) with the
// identity check, so the KILL reaches the session the check found on the
// server the check named.
bool runs(quib::DatabaseDriver& driver, std::uint32_t id, std::chrono::steady_clock::duration age, bool end);

}  // namespace zelk::server_session
