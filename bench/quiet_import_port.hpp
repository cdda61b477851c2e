// A DBC import port for the benchmarks: it drops the progress messages and
// keeps only the result, so what is timed is the import itself; and the
// worker's arguments for the benchmarks' own server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "support/test_database.hpp"

namespace zelk::bench {

class QuietPort : public DbcImportWorkerPort {
 public:
  void sendControl() override {}
  void sendStatus(const std::string&, const std::string&, const std::optional<std::string>&) override {}
  void sendCount(const std::string&, int, int, long long, std::optional<long long>) override {}
  void sendResult(int w, int, const std::vector<DbcWorkerError>& e, bool) override {
    written = w;
    errors = e;
  }
  int written = 0;
  std::vector<DbcWorkerError> errors;
};

// An import of `directory` into `database` on the server of the test environment.
inline DbcImportWorkerArguments importArguments(const std::string& database, const std::string& directory,
                                                const std::string& jobId) {
  const auto& env = test::dbEnv();
  DbcImportWorkerArguments a;
  a.connection.host = env.host;
  a.connection.port = env.port;
  a.connection.username = env.user;
  a.connection.password = env.password;
  a.connection.database = database;
  a.directory = directory;
  a.jobId = jobId;
  return a;
}

}  // namespace zelk::bench
