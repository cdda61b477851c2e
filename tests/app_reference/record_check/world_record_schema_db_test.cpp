// Every world record against the fixture's information_schema: each field's
// column exists, its kind fits the column type (integer, real, text), a
// nullable column uses a nullable kind, a BIGINT UNSIGNED one UInt64 and a
// FLOAT one a Float kind (its form reads a text as a float). All
// mismatches are reported in one message. The rows come from the
// *_rows_db_test.cpp files beside this one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app_reference/record_check/world_record_rows.hpp"
#include "support/test_database.hpp"

namespace zelk::test {
namespace {

struct ColumnType {
  std::string dataType;    // "int", "varchar", ...
  std::string columnType;  // "bigint(20) unsigned", ...
  bool nullable = false;
};

enum class Family { Integer, Real, Text };

Family familyOf(const std::string& dataType) {
  static const std::map<std::string, Family> families = {
      {"tinyint", Family::Integer}, {"smallint", Family::Integer}, {"mediumint", Family::Integer},
      {"int", Family::Integer},     {"bigint", Family::Integer},   {"bit", Family::Integer},
      {"float", Family::Real},      {"double", Family::Real},      {"decimal", Family::Real},
  };
  const auto it = families.find(dataType);
  return it == families.end() ? Family::Text : it->second;
}

Family familyOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Double:
    case FieldKind::Float:
    case FieldKind::NullableDouble:
    case FieldKind::NullableFloat:
      return Family::Real;
    case FieldKind::Text:
    case FieldKind::NullableText:
      return Family::Text;
    default:
      return Family::Integer;
  }
}

std::map<std::string, ColumnType> columnsOf(AdminConnection& admin, const std::string& table) {
  std::map<std::string, ColumnType> out;
  const auto rows = admin.query(
      "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, IS_NULLABLE FROM information_schema.COLUMNS WHERE "
      "TABLE_SCHEMA = '" + dbEnv().worldDatabase + "' AND TABLE_NAME = '" + table + "'");
  for (const auto& row : rows) {
    out[row[0].value_or("")] = ColumnType{row[1].value_or(""), row[2].value_or(""), row[3].value_or("") == "YES"};
  }
  return out;
}

TEST(WorldRecordSchema, EveryFieldFitsItsColumn) {
  AdminConnection admin;
  std::string problems;
  ASSERT_FALSE(worldRecordRows().empty());
  for (const auto& row : worldRecordRows()) {
    const auto columns = columnsOf(admin, row.table);
    const std::string where = row.record + " (" + row.table + ")";
    if (columns.empty()) {
      problems += where + ": no such table\n";
      continue;
    }
    for (const auto& field : row.columns) {
      const auto it = columns.find(field.column);  // exact spelling
      const std::string at = where + "." + field.field + " [" + field.column + "]";
      if (it == columns.end()) {
        problems += at + ": no such column\n";
        continue;
      }
      const ColumnType& type = it->second;
      if (familyOf(field.kind) != familyOf(type.dataType)) problems += at + ": kind does not fit " + type.columnType + "\n";
      if (type.nullable && !isNullableKind(field.kind)) problems += at + ": column is nullable\n";
      const bool unsignedBig = type.dataType == "bigint" && type.columnType.find("unsigned") != std::string::npos;
      if (unsignedBig && field.kind != FieldKind::UInt64) problems += at + ": bigint unsigned needs UInt64\n";
      if ((type.dataType == "float") != isFloatKind(field.kind)) {
        problems += at + ": a FLOAT column, and only one, takes a Float kind (" + type.columnType + ")\n";
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
}  // namespace zelk::test
