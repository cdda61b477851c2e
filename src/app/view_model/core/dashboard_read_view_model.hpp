// The dashboard's data: versions, counters and the activity feed. One per
// dashboard page. A refresh reads five things at once in the background; a
// refresh overtaken by a newer one or by dispose drops its results. The
// activity log writer's events keep the feed and the usage counter current
// without a query: an entry shows once the writer took it, marked as not yet
// stored until it is (the usage counter counts it then); one given up leaves.
// UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <memory>
#include <optional>
#include <vector>

#include "entity/core/activity_log_entity.hpp"

namespace zelk {

class VersionRepository;
class ActivityLogRepository;
class FeatureRepository;
class EventBus;
class ActivityLogService;
struct ActivityEntryEvent;

class DashboardReadViewModel : public QObject {
 public:
  DashboardReadViewModel();
  DashboardReadViewModel(std::shared_ptr<VersionRepository> versions, std::shared_ptr<ActivityLogRepository> logs,
                         std::shared_ptr<FeatureRepository> features, std::shared_ptr<EventBus> bus,
                         std::shared_ptr<ActivityLogService> writer = nullptr);
  ~DashboardReadViewModel() override;

  QProperty<QString> coreVersion;
  QProperty<QString> coreRevision;
  QProperty<QString> dbVersion;
  QProperty<QString> appVersion;
  QProperty<std::vector<ActivityLogEntity>> activities;
  QProperty<std::int64_t> moduleCount{0};
  QProperty<std::int64_t> usageCount{0};
  QProperty<bool> loading{false};
  QProperty<std::optional<QString>> error;

  static constexpr std::size_t kFeedSize = 20;

  QFuture<void> initSignals();
  void onActivityEntry(const ActivityEntryEvent& event);
  void dispose();

 private:
  QFuture<void> refresh();
  // The feed after a read of the newest rows: the entries the writer told of
  // since that the read did not see, newest first, then the rows.
  std::vector<ActivityLogEntity> feedOver(std::vector<ActivityLogEntity> rows) const;

  std::shared_ptr<VersionRepository> versions_;
  std::shared_ptr<ActivityLogRepository> logs_;
  std::shared_ptr<FeatureRepository> features_;
  std::shared_ptr<EventBus> bus_;
  std::shared_ptr<ActivityLogService> writer_;
  QMetaObject::Connection subscription_;
  // The entries the writer told of, newest first, as last told.
  std::vector<ActivityLogEntity> told_;
  int requestCounter_ = 0;
};

// The feed's relative time of an entry, e.g. "5 分钟前".
QString timeAgo(const QDateTime& createdAt, const QDateTime& now);

}  // namespace zelk
