// Stores activity-log entries without ever failing its caller.
#pragma once

#include <memory>

#include "entity/core/activity_log_entity.hpp"

namespace zelk {

class ActivityLogRepository;

class ActivityLogService {
 public:
  explicit ActivityLogService(std::shared_ptr<ActivityLogRepository> repository);
  // Returns at once; the write runs in the background and a failure is only logged.
  void recordBestEffort(const ActivityLogEntity& entity);

 private:
  std::shared_ptr<ActivityLogRepository> repository_;
};

}  // namespace zelk
