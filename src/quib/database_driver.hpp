// What the query builder needs of a database driver. The MySQL driver of
// quib_mysql implements it. Synchronous: callers run it off the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"
#include "quib/write_target.hpp"

namespace quib {

class DatabaseDriver {
 public:
  virtual ~DatabaseDriver() = default;
  virtual std::vector<QuibResult> select(const std::string& sql, const std::vector<Value>& bindings) = 0;
  virtual void statement(const std::string& sql, const std::vector<Value>& bindings) = 0;
  virtual std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings) = 0;
  // A write of one table, named with its target; a driver that needs nothing
  // of the target runs it as the plain statement.
  virtual void statement(const std::string& sql, const std::vector<Value>& bindings, const WriteTarget& target) {
    (void)target;
    statement(sql, bindings);
  }
  virtual std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings,
                                          const WriteTarget& target) {
    (void)target;
    return affectingStatement(sql, bindings);
  }
  // A write autocommitted on its own, outside any transaction of the calling
  // thread (a table that cannot roll back takes no part in one); `session` is
  // the server session it was sent on, 0 when unknown.
  virtual std::int64_t autocommitStatement(const std::string& sql, const std::vector<Value>& bindings,
                                           std::uint32_t& session) {
    session = 0;
    return affectingStatement(sql, bindings);
  }
  // Runs the callback with every query of this thread pinned to one connection
  // inside START TRANSACTION ... COMMIT (ROLLBACK when it throws).
  virtual void transaction(const std::function<void()>& callback) = 0;
  // The transaction this thread runs inside on this driver, as a handle that
  // stays the same for the whole block (its pinned connection); null outside
  // one. A wrapper keys what it knows of an open block by it.
  virtual const void* openTransaction() const = 0;
  virtual void close() = 0;
};

}  // namespace quib
