#include "infrastructure/dbc/dbc_side_tables.hpp"

#include "infrastructure/dbc/dbc_import_control.hpp"
#include "infrastructure/dbc/dbc_result_cells.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {

DbcSideTables::DbcSideTables(std::unique_ptr<quib::Quib> connection, DbcImportControl& control)
    : quib_(std::move(connection)), control_(control), thread_([this] { loop(); }) {}

DbcSideTables::~DbcSideTables() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  try {
    quib_->close();
  } catch (...) {
  }
}

std::shared_future<void> DbcSideTables::create(std::string sql) {
  auto promise = std::make_shared<std::promise<void>>();
  std::shared_future<void> done = promise->get_future().share();
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({[this, promise, sql = std::move(sql)] {
      try {
        control_.throwIfCancelled();
        if (unusable_) throw quib::QuibException("the side connection could not be opened");
        rememberConnection();
        quib_->statement(sql);
        promise->set_value();
      } catch (...) {
        // The connection is asked for its id again before the next statement:
        // a pool replaces a broken one.
        connectionKnown_ = false;
        promise->set_exception(std::current_exception());
      }
    }});
  }
  wake_.notify_all();
  return done;
}

void DbcSideTables::drop(std::string table) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({[this, table = std::move(table)] {
      try {
        if (unusable_) throw quib::QuibException("the side connection could not be opened");
        rememberConnection();
        quib_->statement("drop table if exists " + table);
      } catch (...) {
        connectionKnown_ = false;
        std::lock_guard lock(mutex_);
        failedDrops_.push_back(table);
      }
    }});
  }
  wake_.notify_all();
}

std::vector<std::string> DbcSideTables::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
  std::vector<std::string> failed;
  failed.swap(failedDrops_);
  return failed;
}

// The id a kill on the server needs; the first failure to open marks the side
// connection unusable, so a server that allows one connection only costs one try.
void DbcSideTables::rememberConnection() {
  if (connectionKnown_) return;
  try {
    const auto rows = quib_->select("select connection_id() as id");
    if (!rows.empty()) control_.setServerConnectionId(dbcCountValue(rows[0].values()[0]), 1);
    connectionKnown_ = true;
  } catch (...) {
    if (control_.serverConnectionId(1) < 0) unusable_ = true;
    throw;
  }
}

void DbcSideTables::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    lock.unlock();
    task.run();
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace zelk
