#include "use_case/dbc/export_dbc_use_case.hpp"

#include <QPromise>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "repository/missing_client_tables.hpp"
#include "use_case/dbc/dbc_export_counts.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// The line of one table from its count: a count the server refused because this table does not exist is the
// table missing; any other failure (another table the count reads, the connection) stays a failure.
DbcExportTable tableLine(const DbcDefinition& definition, DbcExportCountResult counted) {
  if (counted.error) {
    try {
      std::rethrow_exception(counted.error);
    } catch (const std::exception& e) {
      if (missingClientTableOf(e) == "zelk." + definition.tableName) return {&definition, std::nullopt, nullptr, true};
    } catch (...) {
    }
  }
  return {&definition, counted.count, counted.error};
}

}  // namespace

ExportDbcUseCase::ExportDbcUseCase(std::shared_ptr<DbcExportRegistry> registry, std::shared_ptr<DbcSyncUtil> sync,
                                   std::shared_ptr<DbcExportCounts> counts)
    : registry_(std::move(registry)), sync_(std::move(sync)), counts_(std::move(counts)) {}

bool ExportDbcUseCase::isBusy() const { return sync_->isBusy(); }

QFuture<std::vector<DbcExportTable>> ExportDbcUseCase::loadTables() {
  // The key is taken before the counts are read: whatever happens meanwhile makes the list kept stale.
  const std::optional<DbcExportCounts::Key> key = counts_ ? std::optional(counts_->now()) : std::nullopt;
  if (key) {
    if (auto kept = counts_->keptFor(*key)) return readyFuture(std::move(*kept));
  }
  // One background task counts the tables, on a few lanes at once (each a connection of the pool): one after
  // another, the sixty counts took longer than the dialog may take to show its list. The registry outlives it.
  return runInBackground([registry = registry_, counts = std::weak_ptr(counts_), key] {
    const auto& definitions = dbcDefinitions();
    std::vector<DbcExportTable> tables(definitions.size());
    // Each lane takes the next table not taken yet, so one long count (the spells') holds only its own lane. The
    // widest tables go first: a count reads the whole table, and the longest one started last would keep the list
    // waiting after the others were done.
    std::vector<std::size_t> order(definitions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return definitions[a].schema.fields.size() > definitions[b].schema.fields.size();
    });
    std::atomic<std::size_t> next = 0;
    const auto countLane = [&] {
      for (std::size_t n = next++; n < order.size(); n = next++) {
        const std::size_t i = order[n];
        tables[i] = tableLine(definitions[i], registry->countRowsNow(definitions[i].tableName));
      }
    };
    constexpr int kLanes = 4;
    std::vector<std::thread> lanes;
    for (int lane = 1; lane < kLanes; ++lane) lanes.emplace_back(countLane);
    countLane();
    for (std::thread& lane : lanes) lane.join();
    std::stable_sort(tables.begin(), tables.end(), [](const DbcExportTable& a, const DbcExportTable& b) {
      return a.definition->fileName() < b.definition->fileName();
    });
    if (const auto holder = counts.lock()) holder->keep(*key, tables);
    return tables;
  });
}

QFuture<DbcSyncResult> ExportDbcUseCase::execute(ExportDbcInput input) {
  const std::string directory = trim(input.outputDirectory);
  if (directory.empty()) {
    return failedFuture<DbcSyncResult>(std::make_exception_ptr(
        RefusedArgumentError("outputDirectory", "select the DBC output directory first", "请先选择 DBC 输出目录",
                             input.outputDirectory)));
  }
  if (input.definitions.empty()) {
    return failedFuture<DbcSyncResult>(
        std::make_exception_ptr(RefusedInputException("select at least one DBC table to export",
                                                         "请至少选择一个要导出的 DBC 表")));
  }
  if (sync_->isBusy()) {
    return failedFuture<DbcSyncResult>(
        std::make_exception_ptr(BusyException("another DBC task is already running")));
  }
  auto registry = registry_;
  auto stream = sync_->exportTables(
      input.definitions, [registry](const std::string& table) { return registry->loadRows(table); }, directory);

  auto promise = std::make_shared<QPromise<DbcSyncResult>>();
  promise->start();
  auto last = std::make_shared<std::optional<DbcSyncResult>>();
  auto onProgress = std::move(input.onProgress);
  stream->listen(
      [last, onProgress, promise](const DbcSyncProgress& event) {
        if (promise->future().isFinished()) return;
        if (const auto* result = std::get_if<DbcSyncResult>(&event)) *last = *result;
        try {
          if (onProgress) onProgress(event);
        } catch (...) {
          // A failing listener ends the wait and hears no more; the task runs to its end.
          promise->setException(std::current_exception());
          promise->finish();
        }
      },
      [last, promise] {
        if (promise->future().isFinished()) return;
        if (*last) {
          promise->addResult(**last);
        } else {
          promise->setException(std::make_exception_ptr(StateError("DBC export task ended without a result")));
        }
        promise->finish();
      });
  return promise->future();
}

}  // namespace zelk
