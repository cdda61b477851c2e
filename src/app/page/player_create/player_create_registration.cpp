// The services and route pages of the player creation data.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerPlayerCreateServices(ServiceLocator&, di::Group) {}

void registerPlayerCreateRoutes(RoutePageBuilders&) {}

}  // namespace zelk
