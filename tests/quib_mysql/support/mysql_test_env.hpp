// Connection settings of the test instance for the client under test.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace quib::test {

inline MysqlConnectionOptions editorOptions(const std::string& database = {}) {
  const auto& env = zelk::test::dbEnv();
  MysqlConnectionOptions o;
  o.host = env.host;
  o.port = env.port;
  o.username = env.user;
  o.password = env.password;
  if (!database.empty()) o.database = database;
  return o;
}

using zelk::test::editorConfig;
using zelk::test::onMysql;

// Trust the instance's test CA through OpenSSL's default store.
inline void trustTestCa() { ::setenv("SSL_CERT_FILE", zelk::test::dbEnv().caFile.c_str(), 1); }

// Nothing in OpenSSL's default store: only a CA named by the options is trusted.
inline void trustNoSystemCa() {
  ::setenv("SSL_CERT_FILE", "/nonexistent/ca.pem", 1);
  ::setenv("SSL_CERT_DIR", "/nonexistent", 1);
}

// User names the test servers do not have, as a user might mistype them. MySQL
// answers each under a stand-in account whose method it draws by the name
// (sha256_password for 7 of these on the test server).
inline const std::vector<std::string>& mistypedUserNames() {
  static const std::vector<std::string> names = {"x",    "y",    "z1",           "zelkk", "zlek",      "root2",
                                                 "test", "Zelk", "zelk_editor2", "zel",   "zelk_admn", "acore"};
  return names;
}

}  // namespace quib::test
