// The server session of a write whose COMMIT went unanswered, by the id the
// server gave it (CONNECTION_ID()). The write is decided once that session
// has ended: until then a COMMIT still on its way may land. An id names the
// write's session only within the server run the write went to, so a session
// is ended only when the server has run since before the write and lists the
// id under this editor's own user and host. Blocking; worker threads.
#pragma once

#include <chrono>
#include <cstdint>

namespace zelk::server_session {

// Whether the write's session `id` still runs; the write began `age` ago
// (after a restart nothing of it runs).
bool runs(std::uint32_t id, std::chrono::steady_clock::duration age);
// Asks the server to end that session, only while runs() holds; the server
// rolls back what it has not committed. A refusal (a session that ended
// meanwhile) is no failure.
void end(std::uint32_t id, std::chrono::steady_clock::duration age);

}  // namespace zelk::server_session
