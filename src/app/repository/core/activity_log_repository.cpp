#include "repository/core/activity_log_repository.hpp"

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/logging/logger_util.hpp"


namespace zelk {

void ActivityLogRepository::storeActivityLog(const ActivityLogEntity& entity) {
  quib().table("zelk.activity_log").insert({entity.toJson()});
}

void ActivityLogRepository::storeActivityLogBestEffort(const ActivityLogEntity& entity) {
  // The write keeps the repository alive; one not owned by a shared_ptr must outlive it.
  std::shared_ptr<ActivityLogRepository> self = weak_from_this().lock();
  runInBackground([this, self, entity] { storeActivityLogSafe(entity); });
}

void ActivityLogRepository::storeActivityLogSafe(const ActivityLogEntity& entity) {
  try {
    storeActivityLog(entity);
  } catch (...) {
    LoggerUtil::instance().e("写入活动日志失败: " + describeError(std::current_exception()));
  }
}

std::int64_t ActivityLogRepository::countActivityLogs() { return quib().table("zelk.activity_log").count(); }

std::vector<ActivityLogEntity> ActivityLogRepository::getActivityLogs() {
  const auto rows = quib()
                        .table("zelk.activity_log")
                        .select({"id", "module", "action_type", "entity_name", "created_at"})
                        .orderBy("id", "desc")
                        .limit(20)
                        .get();
  std::vector<ActivityLogEntity> entities;
  entities.reserve(rows.size());
  for (const auto& row : rows) entities.push_back(ActivityLogEntity::fromJson(row));
  return entities;
}

}  // namespace zelk
