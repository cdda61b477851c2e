#include "database/server_session.hpp"

#include <string>

#include "database/database.hpp"
#include "database/server_write_receipt.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "quib/quib_exception.hpp"

namespace zelk::server_session {
namespace {

// Whole seconds, rounded up, and one more: the server counts its uptime in
// whole seconds, so a server that restarted after the write never passes.
std::int64_t secondsAtLeast(std::chrono::steady_clock::duration age) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(age).count();
  return (seconds < 0 ? 0 : seconds) + 1;
}

}  // namespace

bool runs(std::uint32_t id, std::chrono::steady_clock::duration age) {
  // One statement: the run, the id and the account are checked together.
  // USER() is this session's user@host; PROCESSLIST's host adds ":port".
  const auto rows = Database::instance().quib().select(
      "SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST p "
      "JOIN (SELECT SUBSTRING_INDEX(USER(), '@', -1) AS h, "
      "LEFT(USER(), CHAR_LENGTH(USER()) - CHAR_LENGTH(SUBSTRING_INDEX(USER(), '@', -1)) - 1) AS u) me "
      "WHERE p.ID = ? AND p.USER = me.u AND (p.HOST = me.h OR LEFT(p.HOST, CHAR_LENGTH(me.h) + 1) = CONCAT(me.h, ':')) "
      "AND (SELECT CAST(VARIABLE_VALUE AS UNSIGNED) FROM information_schema.GLOBAL_STATUS "
      "WHERE VARIABLE_NAME = 'UPTIME') > ?",
      {std::int64_t(id), secondsAtLeast(age)});
  return !rows.empty() && isPositiveCount(rows.front()["n"]);
}

void end(std::uint32_t id, std::chrono::steady_clock::duration age) {
  if (!runs(id, age)) return;
  try {
    // The id is a number the server gave; KILL takes no placeholder.
    Database::instance().quib().statement("KILL CONNECTION " + std::to_string(id));
  } catch (const quib::QuibException& e) {
    // The server answered (1094: no such session any more): whether the
    // session still runs is for runs() to tell. A link failure is the caller's.
    if (!MysqlErrorUtil::serverError(e)) throw;
  }
}

}  // namespace zelk::server_session
