// The services and route pages of the texts and dialogue.
#include "di/subsystem_registration.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"

namespace zelk {

void registerTextServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {lazy<GossipMenuRepository>, lazy<NpcTextRepository>,
                                                   lazy<PageTextRepository>, lazy<BroadcastTextRepository>,
                                                   lazy<PointOfInterestRepository>};
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerTextRoutes(RoutePageBuilders&) {}

}  // namespace zelk
