/*
 * Feeds the dashboard from two sources: a refresh that reads version, activities and counts in the
 * background, and activity events that arrive in between. The events are merged into the shown
 * list at once and also remembered in told_, because a refresh may have read its rows before an
 * entry was stored. When a refresh completes, feedOver lays the writer's waiting entries and the
 * remembered ones over the database rows, matching them by token. Overlapping refreshes are told
 * apart by requestCounter_, and the latest one alone updates the properties.
 */
#include "view_model/core/dashboard_read_view_model.hpp"

#include <QPromise>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "di/service_locator.hpp"
#include "entity/core/version_entity.hpp"
#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "infrastructure/app_info/app_info.hpp"
#include "view_model/core/core_errors.hpp"

namespace zelk {
namespace {

// Several reads of one refresh failed; its text lists each failure's user text.
class CombinedReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The results of one refresh, gathered in the background and handed to the UI thread as a whole,
// so the properties do not mix values of two refreshes.
struct DashboardData {
  VersionEntity version;
  AppInfo app;
  std::vector<ActivityLogEntity> activities;
  std::int64_t moduleCount = 0;
  std::int64_t usageCount = 0;
};

// Gives null when no writer is registered; feedOver then works without waiting entries.
std::shared_ptr<ActivityLogService> registeredWriter() {
  auto& locator = ServiceLocator::instance();
  return locator.isRegistered<ActivityLogService>() ? locator.getShared<ActivityLogService>() : nullptr;
}

// The entry of `token` in `entries`, or end.
std::vector<ActivityLogEntity>::iterator findToken(std::vector<ActivityLogEntity>& entries, const std::string& token) {
  // An entry without a token cannot be recognised again, so it matches nothing, not even another
  // one without a token.
  if (token.empty()) return entries.end();
  return std::find_if(entries.begin(), entries.end(), [&](const ActivityLogEntity& e) { return e.token == token; });
}

// `entry` as the newest of `entries` (the one of its token replaced, a stored
// one never made waiting again), or out of them when given up; at most `size` kept.
bool place(std::vector<ActivityLogEntity>& entries, const ActivityLogEntity& entry, ActivityEntryEvent::State state,
           std::size_t size) {
  // The return value tells whether the list changed. A known entry is replaced where it stands and
  // keeps its position; a new one goes to the front.
  const auto at = findToken(entries, entry.token);
  if (at != entries.end()) {
    if (state == ActivityEntryEvent::State::refused) {
      entries.erase(at);
      return true;
    }
    // A waiting report that arrives after the stored one is out of date and is ignored.
    if (at->stored && !entry.stored) return false;
    *at = entry;
    return true;
  }
  if (state == ActivityEntryEvent::State::refused) return false;
  entries.insert(entries.begin(), entry);
  // New entries go in at the front, so the cut takes the oldest from the end.
  if (entries.size() > size) entries.resize(size);
  return true;
}

}  // namespace

DashboardReadViewModel::DashboardReadViewModel()
    : DashboardReadViewModel(ServiceLocator::instance().getShared<VersionRepository>(),
                             ServiceLocator::instance().getShared<ActivityLogRepository>(),
                             ServiceLocator::instance().getShared<FeatureRepository>(),
                             ServiceLocator::instance().getShared<EventBus>(), registeredWriter()) {}

DashboardReadViewModel::DashboardReadViewModel(std::shared_ptr<VersionRepository> versions,
                                               std::shared_ptr<ActivityLogRepository> logs,
                                               std::shared_ptr<FeatureRepository> features,
                                               std::shared_ptr<EventBus> bus,
                                               std::shared_ptr<ActivityLogService> writer)
    : versions_(std::move(versions)),
      logs_(std::move(logs)),
      features_(std::move(features)),
      bus_(std::move(bus)),
      writer_(std::move(writer)) {}

DashboardReadViewModel::~DashboardReadViewModel() { dispose(); }

QFuture<void> DashboardReadViewModel::initSignals() {
  // Subscribes once, and further calls just refresh. The subscription comes before the refresh, so
  // that entries reported during the reads are not missed.
  if (!subscription_) {
    subscription_ = bus_->on<ActivityEntryEvent>(this, [this](const ActivityEntryEvent& event) {
      onActivityEntry(event);
    });
  }
  return refresh();
}

QFuture<void> DashboardReadViewModel::refresh() {
  const int id = ++requestCounter_;
  loading = true;
  error = std::nullopt;
  // The tasks work on their own references to the repositories and not through this object, which
  // may be gone before they finish.
  auto versions = versions_;
  auto logs = logs_;
  auto features = features_;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto result = promise->future();

  runInBackground([versions, logs, features] {
    // The four reads run side by side; waiting runs a read here if no pool thread took it yet.
    auto version = runInBackground([versions] { return versions->getVersion(); });
    auto rows = runInBackground([logs] { return logs->getActivityLogs(); });
    auto modules = runInBackground([features] { return features->countFeatures(); });
    auto usage = runInBackground([logs] { return logs->countActivityLogs(); });
    DashboardData data;
    data.app = currentAppInfo();
    std::vector<std::exception_ptr> failures;
    // Keeps a failure instead of letting it through, so all four reads are waited for and one
    // message can name every failure.
    const auto take = [&failures](auto& future, auto& target) {
      try {
        target = future.result();
      } catch (...) {
        failures.push_back(std::current_exception());
      }
    };
    take(version, data.version);
    take(rows, data.activities);
    take(modules, data.moduleCount);
    take(usage, data.usageCount);
    // A single failure goes on unchanged and keeps its type. Two become one error whose text is "2
    // 项数据读取失败:" followed by a line for each.
    if (failures.size() == 1) std::rethrow_exception(failures.front());
    if (failures.size() > 1) {
      QString text = QStringLiteral("%1 项数据读取失败:").arg(failures.size());
      for (const auto& failure : failures) text += QStringLiteral("\n") + userErrorText(failure);
      throw CombinedReadError(text.toStdString());
    }
    return data;
  }).then(QCoreApplication::instance(), guardedBy(this, [this, id, promise](QFuture<DashboardData> done) {
            const bool current = id == requestCounter_;
            try {
              // Rethrows the failure of the background work before any property is assigned, so
              // the dashboard keeps its former values next to the error.
              DashboardData data = done.result();
              if (current) {
                coreVersion = QString::fromStdString(data.version.coreVersion);
                coreRevision = QString::fromStdString(data.version.coreRevision);
                dbVersion = QString::fromStdString(data.version.dbVersion);
                appVersion = data.app.text();
                activities = feedOver(std::move(data.activities));
                moduleCount = data.moduleCount;
                usageCount = data.usageCount;
              }
            } catch (...) {
              const auto failure = std::current_exception();
              if (current) error = userErrorText(failure);
              // An overtaken refresh still passes its failure to its caller, though it leaves the
              // error property alone.
              promise->setException(failure);
            }
            // An overtaken refresh must not end the loading state while the newer one is still
            // reading.
            if (current) loading = false;
            promise->finish();
          }));
  return result;
}

void DashboardReadViewModel::onActivityEntry(const ActivityEntryEvent& event) {
  ActivityLogEntity entry = event.entity;
  entry.stored = event.state == ActivityEntryEvent::State::stored;
  // Remembered even if the shown list turns out not to change, since a later refresh rebuilds the
  // feed from told_.
  place(told_, entry, event.state, kFeedSize);
  std::vector<ActivityLogEntity> next = activities.value();
  const auto before = findToken(next, entry.token);
  // Must be worked out before place, which overwrites the old entry and can invalidate the
  // iterator.
  const bool counted = before != next.end() && before->stored;
  if (!place(next, entry, event.state, kFeedSize)) return;
  activities = std::move(next);
  // Counts an entry when it first becomes stored. From 41, a waiting entry leaves 41, its stored
  // report makes 42, and a repeated stored report stays at 42.
  if (entry.stored && !counted) usageCount = usageCount.value() + 1;
}

// Puts entries the rows do not contain yet in front of them: first those waiting in the writer,
// then those in told_. Tokens of the rows are collected first, so a database row wins over any
// copy of the same entry.
std::vector<ActivityLogEntity> DashboardReadViewModel::feedOver(std::vector<ActivityLogEntity> rows) const {
  std::set<std::string> seen;
  for (const auto& row : rows) {
    if (!row.token.empty()) seen.insert(row.token);
  }
  std::vector<ActivityLogEntity> feed;
  const auto add = [&](const ActivityLogEntity& entry) {
    // Entries without a token are left out because they could not be matched with their row and
    // might show twice. The insert also drops an entry that is both waiting and told.
    if (entry.token.empty() || !seen.insert(entry.token).second) return;
    feed.push_back(entry);
  };
  if (writer_) {
    const auto waiting = writer_->pending();
    // Walked backwards, so the entry last in the writer's list comes first in the feed.
    std::for_each(waiting.rbegin(), waiting.rend(), add);
  }
  for (const auto& entry : told_) add(entry);
  for (auto& row : rows) feed.push_back(std::move(row));
  // Cuts from the end: if the rows already fill kFeedSize, two added entries push out the last two
  // rows.
  if (feed.size() > kFeedSize) feed.resize(kFeedSize);
  return feed;
}

void DashboardReadViewModel::dispose() {
  // Outdates a refresh still under way, so its continuation leaves the properties alone. A second
  // call finds no subscription left to disconnect.
  ++requestCounter_;
  if (subscription_) {
    QObject::disconnect(subscription_);
    subscription_ = {};
  }
}

// Divisions round down, so 3599 seconds give "59 分钟前" and 7200 give "2 小时前". A time later than now
// has negative seconds and reads "刚刚", as does an invalid date, for which secsTo returns 0. From
// 30 days on the month and day are shown without a year, such as "3-7".
QString timeAgo(const QDateTime& createdAt, const QDateTime& now) {
  const qint64 seconds = createdAt.secsTo(now);
  const qint64 minutes = seconds / 60;
  if (seconds < 60) return QStringLiteral("刚刚");
  if (minutes < 60) return QStringLiteral("%1 分钟前").arg(minutes);
  const qint64 hours = seconds / 3600;
  if (hours < 24) return QStringLiteral("%1 小时前").arg(hours);
  const qint64 days = seconds / 86400;
  if (days < 30) return QStringLiteral("%1 天前").arg(days);
  return QStringLiteral("%1-%2").arg(createdAt.date().month()).arg(createdAt.date().day());
}

}  // namespace zelk
