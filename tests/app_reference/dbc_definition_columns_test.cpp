// The full records of the zelk mirror tables against the DBC definitions that
// the import creates those tables from and the export writes them back with:
// the same column names, in the same order, of matching kinds. The export
// looks every value up by its exact column name, so a difference here would
// write a wrong file. (Skipped where the DBC definitions are not built in.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_reference/record_check/world_record_rows.hpp"
#include "lookup_tables.hpp"

#if __has_include("constant/dbc_definition.hpp")
#include "constant/dbc_definition.hpp"
#include "gravik/dbc/field.hpp"

namespace {

using zelk::FieldKind;

bool kindMatches(FieldKind kind, char format) {
  switch (format) {
    case 'f':
      return kind == FieldKind::Float;
    case 's':
      return kind == FieldKind::Text;
    case 'n':
    case 'i':
    case 'b':
      return kind == FieldKind::Int;
    default:
      return false;
  }
}

TEST(DbcDefinitionColumns, EveryMirrorRecordMatchesItsDbcSchema) {
  std::vector<std::string> problems;
  int checked = 0;
  // The lookup mirrors, then the DBC records registered per subsystem.
  // The lookups declare only the two joined columns of zelk.dbc_spell; its full record is a registered row.
  std::vector<zelk::test::MirrorTable> tables;
  for (const auto& mirror : zelk::test::mirrorTables()) {
    if (mirror.table != "zelk.dbc_spell") tables.push_back(mirror);
  }
  for (const auto& row : zelk::test::dbcRecordRows()) {
    zelk::test::MirrorTable table{"zelk." + row.table, {}, true};
    for (const auto& column : row.columns) table.columns.push_back({column.column, column.kind});
    tables.push_back(std::move(table));
  }
  for (const auto& mirror : tables) {
    const std::string name = mirror.table.substr(5);
    const auto* definition = zelk::dbcDefinitionByTable().find(name);
    if (definition == nullptr) {
      problems.push_back(name + ": no DBC definition");
      continue;
    }
    ++checked;
    const auto& fields = definition->schema.fields;
    if (fields.size() != mirror.columns.size()) {
      problems.push_back(name + ": " + std::to_string(mirror.columns.size()) + " columns, schema has " +
                         std::to_string(fields.size()));
    }
    for (std::size_t i = 0; i < std::min(fields.size(), mirror.columns.size()); ++i) {
      if (fields[i].name != mirror.columns[i].name) {
        problems.push_back(name + " #" + std::to_string(i) + ": " + mirror.columns[i].name + " vs " + fields[i].name);
      } else if (!kindMatches(mirror.columns[i].kind, gravik::formatChar(fields[i].type))) {
        problems.push_back(name + "." + fields[i].name + ": kind differs");
      }
    }
  }
  EXPECT_EQ(checked, 36 + static_cast<int>(zelk::test::dbcRecordRows().size()));
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
#endif
