// The services and route pages of the creature editor.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerCreatureServices(ServiceLocator&, di::Group) {}

void registerCreatureRoutes(RoutePageBuilders&) {}

}  // namespace zelk
