// The services and route pages of the creature editor.
#include "di/subsystem_registration.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"

namespace zelk {

void registerCreatureServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<CreatureTemplateRepository>,
      lazy<CreatureTemplateLocaleRepository>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerCreatureRoutes(RoutePageBuilders&) {}

}  // namespace zelk
