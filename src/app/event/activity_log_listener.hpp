// Hands every EntityWrittenEvent to the activity log's writer, which keeps it
// until it is stored. The service is fetched through the provider at each
// event, so it is created only when the first event arrives. Lives on the UI
// thread for the whole process.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "event/event_bus.hpp"

namespace zelk {

class ActivityLogService;

class ActivityLogListener : public QObject {
 public:
  ActivityLogListener(std::shared_ptr<EventBus> bus, std::function<ActivityLogService&()> serviceProvider);
  // Subscribes once; a second call does nothing.
  void start();

 private:
  std::shared_ptr<EventBus> bus_;
  std::function<ActivityLogService&()> serviceProvider_;
  QMetaObject::Connection subscription_;
};

}  // namespace zelk
