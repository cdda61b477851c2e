// A write receipt decided on the test's word, for tests of the machines over
// a write whose COMMIT answer was lost: undecided until the test ends the
// write's session (or a save ends it), then landed or not as told. Header-only.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "database/write_receipt.hpp"
#include "quib/quib_exception.hpp"
#include "repository/write_context.hpp"

namespace zelk::test {

class TestReceipt : public WriteReceipt {
 public:
  explicit TestReceipt(bool landed) : landed_(landed) {}
  std::optional<bool> look(bool end) override {
    if (end) ended = true;
    if (!ended) return std::nullopt;
    return landed_;
  }
  std::atomic<bool> ended{false};

 private:
  const bool landed_;
};

// The failure a write whose COMMIT answer was lost reaches its caller with,
// as the driver ends a write: the receipt is left with the write's context.
[[noreturn]] inline void throwCommitUnknown(WriteContext& write, std::shared_ptr<WriteReceipt> receipt,
                                            std::uint32_t session = 7) {
  write.leave(std::move(receipt));
  throw quib::QuibException("COMMIT outcome unknown", std::make_exception_ptr(WriteOutcomeUnknownException(
                                                          "MySQL command timed out", session)));
}

}  // namespace zelk::test
