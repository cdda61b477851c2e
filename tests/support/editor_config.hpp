// Driver settings of the editor's account on the test instance. Header-only:
// the support library itself does not link the client under test.
#pragma once

#include <string>

#include "quib_mysql/mysql_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline quib::MysqlConfig editorConfig(const std::string& database, const DbEnv& env = dbEnv()) {
  quib::MysqlConfig config;
  config.host = env.host;
  config.port = env.port;
  config.username = env.user;
  config.password = env.password;
  config.database = database;
  // The sessions run as the editor's do (zelk::kEditorSqlMode; a test checks
  // the two agree).
  config.sqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";
  return config;
}

}  // namespace zelk::test
