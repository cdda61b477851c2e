// The receipt of a write whose COMMIT went unanswered: it tells, once it can,
// whether the write landed (server_write_receipt.hpp has the server's).
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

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

// A write of unknown outcome whose receipt the driver left with the write's
// context: still the driver's commit-unknown failure for everyone who
// classifies failures.
class WriteOutcomeUnknownException : public quib::MysqlCommitUnknownException {
 public:
  using MysqlCommitUnknownException::MysqlCommitUnknownException;
};

// The failure's chain holds a WriteOutcomeUnknownException: its receipt has
// been left already.
bool receiptLeft(const std::exception_ptr& failure);

// 32 hex digits from the system's random source.
std::string newReceiptToken();

}  // namespace zelk
