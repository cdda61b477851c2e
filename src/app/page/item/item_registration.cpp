// The services and route pages of the item editor.
#include "di/subsystem_registration.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_locale_repository.hpp"
#include "repository/item/item_template_repository.hpp"

namespace zelk {

void registerItemServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kRepositories[] = {
      lazy<ItemTemplateRepository>,
      lazy<ItemTemplateLocaleRepository>,
      lazy<ItemEnchantmentTemplateRepository>,
  };
  if (group == Group::Repositories) registerEntries(locator, kRepositories);
}

void registerItemRoutes(RoutePageBuilders&) {}

}  // namespace zelk
