// The DBC engine: runs at most one DBC task (import or export) at a time and
// reports it as a stream of progress events that ends with one result. The
// import runs in a worker thread with its own connection (DbcImportWorker);
// this side turns its messages into events and ends the task exactly once,
// whatever the worker does. The engine's state belongs to the UI thread: every
// public call but checkTables() is made there.
#pragma once

#include <QFuture>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_export_row.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "infrastructure/dbc/dbc_sync_progress.hpp"
#include "quib_mysql/mysql_config.hpp"

namespace zelk {

class DbcExportUtil;

// The rows of one table by its name, ordered as they go into the file.
using DbcRowLoader = std::function<QFuture<std::vector<DbcExportRow>>(const std::string& tableName)>;

// The events of one task, in order, ending with its result. Events that arrive
// before a listener are kept and handed to it when it listens. UI thread only.
class DbcSyncStream {
 public:
  using Listener = std::function<void(const DbcSyncProgress&)>;

  // onEvent sees every event, onClosed runs once after the last.
  void listen(Listener onEvent, std::function<void()> onClosed = {});
  // Drops the listener; later events are discarded.
  void cancel();
  bool isClosed() const { return closed_; }

  void add(const DbcSyncProgress& event);
  void close();

 private:
  std::vector<DbcSyncProgress> pending_;
  Listener onEvent_;
  std::function<void()> onClosed_;
  bool listening_ = false;
  bool cancelled_ = false;
  bool closed_ = false;
  bool closedReported_ = false;
};

class DbcSyncUtil : public QObject {
  Q_OBJECT

 public:
  explicit DbcSyncUtil(QObject* parent = nullptr);
  ~DbcSyncUtil() override;

  // Starts an import of the directory with these connection settings and
  // returns its stream at once; a second task while one runs gets a stream
  // with the single refusal result.
  std::shared_ptr<DbcSyncStream> import(const std::string& directory, const quib::MysqlConfig& config);
  // Starts an export of the tables, in the order given, into the directory and
  // returns its stream at once; the tables are written one after another on
  // this thread's loop, each file in the background (dbc_sync_export.cpp).
  std::shared_ptr<DbcSyncStream> exportTables(std::vector<const DbcDefinition*> definitions, DbcRowLoader loadRows,
                                              std::string outputDirectory);
  // The writer of one table that the export uses; a file write in the
  // background holds it, so it outlives an engine destroyed meanwhile.
  DbcExportUtil& exportUtil();
  std::shared_ptr<DbcExportUtil> heldExportUtil();

  // Asks the running task to stop. An import that has not answered within
  // 3 seconds is killed and its staging and backup tables dropped over the
  // application's connection. Completes when the protocol is done.
  QFuture<void> cancel();

  bool isBusy() const { return busy_; }
  std::optional<DbcSyncOperation> activeOperation() const { return activeOperation_; }
  const std::optional<std::string>& activeJobId() const { return activeJobId_; }
  bool exportCancelled() const { return exportCancelled_; }
  // How many tasks have ended (an import, whatever its outcome, or an export):
  // what was read from the zelk.dbc_* tables before may have changed since.
  std::uint64_t tasksEnded() const { return tasksEnded_; }

  // The export side marks and clears its task through these.
  std::optional<DbcSyncResult> refuseIfBusy(DbcSyncOperation operation);
  void beginExport();
  void clearActiveTask();

  // Inspects the zelk.dbc_* tables on the application's connection (blocking:
  // call it off the UI thread). DatabaseNotConnectedException without one.
  std::vector<DbcTableCheckResult> checkTables() const;

  // Drops every staging and backup table of a job over the application's
  // connection; logs instead of failing (blocking).
  static void cleanupStaging(const std::string& jobId);

  // Test hooks: the time the cancel protocol waits for the worker, and the
  // statement time limit of the worker's connection.
  void setCancelGraceMs(int ms) { cancelGraceMs_ = ms; }
  void setWorkerCommandTimeout(std::chrono::milliseconds limit) { workerCommandTimeout_ = limit; }
  // Test hook: the body run on the worker thread in place of runDbcImportWorker.
  using WorkerBody = std::function<void(const DbcImportWorkerArguments&, DbcImportWorkerPort&, DbcImportControl&)>;
  void setWorkerBody(WorkerBody body) { workerBody_ = std::move(body); }

 private:
  struct ImportJob;
  void finish(const std::shared_ptr<ImportJob>& job, DbcSyncResult result);

  bool busy_ = false;
  std::optional<DbcSyncOperation> activeOperation_;
  std::optional<std::string> activeJobId_;
  std::shared_ptr<ImportJob> activeImport_;
  bool exportCancelled_ = false;
  std::uint64_t tasksEnded_ = 0;
  int cancelGraceMs_ = 3000;
  std::chrono::milliseconds workerCommandTimeout_{std::chrono::minutes(5)};
  WorkerBody workerBody_;
  std::shared_ptr<DbcExportUtil> exportUtil_;
};

}  // namespace zelk
