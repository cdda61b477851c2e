// Sessions of the editor's own account on the server, by the id the server
// gave them (CONNECTION_ID()). A write whose COMMIT went unanswered is decided
// once its session has ended: until then a COMMIT still on its way may land.
// Blocking; worker threads.
#pragma once

#include <cstdint>

namespace zelk::server_session {

// Whether the server still lists the session (an account sees its own ones).
bool alive(std::uint32_t id);
// Asks the server to end the session; it rolls back what the session has not
// committed. A refusal (a session that has ended already) is no failure.
void end(std::uint32_t id);

}  // namespace zelk::server_session
