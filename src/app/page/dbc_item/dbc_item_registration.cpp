// The services and route pages of the DBC editors of items and enchantments.
#include "di/subsystem_registration.hpp"
#include "page/dbc_item/currency_type_pages.hpp"
#include "page/dbc_item/gem_property_pages.hpp"
#include "page/dbc_item/glyph_property_pages.hpp"
#include "page/dbc_item/item_extended_cost_pages.hpp"
#include "page/dbc_item/item_set_pages.hpp"
#include "page/dbc_item/spell_item_enchantment_pages.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "widget/editor/dbc_routes.hpp"

namespace zelk {

// A call registers the entries of the one group it is given. A group other than Repositories and
// InteractionViewModels matches neither test below and leaves the locator as it was.
void registerDbcItemServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // Six of the seven repositories have a list and a detail view model in the next table. The
  // condition repository has neither: here it is registered as a repository alone, and
  // enchantments refer to conditions through their conditionId field.
  static constexpr Registration kRepositories[] = {
      lazy<GemPropertyRepository>,        lazy<ItemSetRepository>,
      lazy<ItemExtendedCostRepository>,   lazy<SpellItemEnchantmentRepository>,
      lazy<SpellItemEnchantmentConditionRepository>,
      lazy<GlyphPropertyRepository>,      lazy<CurrencyTypeRepository>,
  };
  // A new editor needs both its list and its detail view model here, its repository above and its
  // pair of pages in registerDbcItemRoutes.
  static constexpr Registration kViewModels[] = {
      factory<GemPropertyListViewModel>,          factory<GemPropertyDetailViewModel>,
      factory<GlyphPropertyListViewModel>,        factory<GlyphPropertyDetailViewModel>,
      factory<ItemSetListViewModel>,              factory<ItemSetDetailViewModel>,
      factory<CurrencyTypeListViewModel>,         factory<CurrencyTypeDetailViewModel>,
      factory<ItemExtendedCostListViewModel>,     factory<ItemExtendedCostDetailViewModel>,
      factory<SpellItemEnchantmentListViewModel>, factory<SpellItemEnchantmentDetailViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

// Page types and route names go in the same order, list first and detail second; swapping one pair
// would put the detail page under the list's route. The detail route must also be the one the list
// page names in openDetail, as GemPropertyListPage does with GemPropertyDetailRoute, or a row
// would lead elsewhere.
void registerDbcItemRoutes(RoutePageBuilders& builders) {
  using R = RouteName;
  registerDbcRoutes<GemPropertyListPage, GemPropertyDetailPage>(builders, R::GemPropertyListRoute,
                                                                R::GemPropertyDetailRoute);
  registerDbcRoutes<GlyphPropertyListPage, GlyphPropertyDetailPage>(builders, R::GlyphPropertyListRoute,
                                                                    R::GlyphPropertyDetailRoute);
  registerDbcRoutes<ItemSetListPage, ItemSetDetailPage>(builders, R::ItemSetListRoute, R::ItemSetDetailRoute);
  registerDbcRoutes<CurrencyTypeListPage, CurrencyTypeDetailPage>(builders, R::CurrencyTypeListRoute,
                                                                  R::CurrencyTypeDetailRoute);
  registerDbcRoutes<ItemExtendedCostListPage, ItemExtendedCostDetailPage>(builders, R::ItemExtendedCostListRoute,
                                                                          R::ItemExtendedCostDetailRoute);
  registerDbcRoutes<SpellItemEnchantmentListPage, SpellItemEnchantmentDetailPage>(
      builders, R::SpellItemEnchantmentListRoute, R::SpellItemEnchantmentDetailRoute);
}

}  // namespace zelk
