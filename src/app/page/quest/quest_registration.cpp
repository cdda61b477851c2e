// The services and route pages of the quest editor.
#include "di/subsystem_registration.hpp"
#include "page/quest/quest_template_detail_page.hpp"
#include "page/quest/quest_template_list_page.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "repository/quest/quest_relation_repository.hpp"
#include "repository/quest/quest_satellite_repository.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"

namespace zelk {

// Like the other registration functions, this is called once per group: the group picks the table,
// and a group that matches neither test registers nothing.
void registerQuestServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // The quest template, the reward and the request rows each have a second repository for their
  // translations. The addon row has none, since its form holds no translated text.
  static constexpr Registration kRepositories[] = {
      lazy<QuestTemplateRepository>,        lazy<QuestTemplateLocaleRepository>,
      lazy<QuestOfferRewardLocaleRepository>, lazy<QuestRequestItemsLocaleRepository>,
      lazy<QuestTemplateAddonRepository>,   lazy<QuestOfferRewardRepository>,
      lazy<QuestRequestItemsRepository>,    lazy<CreatureQuestStarterRepository>,
      lazy<CreatureQuestEnderRepository>,   lazy<GameObjectQuestStarterRepository>,
      lazy<GameObjectQuestEnderRepository>,
  };
  // The addon, reward and request tabs use linked detail view models, each editing a single row,
  // while the four starter and ender tabs use linked list view models, as a quest can have several
  // of each.
  static constexpr Registration kViewModels[] = {
      factory<QuestTemplateListViewModel>,
      factory<QuestTemplateDetailViewModel>,
      factory<QuestTemplateAddonLinkedDetailViewModel>,
      factory<QuestOfferRewardLinkedDetailViewModel>,
      factory<QuestRequestItemsLinkedDetailViewModel>,
      factory<CreatureQuestStarterLinkedListViewModel>,
      factory<CreatureQuestEnderLinkedListViewModel>,
      factory<GameObjectQuestStarterLinkedListViewModel>,
      factory<GameObjectQuestEnderLinkedListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerQuestRoutes(RoutePageBuilders& builders) {
  // The key stays optional on its way to the page: a route without arguments yields no key and so
  // opens a new quest.
  builders[RouteName::QuestTemplateDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new QuestTemplateDetailPage(QuestTemplateDetailRouteArgs::fromRoute(route).questTemplateKey, parent);
  };
  // The list needs nothing from the route, so that parameter is left unnamed. The new page is
  // handed to the given parent.
  builders[RouteName::QuestTemplateListRoute] = [](const Route&, QWidget* parent) {
    return new QuestTemplateListPage(parent);
  };
}

}  // namespace zelk
