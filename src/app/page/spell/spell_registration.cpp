// The services and route pages of the spell editor.
#include "di/subsystem_registration.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_repository.hpp"

namespace zelk {

void registerSpellServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<SpellRepository>,
      lazy<SpellIconRepository>,
      lazy<SpellFocusObjectRepository>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerSpellRoutes(RoutePageBuilders&) {}

}  // namespace zelk
