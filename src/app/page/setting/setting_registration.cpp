// The services and route page of the settings: the process-wide directory
// settings and SettingRoute.
#include "di/subsystem_registration.hpp"
#include "infrastructure/config/config_util.hpp"
#include "page/setting/setting_page.hpp"
#include "view_model/setting/setup_status_view_model.hpp"

namespace zelk {

void registerSettingServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kGlobalStateViewModels[] = {eagerWith<SetupStatusViewModel, ConfigUtil>};
  if (group == Group::GlobalStateViewModels) registerEntries(locator, kGlobalStateViewModels);
}

void registerSettingRoutes(RoutePageBuilders& builders) {
  builders[RouteName::SettingRoute] = [](const Route&, QWidget* parent) -> QWidget* {
    return new SettingPage(parent);
  };
}

}  // namespace zelk
