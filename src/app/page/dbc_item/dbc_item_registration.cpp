// The services and route pages of the DBC editors, items and enchantments.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerDbcItemServices(ServiceLocator&, di::Group) {}

void registerDbcItemRoutes(RoutePageBuilders&) {}

}  // namespace zelk
