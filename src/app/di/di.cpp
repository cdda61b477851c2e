// The registration lists. Each editor adds its own entries to its group:
// repositories to kRepositories, use cases to kUseCases (in the listed order),
// process-wide view models to kGlobalStateViewModels, per-page view models to
// kInteractionViewModels.
#include "di/di.hpp"

#include "database/database_transaction.hpp"
#include "di/registration.hpp"
#include "event/activity_log_listener.hpp"
#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/dbc/dbc_sync_util.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "router/router_facade.hpp"
#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "view_model/core/more_read_view_model.hpp"
#include "view_model/core/zelk_state_view_model.hpp"

namespace zelk {
namespace {

using namespace di;

// The listener subscribes at once; the service it feeds is created at the first event.
void registerActivityLogListener(ServiceLocator& locator) {
  auto listener = std::make_shared<ActivityLogListener>(
      locator.getShared<EventBus>(), [&locator]() -> ActivityLogService& { return locator.get<ActivityLogService>(); });
  listener->start();
  locator.registerSingleton<ActivityLogListener>(std::move(listener));
}

// Group 1, in this order.
constexpr Registration kInfrastructure[] = {
    eager<RouterFacade>,
    eager<EventBus>,
    eager<LocaleQuerySettings>,
    lazy<ConfigUtil>,
    lazy<DatabaseTransaction>,
    lazy<DbcSyncUtil>,
    // DbcExportRegistry comes with the DBC export.
    lazyWith<ActivityLogService, ActivityLogRepository>,
    registerActivityLogListener,
};

// Group 2: lazy singletons; order has no effect.
constexpr Registration kRepositories[] = {
    lazy<ActivityLogRepository>,
    lazy<FeatureRepository>,
    lazy<VersionRepository>,
    lazy<SettingRepository>,
};

// The import reads and writes config.yaml through ConfigUtil.
void registerImportDbcUseCase(ServiceLocator& locator) {
  locator.registerLazySingleton<ImportDbcUseCase>([&locator] {
    auto config = locator.getShared<ConfigUtil>();
    ImportDbcConfigAccess access;
    access.load = [config] {
      return config->load().then([](const ConfigMap& map) {
        QVariantMap out;
        for (const auto& [key, value] : map.entries()) out.insert(QString::fromStdString(key), value);
        return out;
      });
    };
    access.saveDbcPath = [config](const QString& path) { return config->update({{"dbc_path", path}}); };
    return std::make_shared<ImportDbcUseCase>(std::move(access), locator.get<DbcSyncUtil>());
  });
}

// Group 3, in this order.
constexpr Registration kUseCases[] = {
    // ResolveNpcTrainerParentUseCase comes with the trainer tab.
    registerImportDbcUseCase,
    // ExtractGameIconsUseCase and ExportDbcUseCase come with the icon and export tools.
    factoryWith<BootstrapApplicationUseCase, ConfigUtil, FeatureRepository, SettingRepository, VersionRepository>,
};

// Group 4, in this order: constructed now.
constexpr Registration kGlobalStateViewModels[] = {
    eager<ZelkStateViewModel>,
    eagerWith<FeatureStateViewModel, FeatureRepository>,
};

// Group 5: factories; order has no effect.
constexpr Registration kInteractionViewModels[] = {
    factory<BootstrapWorkflowViewModel>,
    factory<DashboardReadViewModel>,
    factory<MoreReadViewModel>,
};

template <std::size_t N>
void registerGroup(ServiceLocator& locator, const Registration (&group)[N]) {
  for (Registration entry : group) entry(locator);
}

}  // namespace

void DI::ensureInitialized() { registerAll(ServiceLocator::instance()); }

void DI::registerAll(ServiceLocator& locator) {
  registerInfrastructure(locator);
  registerRepositories(locator);
  registerUseCases(locator);
  registerGlobalStateViewModels(locator);
  registerInteractionViewModels(locator);
}

void DI::registerInfrastructure(ServiceLocator& locator) { registerGroup(locator, kInfrastructure); }
void DI::registerRepositories(ServiceLocator& locator) { registerGroup(locator, kRepositories); }
void DI::registerUseCases(ServiceLocator& locator) { registerGroup(locator, kUseCases); }
void DI::registerGlobalStateViewModels(ServiceLocator& locator) { registerGroup(locator, kGlobalStateViewModels); }
void DI::registerInteractionViewModels(ServiceLocator& locator) { registerGroup(locator, kInteractionViewModels); }

}  // namespace zelk
