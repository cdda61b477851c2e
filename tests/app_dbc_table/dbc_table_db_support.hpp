// Shared set-up of the DBC table repository tests: the tables are created and
// filled by the real DBC import of synthetic files (the shared zelk schema,
// cleared of dbc_* tables before and after each test), then the application's
// Database is connected for the repositories under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_dbc_import/dbc_import_support.hpp"
#include "app_dbc_import/dbc_synthetic.hpp"
#include "database/database.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk::test {

class DbcTableDbTest : public ImportTest {
 protected:
  void TearDown() override {
    Database::instance().disconnect();
    ImportTest::TearDown();
  }

  // Imports a synthetic file of `records` records for each table, then connects.
  void importTables(const std::vector<std::string>& tables, int records) {
    for (const auto& table : tables) writeSyntheticFile(dir_, definitionOf(table), records);
    DbcSyncUtil sync;
    const auto result = run(sync);
    ASSERT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
  }

  // Imports the tables and leaves them empty.
  void emptyTables(const std::vector<std::string>& tables) {
    importTables(tables, 1);
    for (const auto& table : tables) admin_.exec("delete from zelk." + table);
  }

  std::string checksum(const std::string& table) {
    const auto rows = admin_.query("checksum table zelk." + table);
    return rows.empty() || rows[0].size() < 2 ? "" : rows[0][1].value_or("NULL");
  }
};

}  // namespace zelk::test
