#include "database/transactional_write_driver.hpp"

#include "database/server_write_receipt.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace {

// A text literal the server reads whatever its SQL mode: hex digits of the UTF-8 bytes.
std::string textLiteral(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "CONVERT(X'";
  for (const unsigned char c : text) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out + "' USING utf8mb4)";
}

// The context a write's target names, if it is one the driver leaves receipts with.
WriteReceiptSink* sinkOf(const quib::WriteTarget& target) { return dynamic_cast<WriteReceiptSink*>(target.notes); }

}  // namespace

void TransactionalWriteDriver::OpenBlock::add(WriteReceiptSink* sink) {
  if (!sink) return;
  for (const WriteReceiptSink* known : sinks) {
    if (known == sink) return;
  }
  sinks.push_back(sink);
}

// Made inside the inner transaction, so the block is known by its pinned
// connection: a write there belongs to it and needs no transaction of its own.
class TransactionalWriteDriver::BlockMark {
 public:
  BlockMark(TransactionalWriteDriver& driver, OpenBlock& block)
      : driver_(driver), key_(driver.inner_->openTransaction()) {
    std::lock_guard lock(driver_.blocksMu_);
    driver_.blocks_[key_] = &block;
  }
  ~BlockMark() {
    std::lock_guard lock(driver_.blocksMu_);
    driver_.blocks_.erase(key_);
  }
  BlockMark(const BlockMark&) = delete;
  BlockMark& operator=(const BlockMark&) = delete;

 private:
  TransactionalWriteDriver& driver_;
  const void* key_;
};

TransactionalWriteDriver::OpenBlock* TransactionalWriteDriver::openBlock() {
  const void* open = inner_->openTransaction();
  if (!open) return nullptr;
  std::lock_guard lock(blocksMu_);
  const auto found = blocks_.find(open);
  return found == blocks_.end() ? nullptr : found->second;
}

bool TransactionalWriteDriver::rollsBack(const quib::TableName& table) {
  // The editor's own tables are made by its migrations, all transactional.
  if (table.schema == "zelk") return true;
  const auto key = std::make_pair(table.schema, table.name);
  {
    std::lock_guard lock(enginesMu_);
    if (const auto known = rollsBack_.find(key); known != rollsBack_.end()) return known->second;
  }
  // Text protocol without bindings: the write's own prepared statements stay the first the server sees.
  const std::string where = table.schema.empty() ? "DATABASE()" : textLiteral(table.schema);
  const auto rows = inner_->select(
      "SELECT COUNT(*) AS n FROM information_schema.TABLES t JOIN information_schema.ENGINES e ON e.ENGINE = t.ENGINE "
      "WHERE e.TRANSACTIONS <> 'YES' AND t.TABLE_SCHEMA = " + where + " AND t.TABLE_NAME = " + textLiteral(table.name),
      {});
  const bool rolls = rows.empty() || !isPositiveCount(rows.front()["n"]);
  std::lock_guard lock(enginesMu_);
  rollsBack_[key] = rolls;
  return rolls;
}

server_session::ServerIdentity TransactionalWriteDriver::server() {
  {
    std::lock_guard lock(identityMu_);
    if (identity_) return *identity_;
  }
  auto identity = server_session::identityOf(*inner_);
  std::lock_guard lock(identityMu_);
  if (!identity_) identity_ = std::move(identity);
  return *identity_;
}

std::vector<quib::QuibResult> TransactionalWriteDriver::select(const std::string& sql,
                                                               const std::vector<quib::Value>& bindings) {
  return inner_->select(sql, bindings);
}

std::int64_t TransactionalWriteDriver::transactionalWrite(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings, bool counted,
                                                          WriteReceiptSink* sink) {
  if (OpenBlock* block = openBlock()) {
    block->wroteTransactional = true;
    block->add(sink);
    if (counted) return inner_->affectingStatement(sql, bindings);
    inner_->statement(sql, bindings);
    return 0;
  }
  std::int64_t affected = 0;
  transaction([&] { affected = transactionalWrite(sql, bindings, counted, sink); });
  return affected;
}

void TransactionalWriteDriver::statement(const std::string& sql, const std::vector<quib::Value>& bindings) {
  transactionalWrite(sql, bindings, false, nullptr);
}

std::int64_t TransactionalWriteDriver::affectingStatement(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings) {
  return transactionalWrite(sql, bindings, true, nullptr);
}

void TransactionalWriteDriver::statement(const std::string& sql, const std::vector<quib::Value>& bindings,
                                         const quib::WriteTarget& target) {
  if (!rollsBack(quib::tableNameOf(target.table))) {
    nonTransactionalWrite(sql, bindings, target);
    return;
  }
  transactionalWrite(sql, bindings, false, sinkOf(target));
}

std::int64_t TransactionalWriteDriver::affectingStatement(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings,
                                                          const quib::WriteTarget& target) {
  if (!rollsBack(quib::tableNameOf(target.table))) return nonTransactionalWrite(sql, bindings, target);
  return transactionalWrite(sql, bindings, true, sinkOf(target));
}

std::int64_t TransactionalWriteDriver::nonTransactionalWrite(const std::string& sql,
                                                            const std::vector<quib::Value>& bindings,
                                                            const quib::WriteTarget& target) {
  std::uint32_t session = 0;
  const auto begun = std::chrono::steady_clock::now();
  // Known before the write: afterwards the server may not answer.
  const auto identity = receipts_ ? server() : server_session::ServerIdentity{};
  try {
    return inner_->autocommitStatement(sql, bindings, session);
  } catch (...) {
    const auto failure = std::current_exception();
    if (!receipts_ || !MysqlErrorUtil::isAnswerLost(failure)) throw;
    // The block's transactional writes roll back with this failure.
    const OpenBlock* block = openBlock();
    const bool undoneAlongside = block && block->wroteTransactional;
    auto receipt = std::make_shared<NonTransactionalWriteReceipt>(
        target.readBack ? target.readBack() : quib::ReadBack{}, undoneAlongside, session, begun, inner_, identity);
    if (WriteReceiptSink* sink = sinkOf(target)) sink->leave(std::move(receipt));
    throw WriteOutcomeUnknownException(describeError(failure), session, failure);
  }
}

void TransactionalWriteDriver::transaction(const std::function<void()>& callback) {
  // A block inside an open one is part of it, as DatabaseTransaction joins
  // it: one transaction, one receipt for what both write.
  if (openBlock()) return callback();
  if (!receipts_) {
    OpenBlock block;
    inner_->transaction([&] {
      const BlockMark mark(*this, block);
      callback();
    });
    return;
  }
  pruneReceipts();
  const std::string token = newReceiptToken();
  const auto begun = std::chrono::steady_clock::now();
  OpenBlock block;
  bool ran = false;
  server_session::ServerIdentity identity;
  try {
    inner_->transaction([&] {
      const BlockMark mark(*this, block);
      identity = server();
      callback();
      ran = true;
      // Last: stored exactly when everything before it is.
      if (block.wroteTransactional) inner_->statement("INSERT INTO zelk.write_receipts (token) VALUES (?)", {token});
    });
  } catch (...) {
    const auto failure = std::current_exception();
    // Nothing was left to commit: what the block wrote, it wrote autocommitted.
    if (ran && !block.wroteTransactional) return;
    // A lost answer that left its own receipt (a table that cannot roll back).
    if (receiptLeft(failure) || !MysqlErrorUtil::isCommitUnknown(failure)) throw;
    const std::uint32_t session = MysqlErrorUtil::commitUnknownSession(failure).value_or(0);
    auto receipt = std::make_shared<ServerWriteReceipt>(token, session, begun, inner_, identity);
    for (WriteReceiptSink* sink : block.sinks) sink->leave(receipt);
    throw WriteOutcomeUnknownException(describeError(failure), session, failure);
  }
}

void TransactionalWriteDriver::pruneReceipts() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  auto due = nextPrune_.load();
  if (now < due || !nextPrune_.compare_exchange_strong(due, now + std::chrono::steady_clock::duration(std::chrono::hours(1)).count())) {
    return;
  }
  try {
    inner_->statement("DELETE FROM zelk.write_receipts WHERE written_at < NOW() - INTERVAL 1 DAY", {});
  } catch (...) {
    const auto failure = std::current_exception();
    // A server that did not answer it would not answer the write either: the
    // write ends at this statement's limit, not one limit later, and the next
    // write cleans up.
    if (MysqlErrorUtil::isLinkFailure(failure)) {
      nextPrune_ = 0;
      throw;
    }
    // Only housekeeping: the write goes on, the next hour tries again.
    LoggerUtil::instance().w("清理写入回执失败: " + describeError(failure));
  }
}

void TransactionalWriteDriver::close() { inner_->close(); }

}  // namespace zelk
