// The services and route pages of the DBC editors of items and enchantments.
#include "di/subsystem_registration.hpp"
#include "page/dbc_item/currency_type_pages.hpp"
#include "page/dbc_item/gem_property_pages.hpp"
#include "page/dbc_item/glyph_property_pages.hpp"
#include "page/dbc_item/item_extended_cost_pages.hpp"
#include "page/dbc_item/item_set_pages.hpp"
#include "page/dbc_item/spell_item_enchantment_pages.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"

namespace zelk {

void registerDbcItemServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<GemPropertyRepository>,        lazy<ItemSetRepository>,
      lazy<ItemExtendedCostRepository>,   lazy<SpellItemEnchantmentRepository>,
      lazy<SpellItemEnchantmentConditionRepository>,
      lazy<GlyphPropertyRepository>,      lazy<CurrencyTypeRepository>,
  };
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

namespace {

template <class ListPage, class DetailPage>
void routes(RoutePageBuilders& builders, RouteName list, RouteName detail) {
  builders[list] = [](const Route&) -> QWidget* { return new ListPage(); };
  builders[detail] = [](const Route& route) -> QWidget* {
    return new DetailPage(DbcDetailRouteArgs::fromRoute(route).recordKey);
  };
}

}  // namespace

void registerDbcItemRoutes(RoutePageBuilders& builders) {
  routes<GemPropertyListPage, GemPropertyDetailPage>(builders, RouteName::GemPropertyListRoute,
                                                     RouteName::GemPropertyDetailRoute);
  routes<GlyphPropertyListPage, GlyphPropertyDetailPage>(builders, RouteName::GlyphPropertyListRoute,
                                                         RouteName::GlyphPropertyDetailRoute);
  routes<ItemSetListPage, ItemSetDetailPage>(builders, RouteName::ItemSetListRoute, RouteName::ItemSetDetailRoute);
  routes<CurrencyTypeListPage, CurrencyTypeDetailPage>(builders, RouteName::CurrencyTypeListRoute,
                                                       RouteName::CurrencyTypeDetailRoute);
  routes<ItemExtendedCostListPage, ItemExtendedCostDetailPage>(builders, RouteName::ItemExtendedCostListRoute,
                                                               RouteName::ItemExtendedCostDetailRoute);
  routes<SpellItemEnchantmentListPage, SpellItemEnchantmentDetailPage>(
      builders, RouteName::SpellItemEnchantmentListRoute, RouteName::SpellItemEnchantmentDetailRoute);
}

}  // namespace zelk
