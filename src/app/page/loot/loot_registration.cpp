// The services and route pages of the loot template editors.
#include "di/subsystem_registration.hpp"
#include "repository/loot/loot_template_repositories.hpp"

namespace zelk {

void registerLootServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<CreatureLootTemplateRepository>,    lazy<PickpocketingLootTemplateRepository>,
      lazy<SkinningLootTemplateRepository>,    lazy<GameObjectLootTemplateRepository>,
      lazy<ItemLootTemplateRepository>,        lazy<DisenchantLootTemplateRepository>,
      lazy<ProspectingLootTemplateRepository>, lazy<MillingLootTemplateRepository>,
      lazy<SpellLootTemplateRepository>,       lazy<ReferenceLootTemplateRepository>};
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerLootRoutes(RoutePageBuilders&) {}

}  // namespace zelk
