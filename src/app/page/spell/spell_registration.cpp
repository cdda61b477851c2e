// The services and route pages of the spell editor.
#include "di/subsystem_registration.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "page/spell/spell_list_page.hpp"
#include "repository/spell/spell_duration_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_range_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"
#include "view_model/spell/spell_list_view_model.hpp"

namespace zelk {

// Adds only the entries of the group passed in: a call for Group::Repositories leaves the view
// models out, and a group other than the two tested below registers nothing.
void registerSpellServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<SpellRepository>,         lazy<SpellIconRepository>,     lazy<SpellFocusObjectRepository>,
      lazy<SpellRangeRepository>,    lazy<SpellDurationRepository>,
  };
  // Factory entries where the repositories are lazy ones: SpellListPage takes its view model as a
  // unique_ptr, so it needs an instance it can own.
  static constexpr Registration kViewModels[] = {
      factory<SpellListViewModel>,
      factory<SpellDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerSpellRoutes(RoutePageBuilders& builders) {
  builders[RouteName::SpellListRoute] = [](const Route&, QWidget* parent) { return new SpellListPage(parent); };
  // The arguments are read from the route as the page is built, so the page gets the key of the
  // very route it was opened for.
  builders[RouteName::SpellDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new SpellDetailPage(SpellDetailRouteArgs::fromRoute(route).spellKey, parent);
  };
}

}  // namespace zelk
