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

// A write of unknown outcome with its receipt: still the driver's
// commit-unknown failure for everyone who classifies failures.
class WriteOutcomeUnknownException : public quib::MysqlCommitUnknownException {
 public:
  WriteOutcomeUnknownException(const std::string& cause, std::uint32_t session, std::shared_ptr<WriteReceipt> receipt,
                               std::exception_ptr causeError = nullptr)
      : MysqlCommitUnknownException(cause, session, std::move(causeError)), receipt_(std::move(receipt)) {}
  const std::shared_ptr<WriteReceipt>& receipt() const { return receipt_; }

 private:
  std::shared_ptr<WriteReceipt> receipt_;
};

// The receipt a failure carries anywhere in its chain; none when it has none.
std::shared_ptr<WriteReceipt> writeReceiptOf(const std::exception_ptr& failure);

// 32 hex digits from the system's random source.
std::string newReceiptToken();

}  // namespace zelk
