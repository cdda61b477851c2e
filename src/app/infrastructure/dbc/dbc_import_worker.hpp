// The DBC import worker: copies a directory of server DBC files into the
// zelk.dbc_* tables, the file winning. It runs on a thread of its own with its
// own database connection and shares nothing with the UI thread but the
// control block; everything it says goes through its port, one message at a
// time, ending with exactly one result.
//
// Per file: a staging table is filled in one transaction, checked, and swapped
// in with one rename, so a table is never seen half-replaced. With more than
// one file, side lanes (DbcSideLane) make the next files' staging tables, fill
// and count those that one statement fills, and drop the replaced tables,
// while the worker goes on; the worker still takes the files one after
// another in order, reports each as it would have filled it itself, renames
// each in turn, and does again on its own connection whatever failed on a
// lane, so every message, result and failure text is the one-connection one.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/dbc/dbc_import_control.hpp"
#include "quib_mysql/mysql_config.hpp"

namespace zelk {

struct DbcImportWorkerArguments {
  // The user's connection settings, whole: every connection of the worker is
  // made from them (dbcWorkerConnectionConfig).
  quib::MysqlConfig connection;
  std::string directory;  // trimmed and checked by the main side
  std::string jobId;  // decimal digits; names the staging and backup tables
  // Each statement's limit: long enough for DDL on large tables and 1 MiB batches.
  std::chrono::milliseconds commandTimeout{std::chrono::minutes(5)};
  // Fill staging tables by LOAD DATA LOCAL (the worker streams the rows
  // itself), falling back to INSERT batches for the run when the server
  // refuses; off, only INSERT batches.
  bool localInfile = true;
  // Connections beside the worker's own that make and fill the next files'
  // staging tables (at most DbcImportControl::kConnectionSlots - 1); 0: one
  // connection does everything.
  int sideLanes = 3;
};

// One failure as the worker reports it; stage is a DbcSyncStage name.
struct DbcWorkerError {
  std::optional<std::string> tableName;
  std::optional<std::string> fileName;
  std::string stage;
  std::string message;
};

// Where the worker's messages go. Called on the worker's thread.
class DbcImportWorkerPort {
 public:
  virtual ~DbcImportWorkerPort() = default;
  virtual void sendControl() = 0;
  virtual void sendStatus(const std::string& stage, const std::string& text,
                          const std::optional<std::string>& fileName) = 0;
  virtual void sendCount(const std::string& fileName, int filesFinished, int fileCount, long long written,
                         std::optional<long long> total) = 0;
  virtual void sendResult(int written, int skipped, const std::vector<DbcWorkerError>& errors, bool cancelled) = 0;
  // A file passed over because it holds no records; before the result.
  virtual void sendSkipped(const std::string& fileName) { (void)fileName; }
};

// The settings of each connection the worker opens: the user's (their
// connect limit included), with the worker's own statement limit and LOAD
// DATA LOCAL, the server's own sql_mode, and the RSA key asked for only
// without TLS.
quib::MysqlConfig dbcWorkerConnectionConfig(const DbcImportWorkerArguments& arguments);

// The body of the worker thread. Never throws: every failure ends in the result.
void runDbcImportWorker(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port,
                        DbcImportControl& control);

}  // namespace zelk
