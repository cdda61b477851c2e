/*
 * Converts table rows to DBC records and swaps the finished file into place. write builds one
 * DbcExportRecordPlan from the first row and converts every row with it, each value passing
 * through normalizeValue, before it touches the disk. The records then go to a temporary file that
 * validateWrittenFile reads back and replaceFile renames over the target. Failures travel as
 * exceptions, and write removes the temporary file before passing them on.
 */
#include "infrastructure/dbc/dbc_export_util.hpp"

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <system_error>

#include "entity/zelk_record.hpp"
#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/loader.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"

namespace zelk {
namespace fs = std::filesystem;

namespace {

// The greatest finite 32-bit float, written as a double so that a value can be compared before it
// is narrowed.
constexpr double kFloatMax = 3.4028234663852886e38;

// The case numbers follow the order of the alternatives in quib::Value and must change with it.
// The names serve only the error text of normalizeValue.
std::string typeName(const quib::Value& value) {
  switch (value.index()) {
    case 0:
      return "Null";
    case 1:
    case 2:
      return "int";
    case 3:
    case 4:
      return "double";
    case 5:
      return "String";
    default:
      return "Uint8List";
  }
}

// Bytes appear by their length alone, so a large blob does not flood the message.
std::string valueText(const quib::Value& value) {
  if (quib::isNull(value)) return "null";
  if (std::holds_alternative<quib::Bytes>(value)) return "[" + std::to_string(std::get<quib::Bytes>(value).size()) + " bytes]";
  return coerceText(value);
}

// The integer rule: an integer as it is, a finite real without a fraction as that integer.
std::optional<long double> integerOf(const quib::Value& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<long double>(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&value)) return static_cast<long double>(*u);
  double d = 0;
  if (const auto* f = std::get_if<float>(&value)) {
    d = *f;
  } else if (const auto* r = std::get_if<double>(&value)) {
    d = *r;
  } else {
    return std::nullopt;
  }
  // 3.0 passes as 3 and 3.5 is refused. Infinity equals its own trunc, so isfinite has to rule it
  // out.
  if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
  return static_cast<long double>(d);
}

std::optional<double> realOf(const quib::Value& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*u);
  if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return std::nullopt;
}

std::string microsecondsNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The error_code overload does not throw, and a path that cannot be examined counts as absent.
bool pathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A failed removal is ignored, because this runs as clean-up, where a new exception would replace
// the one being reported.
void removeQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

DbcSyncStage dbcExportPhaseStage(DbcExportPhase phase) {
  switch (phase) {
    case DbcExportPhase::writing:
      return DbcSyncStage::writing;
    case DbcExportPhase::validating:
      return DbcSyncStage::validating;
    case DbcExportPhase::committing:
      return DbcSyncStage::committing;
  }
  // Reached only by a value outside the enumerators, since the switch returns for each of them.
  return DbcSyncStage::writing;
}

std::string_view dbcExportPhaseVerb(DbcExportPhase phase) {
  switch (phase) {
    case DbcExportPhase::writing:
      return "写入";
    case DbcExportPhase::validating:
      return "验证";
    case DbcExportPhase::committing:
      return "提交";
  }
  return "";
}

// The format letter, not the type of the stored value, decides what is accepted: an "i" field
// takes the integer 7 or the real 7.0, but not the string "7". Null fits none of the checked
// letters. A refusal names the record counted from 1, so rowIndex 0 reads as "record 1".
gravik::DbcValue DbcExportUtil::normalizeValue(const quib::Value& value, const std::string& fieldName, char format,
                                               std::size_t rowIndex, const std::string& schemaName) {
  auto reject = [&](const std::string& expected) -> gravik::DbcFormatException {
    return gravik::DbcFormatException(schemaName + " record " + std::to_string(rowIndex + 1) + " field " + fieldName +
                                      " expected " + expected + ", got " + typeName(value) + ": " + valueText(value));
  };
  switch (format) {
    case 's': {
      const auto* text = std::get_if<std::string>(&value);
      // Strings in a DBC file end at a NUL, so one inside the text would cut it short when read.
      if (!text || text->find('\0') != std::string::npos) throw reject("string without NUL");
      return *text;
    }
    case 'i':
    case 'n': {
      const auto integer = integerOf(value);
      // The range is tested before the cast, so 2147483648 is refused instead of wrapping to a
      // negative number.
      if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
          *integer > std::numeric_limits<std::int32_t>::max()) {
        throw reject("32-bit signed integer");
      }
      return static_cast<std::int64_t>(*integer);
    }
    case 'b': {
      const auto integer = integerOf(value);
      if (!integer || *integer < 0 || *integer > 255) throw reject("integer in 0-255");
      return static_cast<std::int64_t>(*integer);
    }
    case 'f': {
      const auto real = realOf(value);
      if (!real || !std::isfinite(*real)) throw reject("finite float");
      // Finite as a double is not enough: 1e39 passes the test above but has no finite 32-bit
      // form.
      if (std::fabs(*real) > kFloatMax) throw reject("32-bit float");
      return *real;
    }
    case 'l': {
      const auto integer = integerOf(value);
      if (!integer || (*integer != 0 && *integer != 1)) throw reject("boolean or 0/1");
      return *integer == 1;
    }
    case 'x':
    case 'X':
    case 'd':
      // These letters give zero whatever the value is, null included.
      return std::int64_t{0};
    default:
      throw gravik::DbcFormatException(schemaName + " unknown DBC format: " + std::string(1, format));
  }
}

// Leaves one slot per format letter. A slot points into schema.fields, which is why the schema
// must stay alive and unchanged. The sample is needed only during construction, as the slots keep
// column positions and not its names.
DbcExportRecordPlan::DbcExportRecordPlan(const gravik::DbcSchema& schema, const DbcExportRow* sample)
    : schema_(&schema), slots_(schema.format.size()) {
  std::unordered_map<std::string_view, std::size_t> columns;
  if (sample) {
    // The first of two equal names wins, as a lookup by name finds it.
    for (std::size_t c = 0; c < sample->size(); ++c) columns.emplace((*sample)[c].first, c);
  }
  // The first field of a letter decides it, as the schema reads.
  std::vector<bool> taken(slots_.size(), false);
  for (const auto& field : schema.fields) {
    if (field.index < 0 || static_cast<std::size_t>(field.index) >= slots_.size()) continue;
    const auto at = static_cast<std::size_t>(field.index);
    if (taken[at]) continue;
    // Marked before the type is looked at, so an unused field also claims its letter and a later
    // field with the same index cannot fill it.
    taken[at] = true;
    // The slot keeps its null field, so convert writes 0 and the row needs no such column.
    if (field.type == gravik::FieldType::unused || field.type == gravik::FieldType::unusedByte ||
        field.type == gravik::FieldType::sort) {
      continue;
    }
    Slot& slot = slots_[at];
    slot.field = &field;
    const auto found = columns.find(field.name);
    // The largest size_t marks a column that was not found. It fails the bounds test in convert,
    // which then searches by name.
    slot.column = found == columns.end() ? std::numeric_limits<std::size_t>::max() : found->second;
  }
}

gravik::DbcRecordValues DbcExportRecordPlan::convert(const DbcExportRow& row, std::size_t rowIndex) const {
  const gravik::DbcSchema& schema = *schema_;
  gravik::DbcRecordValues record;
  record.reserve(slots_.size());
  for (std::size_t p = 0; p < slots_.size(); ++p) {
    const Slot& slot = slots_[p];
    if (!slot.field) {
      record.emplace_back(std::int64_t{0});
      continue;
    }
    const std::string& name = slot.field->name;
    // The remembered position counts only if the name there still matches. If "ID" was at 0 in the
    // sample and another column is at 0 in this row, the lookup by name takes over.
    const quib::Value* value = slot.column < row.size() && row[slot.column].first == name ? &row[slot.column].second
                                                                                            : dbcExportRowValue(row, name);
    // A column that is absent is an error, while one that holds null goes on to normalizeValue,
    // where the format letter decides.
    if (!value) {
      throw gravik::DbcFormatException(schema.name + " record " + std::to_string(rowIndex + 1) + " missing field " + name);
    }
    record.push_back(DbcExportUtil::normalizeValue(*value, name, schema.format[p], rowIndex, schema.name));
  }
  return record;
}

// The row serves as its own sample. The plan is rebuilt on each call, so many rows are better
// converted through one shared plan.
gravik::DbcRecordValues DbcExportUtil::rowToRecord(const DbcExportRow& row, const gravik::DbcSchema& schema,
                                                   std::size_t rowIndex) {
  return DbcExportRecordPlan(schema, &row).convert(row, rowIndex);
}

// Opening the file with the loader is itself part of the check, since its failures pass to the
// caller. After that the header's record and field counts are compared, not the values. The loader
// is local and gone before the caller renames the file.
void DbcExportUtil::validateWrittenFile(const fs::path& path, const gravik::DbcSchema& schema,
                                        std::size_t expectedRecords) {
  const gravik::DbcLoader loader(path.string(), schema.format);
  const auto& header = loader.header();
  if (header.recordCount != static_cast<std::int64_t>(expectedRecords)) {
    throw gravik::DbcFormatException(schema.name + " record count mismatch on re-read: expected " +
                                     std::to_string(expectedRecords) + ", got " + std::to_string(header.recordCount));
  }
  if (header.fieldCount != static_cast<std::int64_t>(schema.format.size())) {
    throw gravik::DbcFormatException(schema.name + " field count mismatch on re-read: expected " +
                                     std::to_string(schema.format.size()) + ", got " +
                                     std::to_string(header.fieldCount));
  }
}

void DbcExportUtil::rename(const fs::path& from, const fs::path& to) const {
  // A hook set by setRename replaces the file system call entirely and has to report failure by
  // throwing, as replaceFile relies on that to roll back.
  if (rename_) {
    rename_(from, to);
    return;
  }
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    throw PathFailureException("rename failed: " + from.string() + " -> " + to.string() + ": " + ec.message(),
                               "无法把 " + from.string() + " 重命名为 " + to.string() +
                                   "，请检查该文件是否被占用以及目录的写入权限（详情：" + ec.message() + "）");
  }
}

// The old file is moved aside first, so a failure of that step leaves the target untouched. If the
// second rename fails, the backup is moved back and the error passed on. Without an earlier target
// there is nothing to restore.
void DbcExportUtil::replaceFile(const fs::path& backup, const fs::path& target, const fs::path& temporary) const {
  const bool hadTarget = pathExists(target);
  if (hadTarget) rename(target, backup);
  try {
    rename(temporary, target);
  } catch (...) {
    // A failing roll-back is what the table reports; the old content then stays in the backup.
    if (hadTarget && pathExists(backup)) rename(backup, target);
    throw;
  }
  // The backup goes only after the new file is in place. If it cannot be removed it stays beside
  // the target, and the export still counts as done.
  if (pathExists(backup)) removeQuietly(backup);
}

void DbcExportUtil::write(const DbcDefinition& definition, const std::string& outputDirectory,
                          const std::vector<DbcExportRow>& rows,
                          const std::function<void(DbcExportPhase)>& onPhase) const {
  const fs::path directory(outputDirectory);
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    throw PathFailureException("output directory does not exist: " + outputDirectory,
                               "输出目录不存在：" + outputDirectory + "，请检查路径后重试");
  }
  const gravik::DbcSchema& schema = definition.schema;
  // With no rows there is no sample, and a file with zero records is still written.
  const DbcExportRecordPlan plan(schema, rows.empty() ? nullptr : &rows.front());
  std::vector<gravik::DbcRecordValues> records;
  records.reserve(rows.size());
  // This runs outside the try block because no file exists yet: a row that does not fit throws
  // here with nothing to clean up.
  for (std::size_t i = 0; i < rows.size(); ++i) records.push_back(plan.convert(rows[i], i));

  const fs::path target = directory / definition.fileName();
  // One stamp names both side files, as in "<target>.zelk.<stamp>.tmp" and ".bak". Being in the
  // target's directory, they can be renamed into place without crossing file systems.
  const std::string stamp = microsecondsNow();
  const fs::path temporary = target.string() + ".zelk." + stamp + ".tmp";
  const fs::path backup = target.string() + ".zelk." + stamp + ".bak";
  try {
    if (onPhase) onPhase(DbcExportPhase::writing);
    // The writer is a temporary object, destroyed at the end of this statement and so before the
    // file is read back.
    gravik::DbcWriter(temporary.string(), schema.format).write(records);
    if (onPhase) onPhase(DbcExportPhase::validating);
    validateWrittenFile(temporary, schema, records.size());
    // The callback runs before the swap, so if it throws here the target has not been touched.
    if (onPhase) onPhase(DbcExportPhase::committing);
    replaceFile(backup, target, temporary);
  } catch (...) {
    if (pathExists(temporary)) removeQuietly(temporary);
    throw;
  }
  // A normal rename has already moved the temporary file away. This covers a rename hook that
  // leaves its source behind.
  if (pathExists(temporary)) removeQuietly(temporary);
}

}  // namespace zelk
