// The entry object of the query builder: the driver, an optional listener that
// sees every statement before it runs, and builders for single statements.
// A Quib is a cheap handle (copies share the driver), so a builder keeps its
// Quib alive even when the application replaces the connection meanwhile.
// Synchronous; callers run it off the UI thread. Thread-safety is the driver's.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quib/database_driver.hpp"
#include "quib/quib_exception.hpp"
#include "quib/quib_result.hpp"
#include "quib/query_builder/quib_query.hpp"
#include "quib/value.hpp"

namespace quib {

class QueryBuilder;

class Quib {
 public:
  using Listener = std::function<void(const QuibQuery&)>;

  // driver must not be null.
  explicit Quib(std::shared_ptr<DatabaseDriver> driver, Listener listener = nullptr);

  // A new builder on that table (the name may carry an alias); no I/O.
  QueryBuilder table(std::string name) const;

  std::vector<QuibResult> select(const std::string& sql, const std::vector<Value>& bindings = {}) const;
  void statement(const std::string& sql, const std::vector<Value>& bindings = {}) const;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings = {}) const;
  // A write of one table, with what it changes (write_target.hpp).
  void statement(const std::string& sql, const std::vector<Value>& bindings, const WriteTarget& target) const;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings,
                                  const WriteTarget& target) const;

  // Runs the callback on one pinned connection inside a transaction and
  // returns its result; failures arrive as QuibException from the driver.
  template <class F>
  std::invoke_result_t<F&> transaction(F&& callback) const;

  void close() const;

  // The same Quib, whose targeted writes also tell `notes` (none: nobody).
  Quib noting(WriteNotes* notes) const;

  const std::shared_ptr<DatabaseDriver>& driver() const { return driver_; }
  // Empty when the Quib has no listener.
  const Listener& listener() const;

 private:
  void notify(QuibQuery::Kind kind, const std::string& sql, const std::vector<Value>& bindings) const;

  std::shared_ptr<DatabaseDriver> driver_;
  // Shared, not held by value: copies stay two pointers, and optional<Quib>
  // does not trip GCC's maybe-uninitialized warning on an inline std::function.
  std::shared_ptr<const Listener> listener_;
  WriteNotes* notes_ = nullptr;
};

template <class F>
std::invoke_result_t<F&> Quib::transaction(F&& callback) const {
  using R = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<R>) {
    driver_->transaction([&callback] { callback(); });
  } else {
    std::optional<R> result;
    driver_->transaction([&callback, &result] { result.emplace(callback()); });
    if (!result) throw QuibException("transaction ended without running its callback");
    return std::move(*result);
  }
}

}  // namespace quib

#include "quib/query_builder/query_builder.hpp"
