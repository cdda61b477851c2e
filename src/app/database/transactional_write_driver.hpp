// Runs every write of the editor in an explicit transaction: a statement sent
// outside a transaction block gets one of its own. A write whose connection
// times out or drops is then never committed behind the user's back (the
// server rolls the open transaction back when the session goes), so a save
// reported as failed has not landed. Reads pass through. Thread-safe.
#pragma once

#include <memory>

#include "quib/database_driver.hpp"

namespace zelk {

class TransactionalWriteDriver final : public quib::DatabaseDriver {
 public:
  explicit TransactionalWriteDriver(std::shared_ptr<quib::DatabaseDriver> inner) : inner_(std::move(inner)) {}

  std::vector<quib::QuibResult> select(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  void statement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  void transaction(const std::function<void()>& callback) override;
  void close() override;

  const std::shared_ptr<quib::DatabaseDriver>& inner() const { return inner_; }

 private:
  std::shared_ptr<quib::DatabaseDriver> inner_;
};

}  // namespace zelk
