#include "view_model/generic/activity_log_poster.hpp"

#include <QDateTime>

#include "event/event_bus.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {

ActivityLogPoster::ActivityLogPoster(std::shared_ptr<EventBus> bus, std::string module)
    : bus_(std::move(bus)), module_(std::move(module)) {}

void ActivityLogPoster::post(ActivityActionType action, const std::string& entityName) const noexcept {
  try {
    if (!bus_) return;
    ActivityLogEntity entity{module_, action, entityName, QDateTime::currentDateTime()};
    bus_->fire(EntityWrittenEvent(std::move(entity)));
  } catch (...) {
    const auto failure = std::current_exception();
    LoggerUtil::instance().e("写入活动日志失败: " + describeError(failure), failure);
  }
}

void ActivityLogPoster::tell(const std::string& text) const noexcept {
  try {
    if (bus_) bus_->fire(WriteDecidedEvent(text));
  } catch (...) {
    const auto failure = std::current_exception();
    LoggerUtil::instance().e("发送写入结果通知失败: " + describeError(failure), failure);
  }
}

std::string entityNameBestEffort(const std::function<std::string()>& read, std::string fallback) noexcept {
  try {
    return read();
  } catch (...) {
    try {
      const auto failure = std::current_exception();
      LoggerUtil::instance().e("读取活动日志记录失败: " + describeError(failure), failure);
    } catch (...) {
    }
  }
  return fallback;
}

}  // namespace zelk
