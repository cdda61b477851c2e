// Runs a block of repository calls in one transaction on one pinned connection.
// A block started while this thread already runs one joins it (one START
// TRANSACTION, one COMMIT); a failing block, nested or not, rolls back the whole
// unless the outer block catches the failure. A block is open exactly while
// the driver holds a transaction pinned to this thread's connection (the one
// thing a thread carries): the block runs synchronously there, so nested calls
// see it and work posted to other threads does not.
#pragma once

#include <type_traits>
#include <utility>

#include "database/database.hpp"

namespace zelk {

class DatabaseTransaction {
 public:
  // Stateless: any instance, const or not, serves every caller.
  constexpr DatabaseTransaction() {}  // NOLINT(modernize-use-equals-default): usable as a const object

  // Whether the calling thread runs inside a transaction block.
  static bool active();

  template <class F>
  std::invoke_result_t<F&> execute(F&& block) const {
    if (active()) return block();
    return runTransaction(std::forward<F>(block));
  }

  template <class F>
  std::invoke_result_t<F&> runTransaction(F&& block) const {
    return Database::instance().quib().transaction(std::forward<F>(block));
  }
};

}  // namespace zelk
