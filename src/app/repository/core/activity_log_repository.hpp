// zelk.activity_log: inserts of write events and the dashboard's reads.
// Synchronous; callers run it off the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entity/core/activity_log_entity.hpp"

#include "repository/repository_mixin.hpp"

namespace zelk {

class ActivityLogRepository : public RepositoryMixin, public std::enable_shared_from_this<ActivityLogRepository> {
 public:
  virtual ~ActivityLogRepository() = default;
  virtual void storeActivityLog(const ActivityLogEntity& entity);
  // Starts the write in the background and returns at once.
  void storeActivityLogBestEffort(const ActivityLogEntity& entity);
  virtual std::int64_t countActivityLogs();
  // Newest first, at most 20.
  virtual std::vector<ActivityLogEntity> getActivityLogs();

 private:
  void storeActivityLogSafe(const ActivityLogEntity& entity);
};

}  // namespace zelk
