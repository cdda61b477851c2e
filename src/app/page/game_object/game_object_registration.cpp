// The services and route pages of the game object editor.
#include "di/subsystem_registration.hpp"
#include "repository/game_object/game_object_template_repository.hpp"

namespace zelk {

void registerGameObjectServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {lazy<GameObjectTemplateRepository>};
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerGameObjectRoutes(RoutePageBuilders&) {}

}  // namespace zelk
