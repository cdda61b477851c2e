// The DBC import worker's connection: a MySQL driver that refuses every call
// once the main side killed it, so nothing reconnects behind the kill.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "quib/database_driver.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk {

class DbcKillableDriver final : public quib::DatabaseDriver {
 public:
  explicit DbcKillableDriver(quib::MysqlConfig config);

  std::vector<quib::QuibResult> select(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  void statement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings) override;
  void transaction(const std::function<void()>& callback) override;
  const void* openTransaction() const override { return inner_->openTransaction(); }
  void close() override;
  quib::MysqlOkPacket loadLocalInfile(const std::string& sql, const std::string& fileName,
                                      const quib::MysqlLocalInfileSource& source);

 private:
  void check() const;
  std::shared_ptr<quib::MysqlDriver> inner_;
  std::atomic<bool> killed_{false};
};

}  // namespace zelk
