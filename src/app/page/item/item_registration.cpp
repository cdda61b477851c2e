// The services and route pages of the item editor.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerItemServices(ServiceLocator&, di::Group) {}

void registerItemRoutes(RoutePageBuilders&) {}

}  // namespace zelk
