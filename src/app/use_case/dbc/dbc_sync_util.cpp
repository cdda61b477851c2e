/*
 * Runs the DBC import on a worker thread, checks the state of the tables, and holds the busy flag
 * that imports and exports share, so a second task is refused. Worker messages pass through a
 * WorkerChannel, which queues them onto the engine's thread; there they update the ImportJob and
 * go out on a DbcSyncStream, which buffers events until someone listens. An import ends in
 * finish(), whether by result, error, silent exit or cancel, and the first end wins. Cancelling
 * first asks the worker, then after a grace period cuts it off and drops its tables.
 */
#include "use_case/dbc/dbc_sync_util.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "constant/dbc_definition.hpp"
#include "database/database.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib/query_builder/quib.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

// --- DbcSyncStream ---------------------------------------------------------

void DbcSyncStream::listen(Listener onEvent, std::function<void()> onClosed) {
  onEvent_ = std::move(onEvent);
  onClosed_ = std::move(onClosed);
  listening_ = true;
  // Replays from a local list: a handler may call cancel(), which clears pending_, and that must
  // not pull the vector out from under this loop.
  std::vector<DbcSyncProgress> pending;
  pending.swap(pending_);
  for (const auto& event : pending) {
    if (cancelled_) return;
    if (onEvent_) onEvent_(event);
  }
  // A stream closed before anyone listened, such as that of a refused import, reports its close
  // here, after the buffered events. closedReported_ keeps listen() and close() from both
  // reporting it.
  if (closed_ && !closedReported_ && !cancelled_) {
    closedReported_ = true;
    if (onClosed_) onClosed_();
  }
}

// Ends delivery to the listener, not the task: later events are dropped and onClosed is not
// called. Stopping the import itself is the job of DbcSyncUtil::cancel().
void DbcSyncStream::cancel() {
  cancelled_ = true;
  onEvent_ = nullptr;
  onClosed_ = nullptr;
  pending_.clear();
}

void DbcSyncStream::add(const DbcSyncProgress& event) {
  if (closed_ || cancelled_) return;
  if (!listening_) {
    pending_.push_back(event);
    return;
  }
  if (onEvent_) onEvent_(event);
}

void DbcSyncStream::close() {
  if (closed_) return;
  closed_ = true;
  if (listening_ && !cancelled_ && !closedReported_) {
    closedReported_ = true;
    // Calls a copy, because the callback may cancel the stream and so reset onClosed_ while it
    // runs.
    if (auto onClosed = onClosed_) onClosed();
  }
}

// --- the worker's port: queued calls onto the engine's thread -------------

namespace {

// Carries the worker's messages across threads: each send method packages a call, which post_
// queues for the engine's thread. Arguments are captured by value since the call runs after the
// send has returned.
class WorkerChannel final : public DbcImportWorkerPort {
 public:
  using Deliver = std::function<void(std::function<void()>)>;
  explicit WorkerChannel(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}

  // Called by the engine when the task has ended: nothing more is delivered.
  void detach() {
    // Taking the lock waits for a post in progress, so once this returns post_ is not called again
    // and the engine it points to may go. Calls queued earlier can still run, which is why
    // handlers check finished.
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void post(std::function<void()> call) {
    // post_ runs under the lock but merely queues the call, so a handler that ends in detach()
    // does not meet a mutex its own thread holds.
    std::lock_guard lock(mutex_);
    if (open_) post_(std::move(call));
  }

  // The handlers are set before the worker thread starts and are read there without the lock, so
  // they must not be reassigned during a run.
  std::function<void()> onControl;
  std::function<void(std::string, std::string, std::optional<std::string>)> onStatus;
  std::function<void(DbcSyncCount)> onCount;
  std::function<void(std::vector<DbcWorkerError>, int, int, bool)> onResult;
  std::function<void(std::string)> onSkipped;
  std::function<void(std::string)> onError;
  std::function<void()> onExit;

  // An uncaught failure ended the worker, and the worker's end.
  void sendError(const std::string& text) {
    post([f = onError, text] { f(text); });
  }
  void sendExit() {
    post([f = onExit] { f(); });
  }

  void sendControl() override {
    post([f = onControl] { f(); });
  }
  void sendStatus(const std::string& stage, const std::string& text,
                  const std::optional<std::string>& fileName) override {
    post([f = onStatus, stage, text, fileName] { f(stage, text, fileName); });
  }
  void sendCount(const std::string& fileName, int filesFinished, int fileCount, long long written,
                 std::optional<long long> total) override {
    post([f = onCount, c = DbcSyncCount{fileName, filesFinished, fileCount, written, total}] { f(c); });
  }
  void sendResult(int written, int skipped, const std::vector<DbcWorkerError>& errors, bool cancelled) override {
    post([f = onResult, errors, written, skipped, cancelled] { f(errors, written, skipped, cancelled); });
  }
  void sendSkipped(const std::string& fileName) override {
    post([f = onSkipped, fileName] { f(fileName); });
  }

 private:
  std::mutex mutex_;
  bool open_ = true;
  std::function<void(std::function<void()>)> post_;
};

// Makes a job id of digits alone, which can go straight into table names: 1.5 s after the clock's
// epoch gives "1500000".
std::string microsecondsNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

DbcSyncError parseWorkerError(const DbcWorkerError& e) {
  return DbcSyncError{e.tableName, e.fileName, parseDbcSyncStage(e.stage),
                      e.message.empty() ? std::string("未知 Worker 错误") : e.message};
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which bytes above 127 become where char is signed.
std::string lowerText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string cellText(const quib::Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<quib::Bytes>(&value)) return std::string(b->begin(), b->end());
  if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&value)) return std::to_string(*u);
  return {};
}

}  // namespace

// State of one import. The job owns the channel, so the channel's handlers hold the job weakly; a
// strong pointer there would form a cycle and leak both. The worker shares control and channel but
// not the job.
struct DbcSyncUtil::ImportJob {
  std::string jobId;
  std::shared_ptr<DbcSyncStream> stream;
  std::shared_ptr<DbcImportControl> control = std::make_shared<DbcImportControl>();
  std::shared_ptr<WorkerChannel> channel;
  bool finished = false;
  bool controlKnown = false;
  bool cancelRequested = false;
  bool killed = false;
  std::vector<std::string> skippedFiles;  // told by the worker before its result
  std::vector<std::function<void()>> onDone;
};

DbcSyncUtil::DbcSyncUtil(QObject* parent) : QObject(parent) {
  // The worker's messages are queued to this object's thread: that must be the
  // UI thread even when the locator creates the engine elsewhere.
  if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread()) {
    // moveToThread() has to be called from the object's current thread, which holds inside its own
    // constructor. An object with a parent cannot be moved, hence the test above.
    moveToThread(QCoreApplication::instance()->thread());
  }
}

DbcSyncUtil::~DbcSyncUtil() {
  // Detach comes before kill: a worker that reacts to the kill by sending an error must find the
  // channel shut, as nothing may be posted to this object any more.
  if (activeImport_ && activeImport_->channel) activeImport_->channel->detach();
  // A worker still running is cut off from its connection and ends by itself.
  if (activeImport_) activeImport_->control->kill();
}

// Gives the refusal to report, or nothing when the engine is idle. It does not reserve the engine;
// the caller must do that before control returns to the event loop.
std::optional<DbcSyncResult> DbcSyncUtil::refuseIfBusy(DbcSyncOperation operation) {
  if (!busy_) return std::nullopt;
  return DbcSyncResult::failure(operation, DbcSyncStage::preparing, "已有 DBC 任务正在运行");
}

void DbcSyncUtil::beginExport() {
  busy_ = true;
  activeOperation_ = DbcSyncOperation::export_;
  exportCancelled_ = false;
}

// Common end of imports and exports. tasksEnded_ rises for failed and cancelled tasks too, so
// table counts kept from before the task no longer match.
void DbcSyncUtil::clearActiveTask() {
  ++tasksEnded_;
  activeImport_.reset();
  activeJobId_.reset();
  exportCancelled_ = false;
  activeOperation_.reset();
  busy_ = false;
}

std::shared_ptr<DbcSyncStream> DbcSyncUtil::import(const std::string& directory, const quib::MysqlConfig& config) {
  auto stream = std::make_shared<DbcSyncStream>();
  if (auto refusal = refuseIfBusy(DbcSyncOperation::import_)) {
    stream->add(*refusal);
    stream->close();
    return stream;
  }
  busy_ = true;
  activeOperation_ = DbcSyncOperation::import_;
  auto job = std::make_shared<ImportJob>();
  job->jobId = microsecondsNow();
  job->stream = stream;
  activeImport_ = job;
  activeJobId_ = job->jobId;

  // Posting runs on the worker's thread and the call on the engine's. The
  // engine detaches the channel (under its lock) before it goes away.
  job->channel = std::make_shared<WorkerChannel>(
      [this](std::function<void()> call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); });
  std::weak_ptr<ImportJob> weak = job;
  job->channel->onControl = [weak] {
    if (auto j = weak.lock()) j->controlKnown = true;
  };
  job->channel->onStatus = [weak](std::string, std::string text, std::optional<std::string>) {
    if (auto j = weak.lock(); j && !j->finished) j->stream->add(DbcSyncStatus{std::move(text)});
  };
  job->channel->onSkipped = [weak](std::string fileName) {
    if (auto j = weak.lock(); j && !j->finished) j->skippedFiles.push_back(std::move(fileName));
  };
  job->channel->onCount = [weak](DbcSyncCount count) {
    if (auto j = weak.lock(); j && !j->finished) j->stream->add(count);
  };
  job->channel->onResult = [this, weak](std::vector<DbcWorkerError> errors, int written, int skipped, bool cancelled) {
    auto j = weak.lock();
    if (!j) return;
    DbcSyncResult result{DbcSyncOperation::import_, written, skipped, {}, cancelled};
    for (const auto& e : errors) result.errors.push_back(parseWorkerError(e));
    result.skippedFiles = j->skippedFiles;
    finish(j, std::move(result));
  };
  job->channel->onError = [this, weak](std::string text) {
    auto j = weak.lock();
    if (!j) return;
    // After a cancel or kill, an error may be just the effect of stopping the worker, so the job
    // is reported as cancelled, not failed.
    if (j->cancelRequested || j->killed) {
      finish(j, DbcSyncResult::cancelledResult(DbcSyncOperation::import_));
    } else {
      finish(j, DbcSyncResult::failure(DbcSyncOperation::import_, DbcSyncStage::writing, "Worker 异常退出: " + text));
    }
  };
  job->channel->onExit = [this, weak] {
    auto j = weak.lock();
    // The exit message follows every run of the body, so after a normal result it finds the job
    // finished or gone. It matters when the body returns without reporting: without it the engine
    // would stay busy.
    if (!j || j->finished) return;
    if (j->cancelRequested || j->killed) {
      finish(j, DbcSyncResult::cancelledResult(DbcSyncOperation::import_));
    } else {
      finish(j, DbcSyncResult::failure(DbcSyncOperation::import_, DbcSyncStage::writing, "Worker 未返回结果就已退出"));
    }
  };

  DbcImportWorkerArguments arguments;
  arguments.connection = config;
  arguments.directory = directory;
  arguments.jobId = job->jobId;
  arguments.commandTimeout = workerCommandTimeout_;

  try {
    WorkerBody body = workerBody_ ? workerBody_ : WorkerBody(runDbcImportWorker);
    // The detached thread may outlive the engine, so it captures copies and shared pointers
    // instead of this. The catch blocks matter as well: an exception leaving a thread's function
    // ends the whole application.
    std::thread([arguments, body, channel = job->channel, control = job->control] {
      try {
        body(arguments, *channel, *control);
      } catch (const std::exception& e) {
        channel->sendError(dbcFailureText(e));
      } catch (...) {
        channel->sendError("未知错误");
      }
      channel->sendExit();
    }).detach();
  } catch (const std::exception& e) {
    LoggerUtil::instance().e("DBC 导入异常: " + std::string(e.what()));
    // Reached when the thread could not be started. finish() also clears the busy state taken
    // above, and the result waits in the stream for a listener.
    finish(job, DbcSyncResult::failure(DbcSyncOperation::import_, DbcSyncStage::preparing,
                                       "无法启动 DBC 导入任务（详情：" + std::string(e.what()) + "）"));
    return stream;
  }
  return stream;
}

// Order matters: the result goes out, the channel is shut, the task is cleared, waiting cancels
// are settled, and the stream closes last, so a close handler finds the engine idle and can start
// another task.
void DbcSyncUtil::finish(const std::shared_ptr<ImportJob>& job, DbcSyncResult result) {
  if (job->finished) return;
  job->finished = true;
  if (!job->stream->isClosed()) job->stream->add(result);
  if (job->channel) job->channel->detach();
  // Clears the engine only while it still runs this job, so a late end cannot clear a newer task;
  // the end is counted either way.
  if (activeJobId_ && *activeJobId_ == job->jobId) {
    clearActiveTask();
  } else {
    ++tasksEnded_;
  }
  auto onDone = std::move(job->onDone);
  for (auto& f : onDone) f();
  job->stream->close();
}

// For an export this sets a flag and returns a finished future without waiting for the run to
// notice. For a running import the future finishes from within finish(), after the task has been
// cleared.
QFuture<void> DbcSyncUtil::cancel() {
  if (!busy_) return QtFuture::makeReadyFuture();
  if (activeOperation_ == DbcSyncOperation::export_) {
    exportCancelled_ = true;
    return QtFuture::makeReadyFuture();
  }
  auto job = activeImport_;
  if (!job) return QtFuture::makeReadyFuture();
  job->cancelRequested = true;
  job->control->cancel();
  if (job->finished) return QtFuture::makeReadyFuture();

  // QPromise can be moved but not copied, while std::function needs copyable content, hence the
  // shared pointer.
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto settled = std::make_shared<bool>(false);
  auto settle = [promise, settled] {
    if (*settled) return;
    *settled = true;
    promise->finish();
  };
  job->onDone.push_back(settle);
  QPointer<DbcSyncUtil> self(this);
  // The worker has until this timer fires to end by itself; if it does, finished is set and the
  // timer does nothing.
  QTimer::singleShot(cancelGraceMs_, this, [self, job] {
    if (job->finished) return;
    // No answer in time: cut the worker off and clear its tables ourselves.
    job->killed = true;
    // A killed worker has no say any more: what it still sends is dropped.
    if (job->channel) job->channel->detach();
    job->control->kill();
    const std::string jobId = job->jobId;
    const std::vector<long long> serverConnections = job->control->serverConnectionIds();
    auto cleanup = runInBackground([jobId, serverConnections] {
      // A statement the server still waits on (a lock) would otherwise run
      // after the clean-up and leave a table behind.
      for (const long long serverConnection : serverConnections) {
        // One try per connection: a connection already gone makes its kill fail, and the remaining
        // kills and the clean-up must still run.
        try {
          Database::instance().quib().statement("kill connection " + std::to_string(serverConnection));
        } catch (const std::exception& e) {
          LoggerUtil::instance().w("DBC 取消后结束导入连接失败: " + std::string(e.what()));
        }
      }
      DbcSyncUtil::cleanupStaging(jobId);
    });
    // Shared by the clean-up's completion and the timer below: whichever comes first ends the job,
    // and the other finds the flag set.
    auto ended = std::make_shared<bool>(false);
    auto end = [self, job, ended] {
      if (*ended) return;
      *ended = true;
      if (self) self->finish(job, DbcSyncResult::cancelledResult(DbcSyncOperation::import_));
    };
    cleanup.then(QCoreApplication::instance(), guardedBy(self.data(), [end] { end(); }));
    // Bounds the wait for the clean-up to 5000 ms, so a hanging database cannot keep the engine
    // busy; the clean-up itself is not stopped.
    QTimer::singleShot(5000, self.data(), [jobId, end, ended] {
      if (!*ended) LoggerUtil::instance().w("DBC 取消后清理 staging 表超时: " + jobId);
      end();
    });
  });
  return promise->future();
}

// Drops both helper tables of every definition in one statement: for dbc_item and job 1500000
// these are zelk.dbc_item__staging_1500000 and zelk.dbc_item__backup_1500000. The id limits it to
// one job, and tables the worker had not created are passed over. A database failure is logged,
// not thrown.
void DbcSyncUtil::cleanupStaging(const std::string& jobId) {
  try {
    std::string names;
    for (const auto& definition : dbcDefinitions()) {
      if (!names.empty()) names += ", ";
      names += "zelk." + definition.tableName + "__staging_" + jobId + ", zelk." + definition.tableName + "__backup_" +
               jobId;
    }
    Database::instance().quib().statement("drop table if exists " + names);
  } catch (const std::exception& e) {
    LoggerUtil::instance().w("DBC 取消后清理 staging/backup 表失败: " + std::string(e.what()));
  }
}

// Sorts the tables in up to three queries on the caller's thread, passing just the survivors on:
// does the table exist, does it have the needed columns, does it hold a row. A failing query marks
// the tables it was asked about as error.
std::vector<DbcTableCheckResult> DbcSyncUtil::checkTables() const {
  const quib::Quib quib = Database::instance().quib();
  const auto& definitions = dbcDefinitions();
  std::vector<DbcTableCheckResult> results;
  std::set<std::string> tables;
  try {
    // The underscore is a LIKE wildcard, so more names than the dbc_ ones can match; that does no
    // harm, as tables are looked up by exact name below.
    for (const auto& row : quib.select("select table_name from information_schema.tables where table_schema = 'zelk' "
                                       "and table_name like 'dbc_%'")) {
      if (row.size()) tables.insert(cellText(row.values()[0]));
    }
  } catch (const std::exception& e) {
    for (const auto& d : definitions) results.push_back({d.tableName, DbcTableState::error, dbcFailureText(e)});
    return results;
  }
  std::vector<const DbcDefinition*> present;
  for (const auto& d : definitions) {
    if (!tables.count(d.tableName)) {
      results.push_back({d.tableName, DbcTableState::missing, std::nullopt});
    } else {
      present.push_back(&d);
    }
  }
  if (present.empty()) return results;

  std::vector<const DbcDefinition*> compatible;
  try {
    std::map<std::string, std::set<std::string>> columns;
    for (const auto& row : quib.select("select table_name, column_name from information_schema.columns where "
                                       "table_schema = 'zelk' and table_name like 'dbc_%'")) {
      if (row.size() < 2) continue;
      columns[cellText(row.values()[0])].insert(lowerText(cellText(row.values()[1])));
    }
    for (const DbcDefinition* d : present) {
      std::string missing;
      const auto& have = columns[d->tableName];
      for (const auto& field : d->schema.fields) {
        if (field.type == gravik::FieldType::unused || field.type == gravik::FieldType::unusedByte) continue;
        // Column names are lower-cased on both sides, so a column ID satisfies a field id. If id
        // and name are both absent, the list reads "id, name".
        const std::string name = lowerText(field.name);
        if (!have.count(name)) missing += (missing.empty() ? "" : ", ") + name;
      }
      if (!missing.empty()) {
        results.push_back({d->tableName, DbcTableState::incompatible, "缺少字段: " + missing});
      } else {
        compatible.push_back(d);
      }
    }
  } catch (const std::exception& e) {
    for (const DbcDefinition* d : present)
      results.push_back({d->tableName, DbcTableState::error, dbcFailureText(e)});
    // Emptied so that the last pass does not add a second result for tables just marked as error.
    compatible.clear();
  }

  if (!compatible.empty()) {
    std::string sql;
    for (const DbcDefinition* d : compatible) {
      if (!sql.empty()) sql += " union all ";
      // One query covers all tables, each part naming its table in t, with union all between the
      // parts. exists can stop at the first row, where a count would have to go through the table.
      sql += "select '" + d->tableName + "' as t, exists(select 1 from zelk." + d->tableName + ") as has_rows";
    }
    try {
      std::set<std::string> withRows;
      for (const auto& row : quib.select(sql)) {
        const quib::Value* t = row.find("t");
        const quib::Value* has = row.find("has_rows");
        if (!t || !has) continue;
        // The flag is accepted as a signed integer, an unsigned integer or text, whichever form
        // the driver returns.
        const bool yes = (std::holds_alternative<std::int64_t>(*has) && std::get<std::int64_t>(*has) == 1) ||
                         (std::holds_alternative<std::uint64_t>(*has) && std::get<std::uint64_t>(*has) == 1) ||
                         cellText(*has) == "1";
        if (yes) withRows.insert(cellText(*t));
      }
      for (const DbcDefinition* d : compatible) {
        results.push_back(
            {d->tableName, withRows.count(d->tableName) ? DbcTableState::ready : DbcTableState::empty, std::nullopt});
      }
    } catch (const std::exception& e) {
      for (const DbcDefinition* d : compatible) {
        results.push_back({d->tableName, DbcTableState::error, dbcFailureText(e)});
      }
    }
  }
  // The passes append results grouped by state, so the names are put in order here.
  std::sort(results.begin(), results.end(),
            [](const DbcTableCheckResult& a, const DbcTableCheckResult& b) { return a.tableName < b.tableName; });
  return results;
}

}  // namespace zelk
