// Runs every write of the editor in an explicit transaction: a statement sent
// outside a transaction block gets one of its own. A write whose connection
// times out or drops is then never committed behind the user's back (the
// server rolls the open transaction back when the session goes), so a save
// reported as failed has not landed. With receipts on, each transaction ends
// by storing its receipt token, and a COMMIT left unanswered fails with a
// WriteOutcomeUnknownException that carries the receipt deciding it. So does
// a statement left unanswered in a transaction that wrote, or was writing, a
// table that cannot roll back (MyISAM): its rows may stay. Reads pass
// through. Thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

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

  // Once the schema holds zelk.write_receipts (the migrations ran).
  void useReceipts() { receipts_ = true; }

 private:
  // Receipts older than a day go, at most once an hour, outside any write.
  void pruneReceipts();
  // Notes the table a write changes for the open transaction's receipt.
  void noteWrite(const std::string& sql);
  // Whether the table keeps rows without a COMMIT; asked of the server once
  // per table and connection, inside the open transaction, before its first
  // write (afterwards the server may not answer).
  bool keepsRows(const std::string& schema, const std::string& name);

  std::shared_ptr<quib::DatabaseDriver> inner_;
  std::atomic<bool> receipts_{false};
  std::atomic<std::chrono::steady_clock::rep> nextPrune_{0};
  std::mutex enginesMu_;
  std::map<std::pair<std::string, std::string>, bool> keepsRows_;
};

}  // namespace zelk
