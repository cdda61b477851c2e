// The query builder's MySQL driver: SQL with ? placeholders and bound values
// in, typed rows out. Queries with values, and exact selects, run as cached
// prepared statements, others as text queries, on a pooled connection, or on
// the transaction's pinned connection when the calling thread runs a
// transaction block.
// Every failure leaves as QuibException with the underlying error as cause.
// Thread-safe.
#pragma once

#include <memory>
#include <mutex>

#include "quib/database_driver.hpp"
#include "quib/exact_select.hpp"
#include "quib_mysql/client/connection/mysql_connection_pool.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_statement_cache.hpp"

namespace quib {

class MysqlDriver : public DatabaseDriver, public ExactSelect {
 public:
  explicit MysqlDriver(MysqlConfig config);
  ~MysqlDriver() override;

  std::vector<QuibResult> select(const std::string& sql, const std::vector<Value>& bindings) override;
  // As a prepared statement even without bindings.
  std::vector<QuibResult> selectExact(const std::string& sql, const std::vector<Value>& bindings) override;
  void statement(const std::string& sql, const std::vector<Value>& bindings) override;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<Value>& bindings) override;
  // On a pooled connection, never the calling thread's pinned one.
  std::int64_t autocommitStatement(const std::string& sql, const std::vector<Value>& bindings,
                                   std::uint32_t& session) override;
  // Pins one pooled connection for the callback. A transaction called again
  // inside the callback pins a second connection (joining is up to callers).
  void transaction(const std::function<void()>& callback) override;
  void close() override;
  // A LOAD DATA LOCAL INFILE statement whose file, fileName, is source's
  // content (MysqlCommandExecutor::executeLocalInfile), on the pinned or a
  // pooled connection; needs config().allowLocalInfile.
  MysqlOkPacket loadLocalInfile(const std::string& sql, const std::string& fileName,
                                const MysqlLocalInfileSource& source);

  const MysqlConfig& config() const { return config_; }
  // The pool, created on first use (no connection is opened until a query).
  std::shared_ptr<MysqlConnectionPool> connectionPool();
  MysqlStatementCache& statementCache() { return statementCache_; }
  // The connection the calling thread's transaction pinned, or nullptr.
  MysqlConnection* transactionConnection() const;
  const void* openTransaction() const override { return transactionConnection(); }

  static std::vector<QuibResult> toResults(std::unique_ptr<MysqlResultSet> resultSet);

 private:
  // How a statement without bindings runs: as a text query, or prepared (its rows in the binary protocol).
  enum class Form { textUnlessBound, prepared };

  // A statement's one limit, from the moment it is asked for: the wait for
  // its connection (the pool's, a new one's connect and login) and its
  // commands all end by it, so nothing waits past it unseen.
  TimeLimit statementLimit() const;
  std::unique_ptr<MysqlResultSet> executeQuery(const std::string& sql, const std::vector<Value>& bindings,
                                               Form form = Form::textUnlessBound);
  std::unique_ptr<MysqlResultSet> executeOnConn(MysqlConnection& conn, const std::string& sql,
                                                const std::vector<Value>& bindings, Form form = Form::textUnlessBound);

  MysqlConfig config_;
  MysqlStatementCache statementCache_;
  std::mutex poolMu_;
  std::shared_ptr<MysqlConnectionPool> pool_;
};

}  // namespace quib
