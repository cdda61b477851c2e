// The services and route pages of the loot template editors.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerLootServices(ServiceLocator&, di::Group) {}

void registerLootRoutes(RoutePageBuilders&) {}

}  // namespace zelk
