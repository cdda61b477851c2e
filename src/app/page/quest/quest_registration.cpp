// The services and route pages of the quest editor.
#include "di/subsystem_registration.hpp"

namespace zelk {

void registerQuestServices(ServiceLocator&, di::Group) {}

void registerQuestRoutes(RoutePageBuilders&) {}

}  // namespace zelk
