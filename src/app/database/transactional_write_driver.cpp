#include "database/transactional_write_driver.hpp"

#include "database/server_write_receipt.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace {

// Whether this thread runs inside a transaction of this wrapper: a write there
// belongs to it and needs none of its own.
thread_local const TransactionalWriteDriver* openTransaction = nullptr;
// Whether some table the open transaction wrote, or was writing, keeps its rows without a COMMIT.
thread_local bool* keptRows = nullptr;

// A text literal the server reads whatever its SQL mode: hex digits of the UTF-8 bytes.
std::string textLiteral(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "CONVERT(X'";
  for (const unsigned char c : text) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out + "' USING utf8)";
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

void TransactionalWriteDriver::noteWrite(const std::string& sql) {
  if (!keptRows || *keptRows) return;
  const auto table = writtenTable(sql);
  if (table && table->schema != "zelk" && keepsRows(table->schema, table->name)) *keptRows = true;
}

bool TransactionalWriteDriver::keepsRows(const std::string& schema, const std::string& name) {
  const auto key = std::make_pair(schema, name);
  {
    std::lock_guard lock(enginesMu_);
    if (const auto known = keepsRows_.find(key); known != keepsRows_.end()) return known->second;
  }
  // Text protocol without bindings: the write's own prepared statements stay the first the server sees.
  const std::string where = schema.empty() ? "DATABASE()" : textLiteral(schema);
  const auto rows = inner_->select(
      "SELECT COUNT(*) AS n FROM information_schema.TABLES t JOIN information_schema.ENGINES e ON e.ENGINE = t.ENGINE "
      "WHERE e.TRANSACTIONS <> 'YES' AND t.TABLE_SCHEMA = " + where + " AND t.TABLE_NAME = " + textLiteral(name),
      {});
  const bool keeps = !rows.empty() && isPositiveCount(rows.front()["n"]);
  std::lock_guard lock(enginesMu_);
  keepsRows_[key] = keeps;
  return keeps;
}

std::vector<quib::QuibResult> TransactionalWriteDriver::select(const std::string& sql,
                                                               const std::vector<quib::Value>& bindings) {
  return inner_->select(sql, bindings);
}

void TransactionalWriteDriver::statement(const std::string& sql, const std::vector<quib::Value>& bindings) {
  if (openTransaction == this) {
    noteWrite(sql);
    return inner_->statement(sql, bindings);
  }
  // Through the open-transaction path, so the receipt knows the table.
  transaction([&] { statement(sql, bindings); });
}

std::int64_t TransactionalWriteDriver::affectingStatement(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings) {
  if (openTransaction == this) {
    noteWrite(sql);
    return inner_->affectingStatement(sql, bindings);
  }
  std::int64_t affected = 0;
  transaction([&] { affected = affectingStatement(sql, bindings); });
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
  bool kept = false;
  try {
    inner_->transaction([&] {
      OpenMark mark(this);
      keptRows = &kept;
      struct Unmark {
        ~Unmark() { keptRows = nullptr; }
      } unmark;
      callback();
      // Last: stored exactly when everything before it is.
      inner_->statement("INSERT INTO zelk.write_receipts (token) VALUES (?)", {token});
    });
  } catch (...) {
    const auto failure = std::current_exception();
    // A statement's answer lost before the COMMIT: a table that does not roll
    // back may keep what it got, so the outcome is as unknown as a lost COMMIT's.
    const bool lostWithKeptRows = kept && MysqlErrorUtil::isAnswerLost(failure);
    if (!lostWithKeptRows && !MysqlErrorUtil::isCommitUnknown(failure)) throw;
    const std::uint32_t session = MysqlErrorUtil::commitUnknownSession(failure).value_or(0);
    throw WriteOutcomeUnknownException(describeError(failure), session,
                                       std::make_shared<ServerWriteReceipt>(token, session, begun, kept));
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
