/*
 * Runs SQL on a MySQL server and turns its rows into QuibResults. A call uses the connection its
 * thread has pinned through currentTransaction, or borrows one from the pool that connectionPool()
 * builds on first use; autocommitStatement goes straight to the pool. executeOnConn then picks a
 * text query or a prepared statement kept in statementCache_ under that connection. toResults
 * names the row values, reusing the column layout last seen on the thread.
 */
#include "quib_mysql/mysql_driver.hpp"

#include "quib/quib_exception.hpp"

namespace quib {
namespace {

// One slot serves all drivers on a thread, so the driver is kept beside the connection to tell
// whose transaction it is.
struct TransactionSlot {
  const MysqlDriver* driver = nullptr;
  MysqlConnection* connection = nullptr;
};
// The whole transaction block runs on this thread, so nested queries see
// the pinned connection and no other thread does.
thread_local TransactionSlot currentTransaction;

// Saves the slot it replaces, so blocks can nest: with A pinned outside and B inside, queries use
// B until the inner scope ends, then A again. This holds when the callback throws, too.
class TransactionScope {
 public:
  TransactionScope(const MysqlDriver* driver, MysqlConnection* connection) : saved_(currentTransaction) {
    currentTransaction = {driver, connection};
  }
  ~TransactionScope() { currentTransaction = saved_; }

 private:
  TransactionSlot saved_;
};

// Call only from a catch block, where std::current_exception() has something to return.
[[noreturn]] void rethrowAsQuib() {
  std::exception_ptr error = std::current_exception();
  throw QuibException(describeError(error), error);
}

}  // namespace

MysqlDriver::MysqlDriver(MysqlConfig config) : config_(std::move(config)) {}

MysqlDriver::~MysqlDriver() {
  try {
    close();
  } catch (...) {
  }
}

// Callers get their own shared_ptr, so a close() on another thread cannot destroy the pool under
// them. After close() the next call builds a new pool.
std::shared_ptr<MysqlConnectionPool> MysqlDriver::connectionPool() {
  std::lock_guard lock(poolMu_);
  if (!pool_) {
    MysqlConnectionOptions o;
    o.host = config_.host;
    o.port = config_.port;
    o.username = config_.username;
    o.password = config_.password;
    if (!config_.database.empty()) o.database = config_.database;
    o.secure = config_.secure;
    o.sslCa = config_.sslCa;
    o.sslVerifyIdentity = config_.sslVerifyIdentity;
    o.allowPublicKeyRetrieval = config_.allowPublicKeyRetrieval;
    o.connectTimeout = config_.connectTimeout;
    o.connectionPhaseTimeout = config_.connectTimeout;
    o.commandTimeout = config_.commandTimeout;
    // A caller may wait for a connection as long as another holds it for
    // one command.
    o.idleWaitTimeout = config_.commandTimeout;
    o.maxPacketSize = config_.maxPacketSize;
    o.allowLocalInfile = config_.allowLocalInfile;
    o.sqlMode = config_.sqlMode;
    o.lockWaitTimeout = config_.lockWaitTimeout;
    // The statement cache is keyed by the connection's address. Evicting the entry keeps a later
    // connection at the same address from finding statements prepared on the old one.
    pool_ = std::make_shared<MysqlConnectionPool>(
        o, [this](MysqlConnection* conn) { statementCache_.evict(conn); });
  }
  return pool_;
}

MysqlConnection* MysqlDriver::transactionConnection() const {
  return currentTransaction.driver == this ? currentTransaction.connection : nullptr;
}

std::unique_ptr<MysqlResultSet> MysqlDriver::executeOnConn(MysqlConnection& conn, const std::string& sql,
                                                           const std::vector<Value>& bindings, Form form) {
  if (bindings.empty() && form == Form::textUnlessBound) return conn.execute(sql);
  std::shared_ptr<MysqlConnectionStatements> entries = statementCache_.forConnection(&conn);
  std::shared_ptr<MysqlPreparedStatement> statement = entries->touch(sql);
  if (!statement) {
    // Prepared before anything is evicted, so a failing prepare leaves the cached statements as
    // they were. With 50 entries the least recent goes first, leaving 49, and put makes it 50
    // again.
    statement = conn.prepare(sql);
    if (entries->size() >= MysqlStatementCache::kMaxPerConnection) entries->popLeastRecent()->deallocate();
    entries->put(sql, statement);
  }
  try {
    return statement->execute(bindings);
  } catch (const MysqlServerException& e) {
    // This call still fails, but the text is forgotten, so its next run prepares it anew.
    if (e.errorCode() == 1243) entries->remove(sql);  // unknown statement handler
    throw;
  }
}

std::unique_ptr<MysqlResultSet> MysqlDriver::executeQuery(const std::string& sql, const std::vector<Value>& bindings,
                                                          Form form) {
  if (MysqlConnection* conn = transactionConnection()) return executeOnConn(*conn, sql, bindings, form);
  return connectionPool()->withConnection(
      [&](MysqlConnection& conn) { return executeOnConn(conn, sql, bindings, form); }, statementLimit());
}

TimeLimit MysqlDriver::statementLimit() const { return TimeLimit::from(config_.commandTimeout); }

namespace {

// How rows of one column set become QuibResults: the names once, and for a
// repeated name which column's value it takes.
struct RowLayout {
  // Weak, so the cached layout does not keep old columns alive; once they are gone lock() gives
  // null, and a new set at the same address is not mistaken for them.
  std::weak_ptr<const std::vector<MysqlColumnDefinition>> columns;
  QuibResult::Columns names;
  std::vector<std::size_t> source;
  bool identity = true;
};

RowLayout layoutOf(const MysqlColumns& columnsPtr) {
  const auto& columns = *columnsPtr;
  RowLayout layout;
  layout.columns = columnsPtr;
  // A repeated name keeps its first position and takes the later column's value.
  auto names = std::make_shared<std::vector<std::string>>();
  // For columns id, name, id the names become id, name and source becomes 2, 1: the third column
  // finds id at k = 0 and overwrites source[0]. Two names for three columns make identity false.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    bool repeated = false;
    for (std::size_t k = 0; k < names->size(); ++k) {
      if ((*names)[k] == columns[i].name) {
        layout.source[k] = i;
        repeated = true;
        break;
      }
    }
    if (!repeated) {
      names->push_back(columns[i].name);
      layout.source.push_back(i);
    }
  }
  layout.identity = names->size() == columns.size();
  layout.names = std::move(names);
  return layout;
}

// Statements executed again share their column definitions (they are reused
// while the server sends the same ones), so the layout of the last set seen
// on this thread usually fits the next result too.
const RowLayout& cachedLayout(const MysqlColumns& columns) {
  thread_local RowLayout last;
  if (last.columns.lock() != columns) last = layoutOf(columns);
  return last;
}

}  // namespace

std::vector<QuibResult> MysqlDriver::toResults(std::unique_ptr<MysqlResultSet> resultSet) {
  auto* buffered = dynamic_cast<MysqlBufferedResultSet*>(resultSet.get());
  if (!buffered) return {};
  const RowLayout& layout = cachedLayout(buffered->columns());
  std::vector<std::vector<Value>> rows = buffered->takeRows();
  std::vector<QuibResult> out;
  out.reserve(rows.size());
  for (auto& row : rows) {
    if (layout.identity) {
      out.emplace_back(layout.names, std::move(row));
    } else {
      std::vector<Value> picked;
      picked.reserve(layout.source.size());
      // Each column index stands in source at most once, so its value can be moved out.
      for (std::size_t idx : layout.source) picked.push_back(std::move(row[idx]));
      out.emplace_back(layout.names, std::move(picked));
    }
  }
  return out;
}

std::vector<QuibResult> MysqlDriver::select(const std::string& sql, const std::vector<Value>& bindings) {
  try {
    return toResults(executeQuery(sql, bindings));
  } catch (...) {
    rethrowAsQuib();
  }
}

std::vector<QuibResult> MysqlDriver::selectExact(const std::string& sql, const std::vector<Value>& bindings) {
  try {
    return toResults(executeQuery(sql, bindings, Form::prepared));
  } catch (...) {
    rethrowAsQuib();
  }
}

void MysqlDriver::statement(const std::string& sql, const std::vector<Value>& bindings) {
  try {
    executeQuery(sql, bindings);
  } catch (...) {
    rethrowAsQuib();
  }
}

std::int64_t MysqlDriver::affectingStatement(const std::string& sql, const std::vector<Value>& bindings) {
  try {
    return static_cast<std::int64_t>(executeQuery(sql, bindings)->affectedRows());
  } catch (...) {
    rethrowAsQuib();
  }
}

// session is set before the statement runs, so the caller has it even when the statement fails; it
// stays untouched when no connection is obtained.
std::int64_t MysqlDriver::autocommitStatement(const std::string& sql, const std::vector<Value>& bindings,
                                              std::uint32_t& session) {
  try {
    return connectionPool()->withConnection([&](MysqlConnection& conn) {
      session = conn.sessionId();
      return static_cast<std::int64_t>(executeOnConn(conn, sql, bindings)->affectedRows());
    }, statementLimit());
  } catch (...) {
    rethrowAsQuib();
  }
}

MysqlOkPacket MysqlDriver::loadLocalInfile(const std::string& sql, const std::string& fileName,
                                           const MysqlLocalInfileSource& source) {
  try {
    if (MysqlConnection* conn = transactionConnection()) return conn->executeLocalInfile(sql, fileName, source);
    return connectionPool()->withConnection(
        [&](MysqlConnection& conn) { return conn.executeLocalInfile(sql, fileName, source); }, statementLimit());
  } catch (...) {
    rethrowAsQuib();
  }
}

void MysqlDriver::transaction(const std::function<void()>& callback) {
  try {
    connectionPool()->transactional(
        [&](MysqlConnection& conn) {
          // The scope ends with this lambda, so the slot is restored before transactional() gets
          // control back.
          TransactionScope scope(this, &conn);
          callback();
        },
        statementLimit());
  } catch (...) {
    rethrowAsQuib();
  }
}

// Swaps the pool out under the lock but closes it after releasing the lock, so connectionPool() on
// other threads is not held up meanwhile.
void MysqlDriver::close() {
  statementCache_.clear();
  std::shared_ptr<MysqlConnectionPool> pool;
  {
    std::lock_guard lock(poolMu_);
    pool.swap(pool_);
  }
  if (pool) pool->close();
}

}  // namespace quib
