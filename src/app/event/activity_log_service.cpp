#include "event/activity_log_service.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "database/database.hpp"
#include "database/write_receipt.hpp"
#include "event/activity_log_spill.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/core/activity_log_repository.hpp"

namespace zelk {

ActivityLogService::ActivityLogService(std::shared_ptr<ActivityLogRepository> repository, std::shared_ptr<EventBus> bus,
                                       Retry retry, std::shared_ptr<ActivityLogSpill> spill, Target target)
    : repository_(std::move(repository)),
      bus_(std::move(bus)),
      retry_(retry),
      spill_(std::move(spill)),
      target_(std::move(target)),
      wait_(retry.first) {}

namespace {

std::string targetOf(const std::shared_ptr<const quib::MysqlConfig>& config) {
  if (!config) return {};
  return config->host + ":" + std::to_string(config->port) + "/" + config->database;
}

}  // namespace

ActivityLogService::Connected ActivityLogService::connected() {
  auto now = Database::instance().connection();
  return Connected(targetOf(now.config), std::move(now.quib));
}

std::string ActivityLogService::connectionTarget() { return targetOf(Database::instance().config()); }

ActivityLogService::~ActivityLogService() {
  close();
  if (writer_.joinable()) writer_.join();
}

void ActivityLogService::close(bool waitForTry) noexcept {
  {
    std::lock_guard lock(mu_);
    if (closed_) return;
    stopping_ = true;
  }
  changed_.notify_all();
  if (waitForTry && writer_.joinable()) writer_.join();
  try {
    std::lock_guard lock(mu_);
    closed_ = true;
    if (queue_.empty()) return;
    const std::size_t left = queue_.size();
    // Grouped by database, each group in the order of its writes.
    std::vector<std::string> targets;
    for (const auto& q : queue_) {
      if (!q.target.empty() && std::find(targets.begin(), targets.end(), q.target) == targets.end()) {
        targets.push_back(q.target);
      }
    }
    std::size_t kept = 0;
    for (const auto& target : targets) {
      std::vector<ActivityLogEntity> entries;
      for (const auto& q : queue_) {
        if (q.target == target) entries.push_back(q.entity);
      }
      kept += keep(target, entries);
    }
    if (kept > 0) {
      LoggerUtil::instance().w(std::to_string(kept) + " 条活动在退出时仍未写入，已保存，下次连接同一数据库时写入");
    }
    if (kept < left) {
      LoggerUtil::instance().e("写入活动日志失败: " + std::to_string(left - kept) + " 条活动在退出时仍未写入");
    }
  } catch (...) {
  }
  drained_.notify_all();
}

std::size_t ActivityLogService::keep(const std::string& target, const std::vector<ActivityLogEntity>& entries) const noexcept {
  if (!spill_ || target.empty() || entries.empty()) return 0;
  try {
    spill_->keep(target, entries);
    return entries.size();
  } catch (...) {
    return 0;
  }
}

void ActivityLogService::recordBestEffort(const ActivityLogEntity& entity) noexcept {
  try {
    ActivityLogEntity entry = entity;
    if (entry.token.empty()) entry.token = newReceiptToken();
    entry.stored = false;
    if (entry.target.empty() && target_) entry.target = target_().target;
    const std::string target = entry.target;
    {
      std::lock_guard lock(mu_);
      if (closed_) {
        // Recorded on the way out (a write that committed as the editor closed): kept for the next run.
        if (keep(target, {entry}) == 0) {
          LoggerUtil::instance().e(std::string("写入活动日志失败: 1 条活动在退出时仍未写入"));
        } else {
          LoggerUtil::instance().w(std::string("1 条活动在退出时仍未写入，已保存，下次连接同一数据库时写入"));
        }
        return;
      }
      if (stopping_) return;
      // What an earlier run left for this database goes first, under its own tokens.
      if (spill_ && !target.empty() && restored_.insert(target).second) {
        for (auto& earlier : spill_->take(target)) {
          earlier.stored = false;
          earlier.target = target;
          queue_.push_back({earlier, target, true});
          tell(std::move(earlier), Outcome::later);
        }
      }
      queue_.push_back({entry, target});
      // A write just reached the server: an entry that failed before goes now,
      // and one whose try is on its way goes again at once if that try fails.
      ++recorded_;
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
  std::vector<ActivityLogEntity> out;
  for (const auto& q : queue_) out.push_back(q.entity);
  return out;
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
    const std::uint64_t recordedBefore = recorded_;
    // Asked outside the lock: the connection's own lock is taken there.
    writing_ = true;
    lock.unlock();
    Connected connected;
    try {
      connected = target_ ? target_() : Connected(std::string(), ActivityLogService::connected().quib);
    } catch (...) {
      // No look, no connection: the try fails and the entry waits.
    }
    lock.lock();
    const auto next = nextToStore(connected.target);
    Outcome outcome = Outcome::later;
    ActivityLogEntity head;
    if (next) {
      head = queue_[*next].entity;
      const bool kept = queue_[*next].kept;
      lock.unlock();
      // Through the connection whose database was checked: after a reconnect
      // meanwhile it fails (closed) and is tried again, never sent elsewhere.
      outcome = tryStore(head, connected.quib, kept);
      lock.lock();
      if (outcome == Outcome::later) queue_[*next].kept = true;
    }
    writing_ = false;
    if (outcome == Outcome::later && recorded_ != recordedBefore) {
      retryAt_ = {};
    } else if (outcome == Outcome::later) {
      retryAt_ = std::chrono::steady_clock::now() + wait_;
      wait_ = std::min(wait_ * 2, retry_.longest);
    } else {
      // Only the writer removes entries, and new ones go to the back: the index still holds.
      queue_.erase(queue_.begin() + std::ptrdiff_t(*next));
      wait_ = retry_.first;
      lock.unlock();
      tell(head, outcome);
      lock.lock();
    }
    drained_.notify_all();
  }
  drained_.notify_all();
}

std::optional<std::size_t> ActivityLogService::nextToStore(const std::string& connected) const {
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const std::string& target = queue_[i].target;
    // Without a Target (or an entry of no known database) there is one log: the connected one.
    if (!target_ || target.empty() || target == connected) return i;
  }
  return std::nullopt;
}

namespace {

// "creature_template 更新 食腐者（编号 3）": which entry a log line is about.
std::string entryText(const ActivityLogEntity& entity) {
  return entity.module + " " + activityFeedText(entity).toStdString();
}

}  // namespace

ActivityLogService::Outcome ActivityLogService::tryStore(const ActivityLogEntity& entity,
                                                        const std::optional<quib::Quib>& through, bool kept) const {
  try {
    repository_->storeActivityLog(entity, through);
    if (kept) LoggerUtil::instance().d("活动日志已写入: " + entryText(entity));
    return Outcome::stored;
  } catch (...) {
    const auto failure = std::current_exception();
    try {
      // The server answered and refuses these values: no later try would store them.
      if (MysqlErrorUtil::refusedValue(failure)) {
        LoggerUtil::instance().e("写入活动日志失败: " + entryText(entity) + ": " + describeError(failure), failure);
        return Outcome::refused;
      }
      // Nothing is lost: it stays first in line for its database.
      LoggerUtil::instance().w("活动日志暂未写入，已保留待重试: " + entryText(entity) + ": " + describeError(failure));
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
