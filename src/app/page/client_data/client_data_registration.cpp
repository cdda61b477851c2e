// The services and route pages of the client data tools.
#include "di/subsystem_registration.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/config/config_util.hpp"
#include "use_case/dbc/dbc_export_counts.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

namespace zelk {
namespace {

// Resolves the repositories of all 61 tables on its first request.
void exportRegistry(ServiceLocator& locator) {
  locator.registerLazySingleton<DbcExportRegistry>([&locator] { return std::make_shared<DbcExportRegistry>(locator); });
}

// A new view model with a use case of its own for every settings page.
void exportViewModel(ServiceLocator& locator) {
  locator.registerFactory<DbcExportWorkflowViewModel>([&locator] {
    return std::make_unique<DbcExportWorkflowViewModel>(std::shared_ptr<ExportDbcUseCase>(locator.create<ExportDbcUseCase>()),
                                                        locator.getShared<ConfigUtil>());
  });
}

}  // namespace

void registerClientDataServices(ServiceLocator& locator, di::Group group) {
  using namespace di;
  static constexpr Registration kInfrastructure[] = {exportRegistry};
  // The counts outlive every settings page: a dialog opened again over the same tables shows them at once.
  static constexpr Registration kUseCases[] = {lazyWith<DbcExportCounts, EventBus, DbcSyncUtil>,
                                               factoryWith<ExportDbcUseCase, DbcExportRegistry, DbcSyncUtil, DbcExportCounts>};
  // One import for the application: the settings dialog and the wizard show the same run.
  static constexpr Registration kGlobalState[] = {
      eagerWith<DbcImportWorkflowViewModel, ImportDbcUseCase, ConfigUtil>,
  };
  static constexpr Registration kInteraction[] = {exportViewModel};
  if (group == Group::Infrastructure) registerEntries(locator, kInfrastructure);
  if (group == Group::UseCases) registerEntries(locator, kUseCases);
  if (group == Group::GlobalStateViewModels) registerEntries(locator, kGlobalState);
  if (group == Group::InteractionViewModels) registerEntries(locator, kInteraction);
}

void registerClientDataRoutes(RoutePageBuilders&) {}

}  // namespace zelk
