// The services and route pages of the DBC editors, achievements, talents, areas and emotes.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerDbcAchievementServices(ServiceLocator&, di::Group) {}

void registerDbcAchievementRoutes(RoutePageBuilders&) {}

}  // namespace zelk
