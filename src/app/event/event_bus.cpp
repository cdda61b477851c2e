/*
 * Broadcasts an event by emitting the signal that on() connects to.
 */
#include "event/event_bus.hpp"

namespace zelk {

void EventBus::fire(std::shared_ptr<const BusEvent> event) { emit posted(std::move(event)); }

}  // namespace zelk
