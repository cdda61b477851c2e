// The rows of the world-record check: each world record with the table it
// maps. A subsystem adds its records in its own file here
// (<subsystem>_rows_db_test.cpp; DBC records in <subsystem>_dbc_rows_test.cpp):
//   #include "app_reference/record_check/world_record_rows.hpp"
//   [[maybe_unused]] const bool kAdded = zelk::test::addWorldRecordRows({
//       zelk::test::worldRecordRow<CreatureTemplateEntity>("creature_template"),
//   });
// Adding a record means adding a row. The records of zelk.dbc_* tables go to
// addDbcRecordRows in the same way, with the DBC table name ("dbc_talent"),
// and are checked against their DBC definitions.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "entity/zelk_record.hpp"

namespace zelk::test {

struct RecordColumn {
  std::string field;
  std::string column;
  FieldKind kind;
};

struct WorldRecordRow {
  std::string record;
  std::string table;
  std::vector<RecordColumn> columns;
};

template <class R>
WorldRecordRow worldRecordRow(std::string table) {
  WorldRecordRow row{std::string(R::kClassName), std::move(table), {}};
  for (const auto& info : R::schema()) row.columns.push_back({std::string(info.name), std::string(info.column), info.kind});
  return row;
}

inline std::vector<WorldRecordRow>& worldRecordRows() {
  static std::vector<WorldRecordRow> rows;
  return rows;
}

inline bool addWorldRecordRows(std::vector<WorldRecordRow> rows) {
  for (auto& row : rows) worldRecordRows().push_back(std::move(row));
  return true;
}

inline std::vector<WorldRecordRow>& dbcRecordRows() {
  static std::vector<WorldRecordRow> rows;
  return rows;
}

inline bool addDbcRecordRows(std::vector<WorldRecordRow> rows) {
  for (auto& row : rows) dbcRecordRows().push_back(std::move(row));
  return true;
}

}  // namespace zelk::test
