// The vocabulary of the DBC import and export: stages, operations, table
// states, the three kinds of progress event and the error record. Plain
// values, copied freely between threads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelk {

// The names are also sent as text by the import worker.
enum class DbcSyncStage { preparing, scanning, reading, writing, validating, committing };
enum class DbcSyncOperation { import_, export_ };
enum class DbcTableState { missing, empty, ready, incompatible, error };

std::string_view dbcSyncStageName(DbcSyncStage stage);
// The stage of that name; preparing for any other text.
DbcSyncStage parseDbcSyncStage(std::string_view name);
std::string_view dbcSyncOperationName(DbcSyncOperation operation);
std::string_view dbcTableStateName(DbcTableState state);

struct DbcSyncError {
  std::optional<std::string> tableName;  // without the "zelk." prefix
  std::optional<std::string> fileName;   // "<Name>.dbc"
  DbcSyncStage stage = DbcSyncStage::preparing;
  std::string message;

  // fileName, else tableName, then ": " and the message; the message alone without either.
  std::string toString() const;
  bool operator==(const DbcSyncError&) const = default;
};

// One status line.
struct DbcSyncStatus {
  std::string message;
  bool operator==(const DbcSyncStatus&) const = default;
};

// Counts so far: files finished (from 0), files of the task, rows of this file.
struct DbcSyncCount {
  std::string fileName;
  int fileIndex = 0;
  int fileCount = 0;
  long long written = 0;
  std::optional<long long> total;
  bool operator==(const DbcSyncCount&) const = default;
};

// The last event of every task.
struct DbcSyncResult {
  DbcSyncOperation operation = DbcSyncOperation::import_;
  int written = 0;
  int skipped = 0;
  std::vector<DbcSyncError> errors;
  bool cancelled = false;
  // The import's files skipped for holding no records, in the order met.
  std::vector<std::string> skippedFiles{};

  bool success() const { return !cancelled && errors.empty(); }
  bool operator==(const DbcSyncResult&) const = default;

  static DbcSyncResult cancelledResult(DbcSyncOperation operation) { return {operation, 0, 0, {}, true}; }
  static DbcSyncResult failure(DbcSyncOperation operation, DbcSyncStage stage, std::string message) {
    return {operation, 0, 0, {DbcSyncError{std::nullopt, std::nullopt, stage, std::move(message)}}, false};
  }
};

using DbcSyncProgress = std::variant<DbcSyncStatus, DbcSyncCount, DbcSyncResult>;

// The failure text of a finished task that is neither cancelled nor a success;
// verb is "导入" or "导出". The files skipped as empty follow on a line of their own.
std::string formatDbcSyncFailureSummary(const DbcSyncResult& result, const std::string& verb);

// "跳过的空文件：A.dbc、B.dbc" (the first ten, then "等 <n> 个"); empty for none.
std::string formatDbcSkippedFiles(const std::vector<std::string>& files);

// The verdict of one table check.
struct DbcTableCheckResult {
  std::string tableName;
  DbcTableState state = DbcTableState::missing;
  std::optional<std::string> detail;
  bool operator==(const DbcTableCheckResult&) const = default;
};

}  // namespace zelk
