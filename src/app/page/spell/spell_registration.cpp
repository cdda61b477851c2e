// The services and route pages of the spell editor.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerSpellServices(ServiceLocator&, di::Group) {}

void registerSpellRoutes(RoutePageBuilders&) {}

}  // namespace zelk
