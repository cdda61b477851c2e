// Creates the zelk schema when it is missing, keeps it utf8mb4, and applies the
// migrations that zelk.migrations does not list yet, in order; a failing
// migration stops the run unrecorded. Synchronous; runs off the UI thread.
#pragma once

#include "quib/query_builder/quib.hpp"

namespace zelk {

class MigrationRunner {
 public:
  explicit MigrationRunner(quib::Quib quib) : quib_(std::move(quib)) {}

  // Logs a failure with a hint about the account's rights and rethrows it;
  // a refusal of the account's rights on zelk is passed on as a
  // RefusedInputException that names the rights it lacks.
  void run();

 private:
  void runSteps();
  void ensureUtf8mb4();

  quib::Quib quib_;
};

}  // namespace zelk
