#include "quib/query_builder/quib.hpp"

#include <stdexcept>

namespace quib {

Quib::Quib(std::shared_ptr<DatabaseDriver> driver, Listener listener)
    : driver_(std::move(driver)) {
  if (!driver_) throw std::invalid_argument("Quib needs a driver");
  if (listener) listener_ = std::make_shared<const Listener>(std::move(listener));
}

const Quib::Listener& Quib::listener() const {
  static const Listener none;
  return listener_ ? *listener_ : none;
}

QueryBuilder Quib::table(std::string name) const { return QueryBuilder(*this, std::move(name)); }

void Quib::notify(QuibQuery::Kind kind, const std::string& sql, const std::vector<Value>& bindings) const {
  if (listener_) (*listener_)(QuibQuery{kind, sql, bindings});
}

std::vector<QuibResult> Quib::select(const std::string& sql, const std::vector<Value>& bindings) const {
  notify(QuibQuery::Kind::Select, sql, bindings);
  return driver_->select(sql, bindings);
}

void Quib::statement(const std::string& sql, const std::vector<Value>& bindings) const {
  notify(QuibQuery::Kind::Statement, sql, bindings);
  driver_->statement(sql, bindings);
}

std::int64_t Quib::affectingStatement(const std::string& sql, const std::vector<Value>& bindings) const {
  notify(QuibQuery::Kind::AffectingStatement, sql, bindings);
  return driver_->affectingStatement(sql, bindings);
}

void Quib::statement(const std::string& sql, const std::vector<Value>& bindings, const WriteTarget& target) const {
  notify(QuibQuery::Kind::Statement, sql, bindings);
  driver_->statement(sql, bindings, target);
}

std::int64_t Quib::affectingStatement(const std::string& sql, const std::vector<Value>& bindings,
                                      const WriteTarget& target) const {
  notify(QuibQuery::Kind::AffectingStatement, sql, bindings);
  return driver_->affectingStatement(sql, bindings, target);
}

void Quib::close() const { driver_->close(); }

}  // namespace quib
