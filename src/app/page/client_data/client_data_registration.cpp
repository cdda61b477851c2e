// The services and route pages of the client data tools.
#include "di/subsystem_registration.hpp"
#include "infrastructure/config/config_util.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

namespace zelk {

void registerClientDataServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  // One import for the application: the settings dialog and the wizard show the same run.
  static constexpr Registration kGlobalState[] = {
      eagerWith<DbcImportWorkflowViewModel, ImportDbcUseCase, ConfigUtil>,
  };
  if (group == Group::GlobalStateViewModels) registerEntries(locator, kGlobalState);
}

void registerClientDataRoutes(RoutePageBuilders&) {}

}  // namespace zelk
