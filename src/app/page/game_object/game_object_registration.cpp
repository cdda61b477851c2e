// The services and route pages of the game object editor.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerGameObjectServices(ServiceLocator&, di::Group) {}

void registerGameObjectRoutes(RoutePageBuilders&) {}

}  // namespace zelk
