#include "infrastructure/dbc/dbc_killable_driver.hpp"

#include "quib/quib_exception.hpp"

namespace zelk {

DbcKillableDriver::DbcKillableDriver(quib::MysqlConfig config)
    : inner_(std::make_shared<quib::MysqlDriver>(std::move(config))) {}

std::vector<quib::QuibResult> DbcKillableDriver::select(const std::string& sql,
                                                        const std::vector<quib::Value>& bindings) {
  check();
  return inner_->select(sql, bindings);
}

void DbcKillableDriver::statement(const std::string& sql, const std::vector<quib::Value>& bindings) {
  check();
  inner_->statement(sql, bindings);
}

std::int64_t DbcKillableDriver::affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings) {
  check();
  return inner_->affectingStatement(sql, bindings);
}

void DbcKillableDriver::transaction(const std::function<void()>& callback) {
  check();
  inner_->transaction(callback);
}

void DbcKillableDriver::close() {
  killed_.store(true);
  inner_->close();
}

quib::MysqlOkPacket DbcKillableDriver::loadLocalInfile(const std::string& sql, const std::string& fileName,
                                                       const quib::MysqlLocalInfileSource& source) {
  check();
  return inner_->loadLocalInfile(sql, fileName, source);
}

void DbcKillableDriver::check() const {
  if (killed_.load()) throw quib::QuibException("connection closed");
}

}  // namespace zelk
