// A DBC import port for the benchmarks: it drops the progress messages and
// keeps only the result, so what is timed is the import itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infrastructure/dbc/dbc_import_worker.hpp"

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

}  // namespace zelk::bench
