// The services and route pages of the DBC editors, stats and quest categories.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerDbcStatServices(ServiceLocator&, di::Group) {}

void registerDbcStatRoutes(RoutePageBuilders&) {}

}  // namespace zelk
