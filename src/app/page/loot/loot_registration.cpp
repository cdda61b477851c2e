// The services and route pages of the loot template editors.
#include "di/subsystem_registration.hpp"
#include "page/loot/reference_loot_template_detail_page.hpp"
#include "page/loot/reference_loot_template_list_page.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"
#include "view_model/loot/reference_loot_template_view_models.hpp"

namespace zelk {

// Registers the entries of one group per call; a group other than the two tested below adds
// nothing. The tables are constexpr, so nothing is constructed by declaring them.
void registerLootServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // Ten repositories stand against nine tab view models: reference loot has no tab here, and its
  // two view models are in the page table.
  static constexpr Registration kRepositories[] = {
      lazy<CreatureLootTemplateRepository>,    lazy<PickpocketingLootTemplateRepository>,
      lazy<SkinningLootTemplateRepository>,    lazy<GameObjectLootTemplateRepository>,
      lazy<ItemLootTemplateRepository>,        lazy<DisenchantLootTemplateRepository>,
      lazy<ProspectingLootTemplateRepository>, lazy<MillingLootTemplateRepository>,
      lazy<SpellLootTemplateRepository>,       lazy<ReferenceLootTemplateRepository>};
  // One new view model per loot tab.
  static constexpr Registration kTabViewModels[] = {
      factory<CreatureLootTemplateLinkedListViewModel>,    factory<PickpocketingLootTemplateLinkedListViewModel>,
      factory<SkinningLootTemplateLinkedListViewModel>,    factory<GameObjectLootTemplateLinkedListViewModel>,
      factory<ItemLootTemplateLinkedListViewModel>,        factory<DisenchantLootTemplateLinkedListViewModel>,
      factory<ProspectingLootTemplateLinkedListViewModel>, factory<MillingLootTemplateLinkedListViewModel>,
      factory<SpellLootTemplateLinkedListViewModel>};
  // The reference loot list and detail pages.
  static constexpr Registration kPageViewModels[] = {factory<ReferenceLootTemplateListViewModel>,
                                                     factory<ReferenceLootTemplateDetailViewModel>};
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  // A loot tab creates its view model from the service locator in its own constructor, so this
  // group has to be registered before the first tab is made.
  if (group == Group::InteractionViewModels) registerEntries(locator, kTabViewModels);
  // Shares the group with the tab view models; the separate table is only a grouping for the
  // reader.
  if (group == Group::InteractionViewModels) registerEntries(locator, kPageViewModels);
}

// Fills in the builders by route name; the pages themselves are made when a builder is called.
void registerLootRoutes(RoutePageBuilders& builders) {
  // The key of the template travels in the route: fromRoute reads the arguments back, and the page
  // receives only the key.
  builders[RouteName::ReferenceLootTemplateDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new ReferenceLootTemplateDetailPage(
        ReferenceLootTemplateDetailRouteArgs::fromRoute(route).referenceLootTemplateKey, parent);
  };
  // The list takes nothing from its route, hence the unnamed parameter.
  builders[RouteName::ReferenceLootTemplateListRoute] = [](const Route&, QWidget* parent) {
    return new ReferenceLootTemplateListPage(parent);
  };
}

}  // namespace zelk
