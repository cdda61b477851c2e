// The services and route pages of the DBC editors of items and enchantments.
#include "di/subsystem_registration.hpp"
#include "repository/dbc_item/gem_property_repository.hpp"
#include "repository/dbc_item/item_extended_cost_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"

namespace zelk {

void registerDbcItemServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<GemPropertyRepository>,        lazy<ItemSetRepository>,
      lazy<ItemExtendedCostRepository>,   lazy<SpellItemEnchantmentRepository>,
      lazy<SpellItemEnchantmentConditionRepository>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerDbcItemRoutes(RoutePageBuilders&) {}

}  // namespace zelk
