// How the text use cases record their activity entry after their transaction committed: through
// ActivityLogService.recordBestEffort (never failing the caller), or any sink a test hands in.
#pragma once

#include <QDateTime>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "entity/core/activity_log_entity.hpp"
#include "event/activity_log_service.hpp"

namespace zelk {

using ActivityRecord = std::function<void(const ActivityLogEntity&)>;

inline ActivityRecord recordThrough(std::shared_ptr<ActivityLogService> service) {
  return [service = std::move(service)](const ActivityLogEntity& entry) { service->recordBestEffort(entry); };
}

inline ActivityLogEntity activityEntry(std::string module, ActivityActionType action, std::string name) {
  return {.module = std::move(module),
          .actionType = action,
          .entityName = std::move(name),
          .createdAt = QDateTime::currentDateTime()};
}

}  // namespace zelk
