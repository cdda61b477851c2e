// Creates the zelk schema when it is missing, keeps it utf8mb4, and applies the
// migrations that zelk.migrations does not list yet, in order; a failing
// migration stops the run unrecorded. Synchronous; runs off the UI thread.
#pragma once

#include "quib/query_builder/quib.hpp"

namespace zelk {

class MigrationRunner {
 public:
  explicit MigrationRunner(quib::Quib quib) : checks_(quib), steps_(std::move(quib)) {}
  // `steps` runs the schema changes, which may outlast a statement's usual
  // limit; every check around them (the rights, what is applied, the
  // character set) runs on `checks`, within it. A statement of either that
  // waited past its limit ends the run as a ConnectWaitedException naming it.
  MigrationRunner(quib::Quib checks, quib::Quib steps) : checks_(std::move(checks)), steps_(std::move(steps)) {}

  // Checks the account's rights on zelk first (ZelkRights: a refusal names
  // all it lacks). Logs a failure with a hint about the account's rights and
  // rethrows it; a refusal of rights the check did not foresee is passed on
  // as a RefusedInputException that names CREATE and ALTER.
  void run();

 private:
  void runSteps();
  void ensureUtf8mb4();

  quib::Quib checks_;
  quib::Quib steps_;
};

}  // namespace zelk
