#include "database/server_session.hpp"

#include <string>
#include <variant>

#include "database/database.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "quib/quib_exception.hpp"

namespace zelk::server_session {

bool alive(std::uint32_t id) {
  const auto rows = Database::instance().quib().select(
      "SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST WHERE ID = ?", {std::int64_t(id)});
  if (rows.empty()) return false;
  const quib::Value& n = rows.front()["n"];
  if (const auto* count = std::get_if<std::int64_t>(&n)) return *count > 0;
  if (const auto* count = std::get_if<std::uint64_t>(&n)) return *count > 0;
  return false;
}

void end(std::uint32_t id) {
  try {
    // The id is a number the server gave; KILL takes no placeholder.
    Database::instance().quib().statement("KILL CONNECTION " + std::to_string(id));
  } catch (const quib::QuibException& e) {
    // The server answered (1094: no such session any more): whether the
    // session still runs is for alive() to tell. A link failure is the caller's.
    if (!MysqlErrorUtil::serverError(e)) throw;
  }
}

}  // namespace zelk::server_session
