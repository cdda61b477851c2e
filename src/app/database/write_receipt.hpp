// The receipt of a write whose COMMIT went unanswered. Every transaction of
// the editor adds a random token to zelk.write_receipts as its last statement,
// so the token is stored exactly when the write landed. Once the write's
// server session has ended (a COMMIT still on its way lands, or not, before
// that), one read of the token tells: the same answer for an insert, an
// update, a delete, a copy or a dialog's whole set. A table that cannot roll
// back (MyISAM, Aria) keeps its rows the moment its statement succeeds, so a
// write that changed one landed whatever became of the token.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quib_mysql/client/exceptions.hpp"

namespace zelk {

class WriteReceipt {
 public:
  virtual ~WriteReceipt() = default;
  // Worker. Whether the write landed, or none while its session may still
  // commit; with `end` a session that still runs is ended first when it is
  // provably the write's own. Once answered the answer stays. Throws when the
  // server does not answer.
  virtual std::optional<bool> look(bool end) = 0;
};

// A table a write statement changed; an empty schema is the connection's database.
struct WrittenTable {
  std::string schema;
  std::string name;
  bool operator==(const WrittenTable&) const = default;
};

// The table an INSERT, REPLACE, UPDATE or DELETE changes; none for any other
// statement, or one whose target it cannot read.
std::optional<WrittenTable> writtenTable(std::string_view sql);

// The receipt on the editor's server.
class ServerWriteReceipt final : public WriteReceipt {
 public:
  ServerWriteReceipt(std::string token, std::uint32_t session, std::chrono::steady_clock::time_point begun,
                     std::vector<WrittenTable> written = {})
      : token_(std::move(token)), session_(session), begun_(begun), written_(std::move(written)) {}
  std::optional<bool> look(bool end) override;

 private:
  // Worker. Whether a table the write changed keeps its rows without a COMMIT.
  bool keptWithoutCommit() const;

  std::mutex mu_;
  const std::string token_;
  // 0: the server never told it, so only a stored token decides.
  const std::uint32_t session_;
  const std::chrono::steady_clock::time_point begun_;
  const std::vector<WrittenTable> written_;
  std::optional<bool> landed_;
};

// A write of unknown outcome with its receipt: still the driver's
// commit-unknown failure for everyone who classifies failures.
class WriteOutcomeUnknownException : public quib::MysqlCommitUnknownException {
 public:
  WriteOutcomeUnknownException(const std::string& cause, std::uint32_t session, std::shared_ptr<WriteReceipt> receipt)
      : MysqlCommitUnknownException(cause, session), receipt_(std::move(receipt)) {}
  const std::shared_ptr<WriteReceipt>& receipt() const { return receipt_; }

 private:
  std::shared_ptr<WriteReceipt> receipt_;
};

// The receipt a failure carries anywhere in its chain; none when it has none.
std::shared_ptr<WriteReceipt> writeReceiptOf(const std::exception_ptr& failure);

// 32 hex digits from the system's random source.
std::string newReceiptToken();

}  // namespace zelk
