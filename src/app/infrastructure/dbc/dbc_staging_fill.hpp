// Filling one staging table of the DBC import from its file, in one
// transaction: streamed as the one file of a LOAD DATA LOCAL statement until
// the server refuses that, then (for the rest of the run) by INSERT batches of
// about 1 MiB. Progress goes to the worker's port; cancellation is checked
// before every record. Lives on the worker thread.
#pragma once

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

 private:
  long long insertBatches(quib::Quib& quib, const DbcScannedFile& file, const std::string& staging, int index,
                          int count);
  long long loadData(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file,
                     const std::string& staging, int index, int count);

  DbcImportWorkerPort& port_;
  const DbcImportControl& control_;
  bool localInfile_;
};

}  // namespace zelk
