// The services and route pages of the client data tools.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerClientDataServices(ServiceLocator&, di::Group) {}

void registerClientDataRoutes(RoutePageBuilders&) {}

}  // namespace zelk
