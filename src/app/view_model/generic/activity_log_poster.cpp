#include "view_model/generic/activity_log_poster.hpp"

#include <QDateTime>

#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {

ActivityLogPoster::ActivityLogPoster(std::shared_ptr<EventBus> bus, std::string module)
    : bus_(std::move(bus)), module_(std::move(module)) {}

void ActivityLogPoster::post(ActivityActionType action, const std::string& entityName) const noexcept {
  post(action, entityName, std::string());
}

void ActivityLogPoster::post(ActivityActionType action, const std::string& entityName,
                             const std::string& entityKey) const noexcept {
  try {
    if (!bus_) return;
    ActivityLogEntity entity{module_, action, entityName, QDateTime::currentDateTime(), entityKey};
    // Noted here, beside the commit: the user may connect elsewhere before the entry is recorded.
    entity.target = ActivityLogService::connectionTarget();
    bus_->fire(EntityWrittenEvent(std::move(entity)));
  } catch (...) {
    const auto failure = std::current_exception();
    LoggerUtil::instance().e("写入活动日志失败: " + describeError(failure), failure);
  }
}

void ActivityLogPoster::tellLanded(std::string_view verb, const std::optional<std::string>& number,
                                   Where where) const noexcept {
  try {
    tell(true, writeLandedText(verb, number), std::move(where));
  } catch (...) {
  }
}

void ActivityLogPoster::tellNotLanded(std::string_view verb, Where where) const noexcept {
  try {
    tell(false, writeNotLandedText(verb), std::move(where));
  } catch (...) {
  }
}

void ActivityLogPoster::tellUndecided(std::string_view verb, Where where) const noexcept {
  try {
    tell(false, writeUndecidedText(verb), std::move(where));
  } catch (...) {
  }
}

void ActivityLogPoster::tell(bool landed, std::string text, Where where) const noexcept {
  try {
    if (!bus_) return;
    WriteDecidedEvent event(text, landed);
    if (where) {
      event.toldWhereMade = [where = std::move(where), landed, text] { return where(landed, text); };
    }
    bus_->fire(std::move(event));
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

std::string entityNameBeforeWrite(const std::function<std::string()>& read, std::string fallback) {
  try {
    return read();
  } catch (...) {
    const auto failure = std::current_exception();
    if (MysqlErrorUtil::isLinkFailure(failure)) throw;
    try {
      LoggerUtil::instance().e("读取活动日志记录失败: " + describeError(failure), failure);
    } catch (...) {
    }
  }
  return fallback;
}

}  // namespace zelk
