// The services of the spell server tables: their repositories and the view
// models of the six tabs of the spell detail page. The tabs have no routes of
// their own; the spell detail page builds them.
#include "di/subsystem_registration.hpp"
#include "repository/spell_server/spell_area_repository.hpp"
#include "repository/spell_server/spell_bonus_data_repository.hpp"
#include "repository/spell_server/spell_custom_attr_repository.hpp"
#include "repository/spell_server/spell_group_repository.hpp"
#include "repository/spell_server/spell_linked_spell_repository.hpp"
#include "repository/spell_server/spell_rank_repository.hpp"
#include "view_model/spell_server/spell_area_linked_list_view_model.hpp"
#include "view_model/spell_server/spell_bonus_data_linked_detail_view_model.hpp"
#include "view_model/spell_server/spell_custom_attr_linked_detail_view_model.hpp"
#include "view_model/spell_server/spell_group_linked_list_view_model.hpp"
#include "view_model/spell_server/spell_linked_spell_linked_list_view_model.hpp"
#include "view_model/spell_server/spell_rank_linked_list_view_model.hpp"

namespace zelk {

void registerSpellServerServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<SpellRankRepository>,      lazy<SpellGroupRepository>,      lazy<SpellLinkedSpellRepository>,
      lazy<SpellAreaRepository>,      lazy<SpellBonusDataRepository>,  lazy<SpellCustomAttrRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<SpellRankLinkedListViewModel>,         factory<SpellGroupLinkedListViewModel>,
      factory<SpellLinkedSpellLinkedListViewModel>,  factory<SpellAreaLinkedListViewModel>,
      factory<SpellBonusDataLinkedDetailViewModel>,  factory<SpellCustomAttrLinkedDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerSpellServerRoutes(RoutePageBuilders&) {}

}  // namespace zelk
