// A driver that records every statement and answers selects from a queue of
// scripted results, so builder tests can check SQL text and bindings exactly.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quib/database_driver.hpp"
#include "quib/quib_result.hpp"

namespace quib::test {

struct Recorded {
  std::string kind;  // "select", "statement", "affecting", "begin", "commit", "rollback"
  std::string sql;
  std::vector<Value> bindings;
};

class RecordingDriver : public DatabaseDriver {
 public:
  std::vector<QuibResult> select(const std::string& sql, const std::vector<Value>& bindings) override {
    log.push_back({"select", sql, bindings});
    if (results.empty()) return {};
    auto rows = std::move(results.front());
    results.pop_front();
    return rows;
  }
  void statement(const std::string& sql, const std::vector<Value>& bindings) override {
    log.push_back({"statement", sql, bindings});
  }
  std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings) override {
    log.push_back({"affecting", sql, bindings});
    return affected;
  }
  void transaction(const std::function<void()>& callback) override {
    log.push_back({"begin", "START TRANSACTION", {}});
    // Open on this thread only, as a real driver's pinned connection is.
    const RecordingDriver* outer = std::exchange(open_, this);
    try {
      callback();
    } catch (...) {
      open_ = outer;
      log.push_back({"rollback", "ROLLBACK", {}});
      throw;
    }
    open_ = outer;
    log.push_back({"commit", "COMMIT", {}});
  }
  const void* openTransaction() const override { return open_ == this ? this : nullptr; }
  void close() override { ++closed; }

  std::vector<Recorded> log;
  std::deque<std::vector<QuibResult>> results;
  std::int64_t affected = 1;
  int closed = 0;

 private:
  static inline thread_local const RecordingDriver* open_ = nullptr;
};

inline QuibResult row(const std::vector<std::pair<std::string, Value>>& map) { return QuibResult::fromMap(map); }

}  // namespace quib::test
