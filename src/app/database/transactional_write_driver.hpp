// Runs every write of the editor in an explicit transaction: a statement sent
// outside a transaction block gets one of its own. A write whose connection
// times out or drops is then never committed behind the user's back (the
// server rolls the open transaction back when the session goes), so a save
// reported as failed has not landed. With receipts on, each transaction that
// wrote ends by storing its receipt token, and a COMMIT left unanswered fails
// with a WriteOutcomeUnknownException; the receipt that decides it is left
// with each write of the block that named its context (WriteReceiptSink) in
// its target.
//
// A table that cannot roll back (the server says which: MyISAM, Aria) takes
// no part in a transaction: each write to it, named by its target, runs
// autocommitted on its own connection (servers that enforce GTID consistency
// refuse anything else), and its lost answer leaves with its context a
// receipt that reads the table back. A block should write such tables last: if one of them fails, the
// block's transactional writes roll back and nothing of it stays. Reads pass
// through. Thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/server_session.hpp"
#include "database/write_receipt.hpp"
#include "quib/database_driver.hpp"
#include "quib/exact_select.hpp"

namespace zelk {

class TransactionalWriteDriver final : public quib::DatabaseDriver, public quib::ExactSelect {
 public:
  explicit TransactionalWriteDriver(std::shared_ptr<quib::DatabaseDriver> inner) : inner_(std::move(inner)) {}

  std::vector<quib::QuibResult> select(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  std::vector<quib::QuibResult> selectExact(const std::string& sql, const std::vector<quib::Value>& bindings) override {
    return quib::selectExactOn(*inner_, sql, bindings);
  }
  // Without a target: a write of a table that rolls back (the editor's own schema, raw SQL).
  void statement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  void statement(const std::string& sql, const std::vector<quib::Value>& bindings,
                 const quib::WriteTarget& target) override;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings,
                                  const quib::WriteTarget& target) override;
  void transaction(const std::function<void()>& callback) override;
  const void* openTransaction() const override { return inner_->openTransaction(); }
  void close() override;

  const std::shared_ptr<quib::DatabaseDriver>& inner() const { return inner_; }

  // Once the schema holds zelk.write_receipts (the migrations ran).
  void useReceipts() { receipts_ = true; }

 private:
  // What the driver knows of a block open on the inner driver's pinned connection.
  struct OpenBlock {
    // It wrote a table that rolls back, so its COMMIT carries a receipt.
    bool wroteTransactional = false;
    // The contexts of its writes: each is left the receipt of a lost COMMIT.
    std::vector<WriteReceiptSink*> sinks;
    void add(WriteReceiptSink* sink);
  };
  // Marks the inner transaction open on this thread as running a block, for as long as it runs.
  class BlockMark;
  // The block this thread's open transaction runs, null outside one.
  OpenBlock* openBlock();

  // Receipts older than a day go, at most once an hour, before a write; a
  // failure of the link ends that write (the next one tries again).
  void pruneReceipts();
  // Whether the table rolls back; asked of the server once per table.
  bool rollsBack(const quib::TableName& table);
  // A write of a table that cannot roll back: autocommitted, outside the block.
  std::int64_t nonTransactionalWrite(const std::string& sql, const std::vector<quib::Value>& bindings,
                                     const quib::WriteTarget& target);
  // counted: the caller wants the affected rows (the inner driver's
  // affectingStatement), else its statement; `sink`: the write's context, if it named one.
  std::int64_t transactionalWrite(const std::string& sql, const std::vector<quib::Value>& bindings, bool counted,
                                  WriteReceiptSink* sink);
  // The server this driver reaches, asked once (on the pinned connection of
  // the first block that needs it); every receipt names it.
  server_session::ServerIdentity server();

  std::shared_ptr<quib::DatabaseDriver> inner_;
  std::atomic<bool> receipts_{false};
  std::atomic<std::chrono::steady_clock::rep> nextPrune_{0};
  std::mutex identityMu_;
  std::optional<server_session::ServerIdentity> identity_;
  std::mutex enginesMu_;
  std::map<std::pair<std::string, std::string>, bool> rollsBack_;
  // Keyed by the inner driver's open transaction. A block is only read and
  // written by the thread that runs it, the map itself under the lock.
  std::mutex blocksMu_;
  std::map<const void*, OpenBlock*> blocks_;
};

}  // namespace zelk
