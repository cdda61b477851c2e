// The services and route pages of the creature editor.
#include "di/subsystem_registration.hpp"
#include "page/creature/creature_template_list_page.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"

namespace zelk {

void registerCreatureServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<CreatureTemplateRepository>,
      lazy<CreatureTemplateLocaleRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<CreatureTemplateListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerCreatureRoutes(RoutePageBuilders& builders) {
  builders[RouteName::CreatureTemplateListRoute] = [](const Route&) { return new CreatureTemplateListPage(); };
}

}  // namespace zelk
