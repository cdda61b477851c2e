#include "event/activity_log_service.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "database/write_receipt.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/core/activity_log_repository.hpp"

namespace zelk {

ActivityLogService::ActivityLogService(std::shared_ptr<ActivityLogRepository> repository, std::shared_ptr<EventBus> bus,
                                       Retry retry)
    : repository_(std::move(repository)), bus_(std::move(bus)), retry_(retry), wait_(retry.first) {}

ActivityLogService::~ActivityLogService() {
  std::size_t left = 0;
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
    left = queue_.size();
  }
  changed_.notify_all();
  if (writer_.joinable()) writer_.join();
  if (left == 0) return;
  try {
    std::lock_guard lock(mu_);
    if (!queue_.empty()) {
      LoggerUtil::instance().e("写入活动日志失败: " + std::to_string(queue_.size()) + " 条活动在退出时仍未写入");
    }
  } catch (...) {
  }
}

void ActivityLogService::recordBestEffort(const ActivityLogEntity& entity) noexcept {
  try {
    ActivityLogEntity entry = entity;
    if (entry.token.empty()) entry.token = newReceiptToken();
    entry.stored = false;
    {
      std::lock_guard lock(mu_);
      if (stopping_) return;
      queue_.push_back(entry);
      // A write just reached the server: an entry that failed before goes now.
      retryAt_ = {};
      wait_ = retry_.first;
      if (!writer_.joinable()) writer_ = std::thread([this] { run(); });
      // Told before the writer can take it, so a feed hears of it waiting before stored.
      tell(std::move(entry), Outcome::later);
    }
    changed_.notify_all();
  } catch (...) {
    try {
      LoggerUtil::instance().e("写入活动日志失败: " + describeError(std::current_exception()));
    } catch (...) {
    }
  }
}

std::vector<ActivityLogEntity> ActivityLogService::pending() const {
  std::lock_guard lock(mu_);
  return {queue_.begin(), queue_.end()};
}

bool ActivityLogService::waitUntilStored(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mu_);
  return drained_.wait_for(lock, limit, [this] { return queue_.empty() && !writing_; });
}

void ActivityLogService::run() {
  std::unique_lock lock(mu_);
  while (!stopping_) {
    if (queue_.empty()) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      continue;
    }
    if (std::chrono::steady_clock::now() < retryAt_) {
      changed_.wait_until(lock, retryAt_,
                          [this] { return stopping_ || std::chrono::steady_clock::now() >= retryAt_; });
      continue;
    }
    const ActivityLogEntity head = queue_.front();
    writing_ = true;
    lock.unlock();
    const Outcome outcome = tryStore(head);
    lock.lock();
    writing_ = false;
    if (outcome == Outcome::later) {
      retryAt_ = std::chrono::steady_clock::now() + wait_;
      wait_ = std::min(wait_ * 2, retry_.longest);
    } else {
      queue_.pop_front();
      wait_ = retry_.first;
      lock.unlock();
      tell(head, outcome);
      lock.lock();
    }
    drained_.notify_all();
  }
  drained_.notify_all();
}

ActivityLogService::Outcome ActivityLogService::tryStore(const ActivityLogEntity& entity) const {
  try {
    repository_->storeActivityLog(entity);
    return Outcome::stored;
  } catch (...) {
    const auto failure = std::current_exception();
    try {
      LoggerUtil::instance().e("写入活动日志失败: " + describeError(failure), failure);
      // The server answered and refuses these values: no later try would store them.
      if (MysqlErrorUtil::refusedValue(failure)) return Outcome::refused;
    } catch (...) {
    }
    return Outcome::later;
  }
}

void ActivityLogService::tell(ActivityLogEntity entity, Outcome outcome) const {
  if (!bus_) return;
  try {
    const auto state = outcome == Outcome::stored    ? ActivityEntryEvent::State::stored
                       : outcome == Outcome::refused ? ActivityEntryEvent::State::refused
                                                     : ActivityEntryEvent::State::waiting;
    entity.stored = state == ActivityEntryEvent::State::stored;
    bus_->fire(ActivityEntryEvent(std::move(entity), state));
  } catch (...) {
  }
}

}  // namespace zelk
