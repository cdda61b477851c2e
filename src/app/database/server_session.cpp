#include "database/server_session.hpp"

#include <string>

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

std::int64_t uptimeOf(quib::DatabaseDriver& driver) {
  // SHOW works alike on MySQL and MariaDB and needs no right; the status
  // tables behind it differ between the two.
  const auto rows = driver.select("SHOW GLOBAL STATUS LIKE 'Uptime'", {});
  if (rows.empty()) return 0;
  const quib::Value& value = rows.front()["Value"];
  if (const auto* text = std::get_if<std::string>(&value)) {
    try {
      return std::stoll(*text);
    } catch (...) {
      return 0;
    }
  }
  if (const auto* n = std::get_if<std::int64_t>(&value)) return *n;
  if (const auto* n = std::get_if<std::uint64_t>(&value)) return static_cast<std::int64_t>(*n);
  return 0;
}

std::string textOf(const quib::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
  if (const auto* n = std::get_if<std::uint64_t>(&value)) return std::to_string(*n);
  return {};
}

}  // namespace

ServerIdentity identityOf(quib::DatabaseDriver& driver) {
  ServerIdentity out;
  const auto rows = driver.select("SELECT @@hostname AS h, @@port AS p, @@server_id AS i", {});
  if (!rows.empty()) {
    out.host = textOf(rows.front()["h"]);
    out.port = textOf(rows.front()["p"]);
    out.id = textOf(rows.front()["i"]);
  }
  // SHOW VARIABLES answers on both servers; MariaDB has no UUID to show.
  const auto uuid = driver.select("SHOW VARIABLES LIKE 'server_uuid'", {});
  if (!uuid.empty()) out.uuid = textOf(uuid.front()["Value"]);
  return out;
}

bool runs(quib::DatabaseDriver& driver, std::uint32_t id, std::chrono::steady_clock::duration age, bool end) {
  if (uptimeOf(driver) <= secondsAtLeast(age)) return false;
  // USER() is this session's user@host; PROCESSLIST's host adds ":port".
  const auto rows = driver.select(
      "SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST p "
      "JOIN (SELECT SUBSTRING_INDEX(USER(), '@', -1) AS h, "
      "LEFT(USER(), CHAR_LENGTH(USER()) - CHAR_LENGTH(SUBSTRING_INDEX(USER(), '@', -1)) - 1) AS u) me "
      "WHERE p.ID = ? AND p.USER = me.u AND (p.HOST = me.h OR LEFT(p.HOST, CHAR_LENGTH(me.h) + 1) = CONCAT(me.h, ':'))",
      {std::int64_t(id)});
  const bool running = !rows.empty() && isPositiveCount(rows.front()["n"]);
  if (!running || !end) return running;
  try {
    // The id is a number the server gave; KILL takes no placeholder.
    driver.statement("KILL CONNECTION " + std::to_string(id), {});
  } catch (const quib::QuibException& e) {
    // The server answered (1094: no such session any more). A link failure is the caller's.
    if (!MysqlErrorUtil::serverError(e)) throw;
  }
  return true;
}

}  // namespace zelk::server_session
