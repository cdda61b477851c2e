#include "database/database.hpp"

#include "database/transactional_write_driver.hpp"

#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk {

Database& Database::instance() {
  static Database database;
  return database;
}

quib::Quib Database::quib() const {
  std::lock_guard lock(mutex_);
  if (!quib_) throw DatabaseNotConnectedException();
  return *quib_;
}

bool Database::isConnected() const {
  std::lock_guard lock(mutex_);
  return quib_.has_value();
}

void Database::connect(const quib::MysqlConfig& config, quib::Quib::Listener listener) {
  quib::MysqlConfig session = config;
  session.sqlMode = std::string(kEditorSqlMode);
  auto settings = std::make_shared<const quib::MysqlConfig>(session);
  std::shared_ptr<TransactionalWriteDriver> writes;
  try {
    writes = std::make_shared<TransactionalWriteDriver>(std::make_shared<quib::MysqlDriver>(std::move(session)));
  } catch (...) {
    std::lock_guard lock(mutex_);
    config_ = std::move(settings);
    throw;
  }
  // The settings change with the driver, never before it: what config() names is where quib() writes.
  replace(quib::Quib(writes, std::move(listener)), writes, std::move(settings));
}

void Database::connect(std::shared_ptr<quib::DatabaseDriver> driver, quib::Quib::Listener listener) {
  auto writes = std::make_shared<TransactionalWriteDriver>(std::move(driver));
  replace(quib::Quib(writes, std::move(listener)), writes);
}

Database::Connection Database::connection() const {
  std::lock_guard lock(mutex_);
  return {quib_, config_};
}

void Database::useWriteReceipts() {
  std::lock_guard lock(mutex_);
  if (writes_) writes_->useReceipts();
}

void Database::disconnect() { replace(std::nullopt, nullptr); }

std::shared_ptr<const quib::MysqlConfig> Database::config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

void Database::replace(std::optional<quib::Quib> next, std::shared_ptr<TransactionalWriteDriver> writes,
                       std::shared_ptr<const quib::MysqlConfig> config) {
  std::optional<quib::Quib> old;
  {
    std::lock_guard lock(mutex_);
    old = std::move(quib_);
    quib_ = std::move(next);
    writes_ = std::move(writes);
    if (config) config_ = std::move(config);
  }
  // Closed outside the lock: closing waits for the pool, and nobody should wait
  // for that just to read the new Quib.
  if (old) old->close();
}

}  // namespace zelk
