// The services and route pages of the creature editor.
#include "di/subsystem_registration.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "page/creature/creature_template_list_page.hpp"
#include "repository/creature/creature_equip_template_repository.hpp"
#include "repository/creature/creature_on_kill_reputation_repository.hpp"
#include "repository/creature/creature_quest_item_repository.hpp"
#include "repository/creature/creature_template_addon_repository.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"
#include "repository/creature/creature_template_resistance_repository.hpp"
#include "repository/creature/creature_template_spell_repository.hpp"
#include "repository/creature/npc_trainer_repository.hpp"
#include "repository/creature/npc_vendor_repository.hpp"
#include "use_case/creature/resolve_npc_trainer_parent_use_case.hpp"
#include "view_model/creature/creature_equip_template_linked_list_view_model.hpp"
#include "view_model/creature/creature_on_kill_reputation_linked_detail_view_model.hpp"
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"
#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"
#include "view_model/creature/creature_template_resistance_linked_list_view_model.hpp"
#include "view_model/creature/creature_template_spell_linked_list_view_model.hpp"
#include "view_model/creature/npc_trainer_linked_list_view_model.hpp"
#include "view_model/creature/npc_vendor_linked_list_view_model.hpp"

namespace zelk {

// Registers the entries of one group per call, so it has to be called once for each of the three
// groups handled below. A call with another group registers nothing. The tables are static, so
// their entries stay valid after the function returns.
void registerCreatureServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<CreatureTemplateRepository>,
      lazy<CreatureTemplateLocaleRepository>,
      lazy<CreatureTemplateResistanceRepository>,
      lazy<CreatureTemplateSpellRepository>,
      lazy<NpcTrainerRepository>,
      lazy<NpcVendorRepository>,
      lazy<CreatureDefaultTrainerRepository>,
      lazy<CreatureTemplateAddonRepository>,
      lazy<CreatureOnKillReputationRepository>,
      lazy<CreatureEquipTemplateRepository>,
      lazy<CreatureQuestItemRepository>,
  };
  // The use case is declared together with the repository it depends on, so
  // CreatureDefaultTrainerRepository must keep its entry in the repository table above.
  static constexpr Registration kUseCases[] = {
      factoryWith<ResolveNpcTrainerParentUseCase, CreatureDefaultTrainerRepository>,
  };
  // Covers the list page, the detail page and the linked views. These use factory where the
  // repositories use lazy; a new linked view model needs an entry here, and its repository one in
  // the first table.
  static constexpr Registration kViewModels[] = {
      factory<CreatureTemplateListViewModel>,
      factory<CreatureTemplateDetailViewModel>,
      factory<CreatureTemplateResistanceLinkedListViewModel>,
      factory<CreatureTemplateSpellLinkedListViewModel>,
      factory<NpcTrainerLinkedListViewModel>,
      factory<NpcVendorLinkedListViewModel>,
      factory<CreatureTemplateAddonLinkedDetailViewModel>,
      factory<CreatureOnKillReputationLinkedDetailViewModel>,
      factory<CreatureEquipTemplateLinkedListViewModel>,
      factory<CreatureQuestItemLinkedListViewModel>,
  };
  // The three tests compare the same value with different groups, so at most one table is
  // registered per call.
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::UseCases) registerEntries(locator, kUseCases);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

// Assigns each builder under its route name, so calling this again replaces the builders instead
// of adding more. The lambdas capture nothing and can be run long after this function returns; no
// page is made until then.
void registerCreatureRoutes(RoutePageBuilders& builders) {
  builders[RouteName::CreatureTemplateDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    // The key is read from the route when the page is built, so each visit opens the creature
    // named by its own route. The parent, if given, owns the page.
    return new CreatureTemplateDetailPage(CreatureTemplateDetailRouteArgs::fromRoute(route).creatureTemplateKey,
                                          parent);
  };
  // The list needs nothing from its route, so that argument is left unnamed.
  builders[RouteName::CreatureTemplateListRoute] = [](const Route&, QWidget* parent) {
    return new CreatureTemplateListPage(parent);
  };
}

}  // namespace zelk
