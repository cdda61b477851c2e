// The export task of the DBC engine: the selected tables one after another on
// the UI thread's loop. A table's rows are loaded and its file written in the
// background, the next table's rows loading while a file is written; every
// step comes back to the loop, where the cancel flag is read before each
// table, after its rows are loaded and after its count event. A failed table
// is recorded and the run goes on; the run always ends with one result, after
// every load it started, and clears the engine's task.
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <system_error>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/dbc/dbc_export_util.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

struct ExportRun {
  std::vector<const DbcDefinition*> definitions;
  DbcRowLoader loadRows;
  std::string directory;
  std::shared_ptr<DbcSyncStream> stream;
  int written = 0;
  int skipped = 0;
  std::vector<DbcSyncError> errors;
  std::size_t next = 0;  // index of the table in hand
  DbcSyncStage stage = DbcSyncStage::reading;
  long long rowCount = 0;
  // The rows of table next + 1, loading while table next is written.
  std::optional<QFuture<std::vector<DbcExportRow>>> ahead;
};

void step(DbcSyncUtil* sync, const std::shared_ptr<ExportRun>& run);

// Runs then(done) on the engine's thread once the future has finished, always
// through that thread's event queue: after whatever the task posted before it
// ended (the phase lines), and never nested inside the caller. The engine may
// be destroyed meanwhile (the editor closing): the worker posts to the
// application object, and only the UI thread, where the engine goes, asks
// whether it is still there.
template <class T, class F>
void whenFinished(DbcSyncUtil* sync, QFuture<T> future, F then) {
  QPointer<DbcSyncUtil> guard(sync);
  future.then([guard, then](QFuture<T> done) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [guard, then, done]() mutable {
          if (guard) then(done);
        },
        Qt::QueuedConnection);
  });
}

QFuture<std::vector<DbcExportRow>> startLoad(const std::shared_ptr<ExportRun>& run, std::size_t index) {
  try {
    return run->loadRows(run->definitions[index]->tableName);
  } catch (...) {
    return failedFuture<std::vector<DbcExportRow>>(std::current_exception());
  }
}

void finishExport(DbcSyncUtil* sync, const std::shared_ptr<ExportRun>& run) {
  // Rows loaded ahead for a table the run did not reach are dropped, once loaded.
  if (run->ahead) {
    QFuture<std::vector<DbcExportRow>> ahead = *run->ahead;
    run->ahead.reset();
    if (!ahead.isFinished()) {
      return whenFinished(sync, ahead, [sync, run](QFuture<std::vector<DbcExportRow>>) { finishExport(sync, run); });
    }
  }
  if (!run->stream->isClosed()) {
    run->stream->add(
        DbcSyncResult{DbcSyncOperation::export_, run->written, run->skipped, run->errors, sync->exportCancelled()});
  }
  sync->clearActiveTask();
  if (!run->stream->isClosed()) run->stream->close();
}

void recordFailure(const std::shared_ptr<ExportRun>& run, const DbcDefinition& definition, std::exception_ptr error) {
  const std::string text = dbcFailureText(error);
  LoggerUtil::instance().e(definition.fileName() + " 导出异常: " + text);
  run->errors.push_back(DbcSyncError{definition.tableName, definition.fileName(), run->stage, text});
}

// The count event of the table in hand, then the next table.
void afterTable(DbcSyncUtil* sync, const std::shared_ptr<ExportRun>& run) {
  const DbcDefinition& definition = *run->definitions[run->next];
  ++run->next;
  run->stream->add(DbcSyncCount{definition.fileName(), static_cast<int>(run->next),
                                static_cast<int>(run->definitions.size()), run->rowCount, run->rowCount});
  if (sync->exportCancelled()) return finishExport(sync, run);
  step(sync, run);
}

// The rows stay in the loaded future and are read there, never copied: a table's
// rows are the export's largest data.
void writeTable(DbcSyncUtil* sync, const std::shared_ptr<ExportRun>& run, QFuture<std::vector<DbcExportRow>> loaded) {
  const DbcDefinition* definition = run->definitions[run->next];
  run->stage = DbcSyncStage::writing;
  // Phases are posted to the loop before the write's end is, so they arrive
  // first; like the end, they are dropped there once the engine has gone.
  QPointer<DbcSyncUtil> guard(sync);
  auto onPhase = [guard, run, file = definition->fileName()](DbcExportPhase phase) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, run, phase, file] {
          if (!guard) return;
          run->stage = dbcExportPhaseStage(phase);
          run->stream->add(DbcSyncStatus{"正在" + std::string(dbcExportPhaseVerb(phase)) + " " + file + "..."});
        },
        Qt::QueuedConnection);
  };
  if (run->next + 1 < run->definitions.size()) run->ahead = startLoad(run, run->next + 1);
  // The write holds its writer: it ends on it even when the engine is destroyed first.
  std::shared_ptr<const DbcExportUtil> util = sync->heldExportUtil();
  auto writing = runInBackground([util, definition, directory = run->directory, loaded, onPhase] {
    util->write(*definition, directory, *loaded.constBegin(), onPhase);
  });
  whenFinished(sync, writing, [sync, run, definition](QFuture<void> done) {
    if (std::exception_ptr error = futureError(done)) {
      recordFailure(run, *definition, error);
    } else {
      ++run->written;
    }
    afterTable(sync, run);
  });
}

void step(DbcSyncUtil* sync, const std::shared_ptr<ExportRun>& run) {
  if (sync->exportCancelled() || run->next >= run->definitions.size()) return finishExport(sync, run);
  const DbcDefinition* definition = run->definitions[run->next];
  run->stage = DbcSyncStage::reading;
  run->rowCount = 0;
  run->stream->add(DbcSyncStatus{"正在读取 " + definition->fileName() + "..."});
  QFuture<std::vector<DbcExportRow>> loading;
  if (run->ahead) {
    loading = *run->ahead;
    run->ahead.reset();
  } else {
    loading = startLoad(run, run->next);
  }
  whenFinished(sync, loading, [sync, run, definition](QFuture<std::vector<DbcExportRow>> loaded) {
    // A cancel while the rows were loading: this table is neither written nor counted.
    if (sync->exportCancelled()) return finishExport(sync, run);
    if (std::exception_ptr error = futureError(loaded)) {
      recordFailure(run, *definition, error);
      return afterTable(sync, run);
    }
    const std::vector<DbcExportRow>& rows = *loaded.constBegin();
    run->rowCount = static_cast<long long>(rows.size());
    if (rows.empty()) {
      // Nothing written or touched: an existing file of that name stays.
      ++run->skipped;
      return afterTable(sync, run);
    }
    writeTable(sync, run, loaded);
  });
}

}  // namespace

DbcExportUtil& DbcSyncUtil::exportUtil() { return *heldExportUtil(); }

std::shared_ptr<DbcExportUtil> DbcSyncUtil::heldExportUtil() {
  if (!exportUtil_) exportUtil_ = std::make_shared<DbcExportUtil>();
  return exportUtil_;
}

std::shared_ptr<DbcSyncStream> DbcSyncUtil::exportTables(std::vector<const DbcDefinition*> definitions,
                                                         DbcRowLoader loadRows, std::string outputDirectory) {
  auto stream = std::make_shared<DbcSyncStream>();
  if (auto refusal = refuseIfBusy(DbcSyncOperation::export_)) {
    stream->add(*refusal);
    stream->close();
    return stream;
  }
  if (definitions.empty()) {
    stream->add(DbcSyncResult{DbcSyncOperation::export_, 0, 0, {}, false});
    stream->close();
    return stream;
  }
  beginExport();
  exportUtil();
  auto run = std::make_shared<ExportRun>();
  run->definitions = std::move(definitions);
  run->loadRows = std::move(loadRows);
  run->directory = std::move(outputDirectory);
  run->stream = stream;
  QTimer::singleShot(0, this, [this, run] {
    std::error_code ec;
    if (!std::filesystem::is_directory(run->directory, ec)) {
      const std::string text =
          dbcFailureText(std::make_exception_ptr(PathFailureException("output directory does not exist: " + run->directory,
                                                                      "输出目录不存在：" + run->directory +
                                                                          "，请检查路径后重试")));
      LoggerUtil::instance().e("DBC 导出异常: " + text);
      run->errors.push_back(DbcSyncError{std::nullopt, std::nullopt, DbcSyncStage::preparing, text});
      return finishExport(this, run);
    }
    step(this, run);
  });
  return stream;
}

}  // namespace zelk
