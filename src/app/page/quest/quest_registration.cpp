// The services and route pages of the quest editor.
#include "di/subsystem_registration.hpp"
#include "repository/quest/quest_template_repository.hpp"

namespace zelk {

void registerQuestServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {lazy<QuestTemplateRepository>};
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerQuestRoutes(RoutePageBuilders&) {}

}  // namespace zelk
