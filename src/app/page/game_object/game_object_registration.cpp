// The services and route pages of the game object editor.
#include "di/subsystem_registration.hpp"
#include "page/game_object/game_object_template_detail_page.hpp"
#include "page/game_object/game_object_template_list_page.hpp"
#include "repository/game_object/game_object_quest_item_repository.hpp"
#include "repository/game_object/game_object_template_addon_repository.hpp"
#include "repository/game_object/game_object_template_locale_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "view_model/game_object/game_object_quest_item_linked_list_view_model.hpp"
#include "view_model/game_object/game_object_template_addon_linked_detail_view_model.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
#include "view_model/game_object/game_object_template_list_view_model.hpp"

namespace zelk {

// Registers one group per call: the repositories or the view models, whichever the caller names.
// Any other group leaves the locator untouched, so the caller has to come once for each group. The
// pages ask the locator for their view models when they are constructed, so the view model group
// has to be in place before a route is opened.
void registerGameObjectServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<GameObjectTemplateRepository>,
      lazy<GameObjectTemplateLocaleRepository>,
      lazy<GameObjectTemplateAddonRepository>,
      lazy<GameObjectQuestItemRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<GameObjectTemplateListViewModel>,
      factory<GameObjectTemplateDetailViewModel>,
      factory<GameObjectTemplateAddonLinkedDetailViewModel>,
      factory<GameObjectQuestItemLinkedListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

// Stores one page builder per route name. A builder runs when its page is wanted, not here, and
// hands the new page to the given parent.
void registerGameObjectRoutes(RoutePageBuilders& builders) {
  builders[RouteName::GameObjectTemplateDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    // The key is read through fromRoute, so a route without arguments gives an empty key and the
    // page opens on a new game object.
    return new GameObjectTemplateDetailPage(GameObjectTemplateDetailRouteArgs::fromRoute(route).gameObjectTemplateKey,
                                            parent);
  };
  builders[RouteName::GameObjectTemplateListRoute] = [](const Route&, QWidget* parent) {
    return new GameObjectTemplateListPage(parent);
  };
}

}  // namespace zelk
