// What the query builder needs of a database driver. The MySQL driver of
// quib_mysql implements it. Synchronous: callers run it off the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace quib {

class DatabaseDriver {
 public:
  virtual ~DatabaseDriver() = default;
  virtual std::vector<QuibResult> select(const std::string& sql, const std::vector<Value>& bindings) = 0;
  virtual void statement(const std::string& sql, const std::vector<Value>& bindings) = 0;
  virtual std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings) = 0;
  // Runs the callback with every query of this thread pinned to one connection
  // inside START TRANSACTION ... COMMIT (ROLLBACK when it throws).
  virtual void transaction(const std::function<void()>& callback) = 0;
  virtual void close() = 0;
};

}  // namespace quib
