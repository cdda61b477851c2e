// zelk.activity_log: inserts of write events and the dashboard's reads.
// Synchronous; callers run it off the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "entity/core/activity_log_entity.hpp"

#include "quib/query_builder/quib.hpp"
#include "repository/repository_mixin.hpp"

namespace zelk {

class ActivityLogRepository : public RepositoryMixin {
 public:
  virtual ~ActivityLogRepository() = default;
  // One autocommitted INSERT. An entry with a token that is stored already
  // (an earlier try of it landed though its answer was lost) is not stored
  // again: the unique token refuses it, and that refusal counts as stored.
  // created_at is the entry's own time on the server's clock (this clock's
  // time plus how far the server's runs ahead, measured once per connection),
  // so an entry keeps it however late its statement reaches the server.
  // `through`: the connection to write to (the one
  // whose database the caller checked); none: not connected, and it fails
  // (DatabaseNotConnectedException) without writing, so the entry waits.
  virtual void storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>& through);
  virtual std::int64_t countActivityLogs();
  // Newest first, at most 20.
  virtual std::vector<ActivityLogEntity> getActivityLogs();

 private:
  // A round trip longer than this gives an offset that is used once, not kept.
  static constexpr std::int64_t kClockProbeSlowMs = 1000;
  struct Clock {
    std::weak_ptr<quib::DatabaseDriver> driver;
    std::int64_t aheadMs = 0;
  };
  // How many milliseconds the server's clock is ahead of this one's.
  std::int64_t serverClockAhead(const quib::Quib& log);

  std::mutex clockMu_;
  std::optional<Clock> clock_;
};

}  // namespace zelk
