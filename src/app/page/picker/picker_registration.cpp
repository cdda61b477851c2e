// The services and route pages of the picker catalogue.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerPickerServices(ServiceLocator&, di::Group) {}

void registerPickerRoutes(RoutePageBuilders&) {}

}  // namespace zelk
