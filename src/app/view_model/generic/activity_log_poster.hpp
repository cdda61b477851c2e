// The activity-log step of every editor's write: posts one EntityWrittenEvent
// (module, action, entity name, now) on the bus. Best effort by design: the
// write it records has already happened, so a failure here (reading the row
// for its name, or posting) is logged and never turns that write into a failure.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "entity/core/activity_log_entity.hpp"

namespace zelk {

class EventBus;

class ActivityLogPoster {
 public:
  ActivityLogPoster(std::shared_ptr<EventBus> bus, std::string module);

  const std::string& module() const { return module_; }
  // Never throws; a failure is logged.
  void post(ActivityActionType action, const std::string& entityName) const noexcept;

 private:
  std::shared_ptr<EventBus> bus_;
  std::string module_;
};

// The entity name that `read` gives, or `fallback` when it fails (logged).
// Runs on the caller's thread: a worker, beside the write.
std::string entityNameBestEffort(const std::function<std::string()>& read, std::string fallback) noexcept;

}  // namespace zelk
