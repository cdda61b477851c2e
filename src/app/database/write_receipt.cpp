/*
 * Decides whether a write whose answer was lost has landed, and carries that doubt as an
 * exception. look() checks the server and the write's session, then asks the subclass's landed()
 * to read the evidence: a stored token, or the table itself. A decision is kept in the receipt, so
 * later looks skip the server.
 */
#include "database/write_receipt.hpp"

#include "database/server_write_receipt.hpp"

#include <random>
#include <variant>

#include "database/database.hpp"
#include "database/server_session.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

// An empty verb marks the driver's own exception. toldAs() sets one, so it must be given a
// non-empty verb, or its result would pass for the driver's.
const WriteOutcomeUnknownException* leftByTheDriver(const std::exception& error) {
  const auto* unknown = dynamic_cast<const WriteOutcomeUnknownException*>(&error);
  return unknown && unknown->verb().empty() ? unknown : nullptr;
}

}  // namespace

// Reads only the two 64-bit integer types; a value held as any other type answers false.
bool isPositiveCount(const quib::Value& n) {
  if (const auto* count = std::get_if<std::int64_t>(&n)) return *count > 0;
  if (const auto* count = std::get_if<std::uint64_t>(&n)) return *count > 0;
  return false;
}

std::optional<bool> SessionWriteReceipt::look(bool end) {
  {
    std::lock_guard lock(mu_);
    if (landed_) return landed_;
  }
  const std::shared_ptr<quib::DatabaseDriver> driver = driver_.lock();
  if (!driver) throw WriteConnectionReplacedError();
  std::optional<bool> decided;
  bool otherServer = false;
  // One pinned connection: every answer comes from one server, the write's.
  driver->transaction([&] {
    if (!(server_session::identityOf(*driver) == server_)) {
      otherServer = true;
      return;
    }
    if (session_ == 0) {
      // Nothing tells when that session goes: only finding the write is final.
      if (landed(*driver)) decided = true;
    } else if (!server_session::runs(*driver, session_, std::chrono::steady_clock::now() - begun_, end)) {
      // Read only after the session is gone: read earlier, a COMMIT landing in between would leave
      // a false "not landed" cached for good. A look that ends the session still gets true from
      // runs(), so a later look has to decide.
      decided = landed(*driver);
    }
  });
  if (otherServer) throw WriteConnectionReplacedError();
  if (!decided) return std::nullopt;
  std::lock_guard lock(mu_);
  // The first decision stays, should two looks have raced.
  if (!landed_) landed_ = decided;
  return landed_;
}

bool ServerWriteReceipt::landed(quib::DatabaseDriver& driver) {
  const auto rows = driver.select("SELECT COUNT(*) AS n FROM zelk.write_receipts WHERE token = ?", {token_});
  return !rows.empty() && isPositiveCount(rows.front()["n"]);
}

bool NonTransactionalWriteReceipt::landed(quib::DatabaseDriver& driver) {
  // A statement whose effect cannot be read back is never counted as landed.
  if (readBack_.sql.empty()) {
    LoggerUtil::instance().w(std::string("无法从表中读回写入的结果，按未写入处理"));
    return false;
  }
  const auto rows = driver.select(readBack_.sql, readBack_.bindings);
  const bool none = rows.empty() || !isPositiveCount(rows.front()["n"]);
  // A DELETE read back with landedWhenNone and count 0 shows as landed; an INSERT without it needs
  // a count of at least 1.
  const bool shows = readBack_.landedWhenNone ? none : !none;
  if (shows && undoneAlongside_) {
    LoggerUtil::instance().w(std::string("不可回滚的表已写入，但同一操作中可回滚的写入已撤销"));
    return false;
  }
  return shows;
}

bool receiptLeft(const std::exception_ptr& failure) { return findInErrorChain(failure, leftByTheDriver) != nullptr; }

WriteOutcomeUnknownException WriteOutcomeUnknownException::toldAs(std::string_view verb,
                                                                 const std::exception_ptr& failure) {
  // Session 0 stands for an id the failure does not carry.
  WriteOutcomeUnknownException told(describeError(failure), MysqlErrorUtil::commitUnknownSession(failure).value_or(0),
                                    failure);
  told.verb_ = verb;
  told.told_ = writeOutcomeUnknownText(verb, failure);
  return told;
}

std::string newReceiptToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string token;
  token.reserve(32);
  for (int i = 0; i < 4; ++i) {
    // Four draws of 32 bits give 8 digits each, lowest four bits first: 0x1234ABCD becomes
    // "dcba4321".
    const std::uint32_t bits = source();
    for (int j = 0; j < 8; ++j) token += kHex[(bits >> (j * 4)) & 0xF];
  }
  return token;
}

}  // namespace zelk
