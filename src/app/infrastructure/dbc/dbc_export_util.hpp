// Writes one table's rows as a DBC file: every row becomes a record by the
// field names of the table's schema (all rows before any file is touched), the
// records go to a temporary file beside the target, the file is read back and
// checked, and only then does it take the target's place, the old file kept as
// a backup until the new one is in and put back when the swap fails. Blocking;
// runs on the caller's thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/writer.hpp"
#include "infrastructure/dbc/dbc_export_row.hpp"
#include "infrastructure/dbc/dbc_sync_progress.hpp"

namespace zelk {

enum class DbcExportPhase { writing, validating, committing };

DbcSyncStage dbcExportPhaseStage(DbcExportPhase phase);
// "写入", "验证", "提交".
std::string_view dbcExportPhaseVerb(DbcExportPhase phase);

// How the rows of one table become records, worked out once per table: the
// schema field of every format letter and where its column sits in the rows,
// which share one column order, so that a row converts in one pass. A row in
// another order is still read by name. The schema outlives the plan.
class DbcExportRecordPlan {
 public:
  // sample: a row whose column order the others share; none looks every name up.
  DbcExportRecordPlan(const gravik::DbcSchema& schema, const DbcExportRow* sample);

  // One value per format letter; k in messages is the 1-based row position.
  gravik::DbcRecordValues convert(const DbcExportRow& row, std::size_t rowIndex) const;

 private:
  struct Slot {
    // None: the letter is written as 0.
    const gravik::Field* field = nullptr;
    std::size_t column = 0;
  };

  const gravik::DbcSchema* schema_;
  std::vector<Slot> slots_;
};

class DbcExportUtil {
 public:
  using Rename = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

  // Fails with FileSystemException "output directory does not exist: <path>",
  // DbcFormatException for a row that does not fit the schema, or the writer's,
  // reader's and file system's failures; the target is then as it was.
  void write(const DbcDefinition& definition, const std::string& outputDirectory, const std::vector<DbcExportRow>& rows,
             const std::function<void(DbcExportPhase)>& onPhase) const;

  // One row on its own, as DbcExportRecordPlan converts it.
  static gravik::DbcRecordValues rowToRecord(const DbcExportRow& row, const gravik::DbcSchema& schema,
                                             std::size_t rowIndex);
  static gravik::DbcValue normalizeValue(const quib::Value& value, const std::string& fieldName, char format,
                                         std::size_t rowIndex, const std::string& schemaName);
  static void validateWrittenFile(const std::filesystem::path& path, const gravik::DbcSchema& schema,
                                  std::size_t expectedRecords);
  void replaceFile(const std::filesystem::path& backup, const std::filesystem::path& target,
                   const std::filesystem::path& temporary) const;

  // Test hook: the rename used to swap files (the file system's by default).
  void setRename(Rename rename) { rename_ = std::move(rename); }

 private:
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) const;

  Rename rename_;
};

}  // namespace zelk
