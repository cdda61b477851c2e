#include "event/activity_log_service.hpp"

#include "repository/core/activity_log_repository.hpp"

namespace zelk {

ActivityLogService::ActivityLogService(std::shared_ptr<ActivityLogRepository> repository)
    : repository_(std::move(repository)) {}

void ActivityLogService::recordBestEffort(const ActivityLogEntity& entity) {
  try {
    repository_->storeActivityLogBestEffort(entity);
  } catch (...) {
  }
}

}  // namespace zelk
