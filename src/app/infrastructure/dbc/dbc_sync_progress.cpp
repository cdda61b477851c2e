/*
 * Maps the enums of a DBC task to fixed English names, reads stage names back, and renders an
 * error record as one line. Stage names go through one table in both directions.
 */
#include "infrastructure/dbc/dbc_sync_progress.hpp"

#include <array>

namespace zelk {
namespace {

// Kept in the order of the DbcSyncStage enumerators, because the position is the enum value both
// ways: "reading" at index 2 is DbcSyncStage::reading. A stage added or moved there must be added
// or moved here.
constexpr std::array<std::string_view, 6> kStageNames = {"preparing", "scanning",   "reading",
                                                         "writing",   "validating", "committing"};

}  // namespace

std::string_view dbcSyncStageName(DbcSyncStage stage) { return kStageNames[static_cast<std::size_t>(stage)]; }

DbcSyncStage parseDbcSyncStage(std::string_view name) {
  for (std::size_t i = 0; i < kStageNames.size(); ++i) {
    if (kStageNames[i] == name) return static_cast<DbcSyncStage>(i);
  }
  return DbcSyncStage::preparing;
}

std::string_view dbcSyncOperationName(DbcSyncOperation operation) {
  return operation == DbcSyncOperation::import_ ? "import" : "export";
}

std::string_view dbcTableStateName(DbcTableState state) {
  switch (state) {
    case DbcTableState::missing:
      return "missing";
    case DbcTableState::empty:
      return "empty";
    case DbcTableState::ready:
      return "ready";
    case DbcTableState::incompatible:
      return "incompatible";
    case DbcTableState::error:
      return "error";
  }
  return "error";
}

std::string DbcSyncError::toString() const {
  if (fileName) return *fileName + ": " + message;
  if (tableName) return *tableName + ": " + message;
  return message;
}

}  // namespace zelk
