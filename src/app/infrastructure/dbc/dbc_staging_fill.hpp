// Filling one staging table of the DBC import from its file, in one
// transaction: streamed as the one file of a LOAD DATA LOCAL statement until
// the server refuses that, then (for the rest of the run) by INSERT batches of
// about 1 MiB. Progress goes to the worker's port; cancellation is checked
// before every record. fill() runs on the worker thread; fillAhead() on a side
// lane's, at the same time.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "infrastructure/dbc/dbc_folder_scan.hpp"

namespace quib {
class Quib;
}

namespace zelk {

class DbcImportControl;
class DbcImportWorkerPort;
class DbcKillableDriver;

class DbcStagingFill {
 public:
  DbcStagingFill(DbcImportWorkerPort& port, const DbcImportControl& control, bool localInfile)
      : port_(port), control_(control), localInfile_(localInfile) {}

  // The rows written; file `index` of `count` in the progress.
  long long fill(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file, const std::string& staging,
                 int index, int count);

  // What fill() would send as one statement, sent without any progress:
  // nullopt, with nothing sent, when the file takes more than one statement or
  // the run has not yet seen whether the server takes LOAD DATA LOCAL (a
  // refusal is fill()'s to meet). Throws what fill() would throw.
  struct Filled {
    long long rows = 0;
    std::int64_t recordCount = 0;
  };
  std::optional<Filled> fillAhead(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file,
                                  const std::string& staging) const;
  // Whether fillAhead() can fill: the run fills by INSERT, or a LOAD DATA LOCAL went through.
  bool modeKnown() const { return !localInfile_ || localInfileTaken_; }

 private:
  long long insertBatches(quib::Quib& quib, const DbcScannedFile& file, const std::string& staging, int index,
                          int count);
  long long loadData(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file,
                     const std::string& staging, int index, int count);

  DbcImportWorkerPort& port_;
  const DbcImportControl& control_;
  std::atomic<bool> localInfile_;
  std::atomic<bool> localInfileTaken_{false};  // a LOAD DATA LOCAL of this run went through
};

}  // namespace zelk
