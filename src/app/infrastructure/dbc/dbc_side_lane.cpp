#include "infrastructure/dbc/dbc_side_lane.hpp"

#include "infrastructure/dbc/dbc_import_control.hpp"
#include "infrastructure/dbc/dbc_result_cells.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {

DbcSideLane::DbcSideLane(std::unique_ptr<quib::Quib> connection, DbcKillableDriver& driver,
                         DbcImportControl& control, int slot)
    : quib_(std::move(connection)), driver_(driver), control_(control), slot_(slot), thread_([this] { loop(); }) {}

DbcSideLane::~DbcSideLane() {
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

void DbcSideLane::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_all();
}

void DbcSideLane::drop(std::string table) {
  post([this, table = std::move(table)] {
    try {
      connection().statement("drop table if exists " + table);
    } catch (...) {
      forgetConnection();
      std::lock_guard lock(mutex_);
      failedDrops_.push_back(table);
    }
  });
}

std::vector<std::string> DbcSideLane::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
  std::vector<std::string> failed;
  failed.swap(failedDrops_);
  return failed;
}

// A server that takes fewer connections than the lanes costs one try a lane.
quib::Quib& DbcSideLane::connection() {
  if (unusable_) throw quib::QuibException("the side connection could not be opened");
  if (!connectionKnown_) {
    try {
      const auto rows = quib_->select("select connection_id() as id");
      if (!rows.empty()) control_.setServerConnectionId(dbcCountValue(rows[0].values()[0]), slot_);
      connectionKnown_ = true;
    } catch (...) {
      if (control_.serverConnectionId(slot_) < 0) unusable_ = true;
      throw;
    }
  }
  return *quib_;
}

void DbcSideLane::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    lock.unlock();
    task();
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace zelk
