#include "database/transactional_write_driver.hpp"

#include "database/write_receipt.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace {

// Whether this thread runs inside a transaction of this wrapper: a write there
// belongs to it and needs none of its own.
thread_local const TransactionalWriteDriver* openTransaction = nullptr;
// The tables the open transaction's statements changed, for its receipt.
thread_local std::vector<WrittenTable>* writtenTables = nullptr;

void noteWrite(const std::string& sql) {
  if (!writtenTables) return;
  auto table = writtenTable(sql);
  if (!table || table->schema == "zelk") return;
  for (const auto& seen : *writtenTables) {
    if (seen == *table) return;
  }
  writtenTables->push_back(std::move(*table));
}

class OpenMark {
 public:
  explicit OpenMark(const TransactionalWriteDriver* driver) : saved_(openTransaction) { openTransaction = driver; }
  ~OpenMark() { openTransaction = saved_; }
  OpenMark(const OpenMark&) = delete;
  OpenMark& operator=(const OpenMark&) = delete;

 private:
  const TransactionalWriteDriver* saved_;
};

}  // namespace

std::vector<quib::QuibResult> TransactionalWriteDriver::select(const std::string& sql,
                                                               const std::vector<quib::Value>& bindings) {
  return inner_->select(sql, bindings);
}

void TransactionalWriteDriver::statement(const std::string& sql, const std::vector<quib::Value>& bindings) {
  if (openTransaction == this) {
    noteWrite(sql);
    return inner_->statement(sql, bindings);
  }
  transaction([&] { inner_->statement(sql, bindings); });
}

std::int64_t TransactionalWriteDriver::affectingStatement(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings) {
  if (openTransaction == this) {
    noteWrite(sql);
    return inner_->affectingStatement(sql, bindings);
  }
  std::int64_t affected = 0;
  transaction([&] { affected = inner_->affectingStatement(sql, bindings); });
  return affected;
}

void TransactionalWriteDriver::transaction(const std::function<void()>& callback) {
  if (openTransaction == this || !receipts_) {
    inner_->transaction([&] {
      OpenMark mark(this);
      callback();
    });
    return;
  }
  pruneReceipts();
  const std::string token = newReceiptToken();
  const auto begun = std::chrono::steady_clock::now();
  std::vector<WrittenTable> written;
  try {
    inner_->transaction([&] {
      OpenMark mark(this);
      writtenTables = &written;
      struct Unmark {
        ~Unmark() { writtenTables = nullptr; }
      } unmark;
      callback();
      // Last: stored exactly when everything before it is.
      inner_->statement("INSERT INTO zelk.write_receipts (token) VALUES (?)", {token});
    });
  } catch (...) {
    const auto failure = std::current_exception();
    if (!MysqlErrorUtil::isCommitUnknown(failure)) throw;
    const std::uint32_t session = MysqlErrorUtil::commitUnknownSession(failure).value_or(0);
    throw WriteOutcomeUnknownException(describeError(failure), session,
                                       std::make_shared<ServerWriteReceipt>(token, session, begun, std::move(written)));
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
    // Only housekeeping: the write goes on, the next hour tries again.
    LoggerUtil::instance().w("清理写入回执失败: " + describeError(std::current_exception()));
  }
}

void TransactionalWriteDriver::close() { inner_->close(); }

}  // namespace zelk
