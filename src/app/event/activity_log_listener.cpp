/*
 * Bridges the bus and the activity log: start() makes one queued subscription, whose handler
 * passes the event's entity to the service.
 */
#include "event/activity_log_listener.hpp"

#include "event/activity_log_service.hpp"

namespace zelk {

ActivityLogListener::ActivityLogListener(std::shared_ptr<EventBus> bus,
                                         std::function<ActivityLogService&()> serviceProvider)
    : bus_(std::move(bus)), serviceProvider_(std::move(serviceProvider)) {}

void ActivityLogListener::start() {
  if (subscription_) return;
  // As context object, this ends the connection when destroyed.
  subscription_ = bus_->on<EntityWrittenEvent>(this, [this](const EntityWrittenEvent& event) {
    serviceProvider_().recordBestEffort(event.entity);
  });
}

}  // namespace zelk
