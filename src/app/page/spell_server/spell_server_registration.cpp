// The services and route pages of the spell server tables.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerSpellServerServices(ServiceLocator&, di::Group) {}

void registerSpellServerRoutes(RoutePageBuilders&) {}

}  // namespace zelk
