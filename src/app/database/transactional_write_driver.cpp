#include "database/transactional_write_driver.hpp"

namespace zelk {
namespace {

// Whether this thread runs inside a transaction of this wrapper: a write there
// belongs to it and needs none of its own.
thread_local const TransactionalWriteDriver* openTransaction = nullptr;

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
  if (openTransaction == this) return inner_->statement(sql, bindings);
  transaction([&] { inner_->statement(sql, bindings); });
}

std::int64_t TransactionalWriteDriver::affectingStatement(const std::string& sql,
                                                          const std::vector<quib::Value>& bindings) {
  if (openTransaction == this) return inner_->affectingStatement(sql, bindings);
  std::int64_t affected = 0;
  transaction([&] { affected = inner_->affectingStatement(sql, bindings); });
  return affected;
}

void TransactionalWriteDriver::transaction(const std::function<void()>& callback) {
  inner_->transaction([&] {
    OpenMark mark(this);
    callback();
  });
}

void TransactionalWriteDriver::close() { inner_->close(); }

}  // namespace zelk
