// Client files made for tests and screenshots: a DBC file of a zelk table
// from records given by column name, and the real DBC import of a directory
// of such files into zelk.
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/writer.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk::test {

// One record of a client file, by column name; columns not named are 0 or "".
using DbcFileRow = std::map<std::string, gravik::DbcValue>;

inline gravik::DbcValue zeroOf(const gravik::Field& field) {
  switch (field.type) {
    case gravik::FieldType::string:
      return std::string();
    case gravik::FieldType::float_:
      return 0.0;
    default:
      return std::int64_t{0};
  }
}

// Writes the client file of `table` (a zelk table name such as "dbc_spell") into `dir`.
inline void writeDbcFile(const std::filesystem::path& dir, const std::string& table,
                         const std::vector<DbcFileRow>& rows) {
  const DbcDefinition& d = *dbcDefinitionByTable().find(table);
  std::vector<gravik::DbcRecordValues> records;
  for (const auto& row : rows) {
    gravik::DbcRecordValues values;
    for (const auto& field : d.schema.fields) {
      const auto it = row.find(field.name);
      values.push_back(it == row.end() ? zeroOf(field) : it->second);
    }
    records.push_back(std::move(values));
  }
  gravik::DbcWriter((dir / d.fileName()).string(), d.schema.format).write(records);
}

// Imports every client file in `dir` through the DBC import; "" when it succeeded, else what went wrong.
inline std::string importDbcDirectory(const std::filesystem::path& dir, const quib::MysqlConfig& config) {
  DbcSyncUtil sync;
  auto stream = sync.import(dir.string(), config);
  std::optional<DbcSyncResult> result;
  bool closed = false;
  QEventLoop loop;
  stream->listen(
      [&](const DbcSyncProgress& e) {
        if (const auto* r = std::get_if<DbcSyncResult>(&e)) result = *r;
      },
      [&] {
        closed = true;
        loop.quit();
      });
  if (!closed) {
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (!closed) return "the import did not end within two minutes";
  if (!result) return "the import ended without a result";
  if (result->cancelled) return "the import was cancelled";
  if (!result->errors.empty()) return result->errors.front().toString();
  return "";
}

}  // namespace zelk::test
