// The receipt of a write whose COMMIT went unanswered: it tells, once it can,
// whether the write landed (server_write_receipt.hpp has the server's).
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "quib/write_target.hpp"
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

// Where the driver leaves the receipt of a write it sent for whoever made the
// write (its WriteContext), named by the write's target.
class WriteReceiptSink : public quib::WriteNotes {
 public:
  virtual void leave(std::shared_ptr<WriteReceipt> receipt) = 0;

 protected:
  ~WriteReceiptSink() = default;
};

// A write whose COMMIT went unanswered, the one type for it above the
// driver: thrown by the driver once it left the write's receipt with the
// write's context, and raised again by the machine that made the write in
// the user's word for it (toldAs), which is how the user reads it: not a
// failure, not yet known. Still the driver's commit-unknown failure for
// everyone who classifies failures.
class WriteOutcomeUnknownException : public quib::MysqlCommitUnknownException {
 public:
  using MysqlCommitUnknownException::MysqlCommitUnknownException;

  // `failure` (a write of unknown outcome) as the machine reports it; `verb`
  // is the write in the user's words ("保存", "复制", "删除"). Its what() is
  // then the text the user reads (writeOutcomeUnknownText).
  static WriteOutcomeUnknownException toldAs(std::string_view verb, const std::exception_ptr& failure);
  // The user's word for the write; empty for the driver's own.
  const std::string& verb() const { return verb_; }
  const char* what() const noexcept override {
    return told_.empty() ? MysqlCommitUnknownException::what() : told_.c_str();
  }

 private:
  std::string verb_;
  std::string told_;
};

// The failure's chain holds the driver's WriteOutcomeUnknownException: its
// receipt has been left already. One told by a machine is past the driver.
bool receiptLeft(const std::exception_ptr& failure);

// 32 hex digits from the system's random source.
std::string newReceiptToken();

}  // namespace zelk
