// The services and route pages of the item editor.
#include "di/subsystem_registration.hpp"
#include "page/item/item_template_list_page.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_locale_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "view_model/item/item_template_list_view_model.hpp"
#include "page/item/item_template_detail_page.hpp"
#include "view_model/item/item_enchantment_template_linked_list_view_model.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"

namespace zelk {

void registerItemServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<ItemTemplateRepository>,
      lazy<ItemTemplateLocaleRepository>,
      lazy<ItemEnchantmentTemplateRepository>,
  };
  static constexpr Registration kViewModels[] = {
      factory<ItemTemplateListViewModel>,
      factory<ItemTemplateDetailViewModel>,
      factory<ItemEnchantmentTemplateLinkedListViewModel>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
  if (group == Group::InteractionViewModels) registerEntries(locator, kViewModels);
}

void registerItemRoutes(RoutePageBuilders& builders) {
  builders[RouteName::ItemTemplateListRoute] = [](const Route&, QWidget* parent) {
    return new ItemTemplateListPage(parent);
  };
  builders[RouteName::ItemTemplateDetailRoute] = [](const Route& route, QWidget* parent) -> QWidget* {
    return new ItemTemplateDetailPage(ItemTemplateDetailRouteArgs::fromRoute(route).itemTemplateKey, parent);
  };
}

}  // namespace zelk
