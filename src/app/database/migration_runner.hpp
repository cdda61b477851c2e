// Creates the zelk schema when it is missing, keeps it utf8mb4, and applies the
// migrations that zelk.migrations does not list yet, in order; a failing
// migration stops the run unrecorded. Synchronous; runs off the UI thread.
#pragma once

#include "quib/query_builder/quib.hpp"

namespace zelk {

class MigrationRunner {
 public:
  explicit MigrationRunner(quib::Quib quib) : quib_(std::move(quib)) {}

  // Checks the account's rights on zelk first (ZelkRights: a refusal names
  // all it lacks). Logs a failure with a hint about the account's rights and
  // rethrows it; a refusal of rights the check did not foresee is passed on
  // as a RefusedInputException that names CREATE and ALTER.
  void run();

 private:
  void runSteps();
  void ensureUtf8mb4();

  quib::Quib quib_;
};

}  // namespace zelk
