// The services and route pages of the scripting.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerScriptingServices(ServiceLocator&, di::Group) {}

void registerScriptingRoutes(RoutePageBuilders&) {}

}  // namespace zelk
