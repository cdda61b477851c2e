// The services and route pages of the texts and dialogue.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerTextServices(ServiceLocator&, di::Group) {}

void registerTextRoutes(RoutePageBuilders&) {}

}  // namespace zelk
