// zelk.activity_log: inserts of write events and the dashboard's reads.
// Synchronous; callers run it off the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "entity/core/activity_log_entity.hpp"

#include "repository/repository_mixin.hpp"

namespace zelk {

class ActivityLogRepository : public RepositoryMixin {
 public:
  virtual ~ActivityLogRepository() = default;
  // One autocommitted INSERT. An entry with a token that is stored already
  // (an earlier try of it landed though its answer was lost) is not stored
  // again: the unique token refuses it, and that refusal counts as stored.
  // created_at is the entry's own time, sent as its age so the server's clock
  // and time zone apply. `through`: the connection to write to (the one
  // whose database the caller checked); none: not connected, and it fails
  // (DatabaseNotConnectedException) without writing, so the entry waits.
  virtual void storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>& through);
  virtual std::int64_t countActivityLogs();
  // Newest first, at most 20.
  virtual std::vector<ActivityLogEntity> getActivityLogs();
};

}  // namespace zelk
