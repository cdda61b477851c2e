/*
 * Statements are reported to the listener first and then handed to the driver, so one that the
 * driver rejects has still been seen. Writes that carry a WriteTarget may take one more step in
 * between, where this handle's notes are put into a copy of the target. Copies of a handle share
 * driver and listener, but each holds its own notes pointer.
 */
#include "quib/query_builder/quib.hpp"

#include <stdexcept>

namespace quib {

Quib::Quib(std::shared_ptr<DatabaseDriver> driver, Listener listener)
    : driver_(std::move(driver)) {
  if (!driver_) throw std::invalid_argument("Quib needs a driver");
  // An empty function leaves listener_ null, the state notify() tests before calling.
  if (listener) listener_ = std::make_shared<const Listener>(std::move(listener));
}

const Quib::Listener& Quib::listener() const {
  static const Listener none;
  return listener_ ? *listener_ : none;
}

QueryBuilder Quib::table(std::string name) const { return QueryBuilder(*this, std::move(name)); }

void Quib::notify(QuibQuery::Kind kind, const std::string& sql, const std::vector<Value>& bindings) const {
  // An exception from the listener propagates, and the driver call after it is not reached.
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

// The notes are borrowed: they must outlive the returned handle and its copies, including those
// kept by builders. This handle keeps its own setting.
Quib Quib::noting(WriteNotes* notes) const {
  Quib out = *this;
  out.notes_ = notes;
  return out;
}

namespace {

// The target as the driver gets it: told to this Quib's notes unless the caller named its own.
WriteTarget notedTarget(const WriteTarget& target, WriteNotes* notes) {
  WriteTarget out = target;
  if (!out.notes) out.notes = notes;
  return out;
}

}  // namespace

void Quib::statement(const std::string& sql, const std::vector<Value>& bindings, const WriteTarget& target) const {
  notify(QuibQuery::Kind::Statement, sql, bindings);
  // Without notes the target passes through uncopied.
  if (!notes_) return driver_->statement(sql, bindings, target);
  driver_->statement(sql, bindings, notedTarget(target, notes_));
}

std::int64_t Quib::affectingStatement(const std::string& sql, const std::vector<Value>& bindings,
                                      const WriteTarget& target) const {
  notify(QuibQuery::Kind::AffectingStatement, sql, bindings);
  if (!notes_) return driver_->affectingStatement(sql, bindings, target);
  return driver_->affectingStatement(sql, bindings, notedTarget(target, notes_));
}

void Quib::close() const { driver_->close(); }

}  // namespace quib
