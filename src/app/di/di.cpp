// The registration lists of the core and the reference tables; each editor
// subsystem registers its own entries per group in its own file
// (di/subsystem_registration.hpp), called here after the core's entries.
#include "di/di.hpp"

#include "database/database_transaction.hpp"
#include "di/registration.hpp"
#include "di/subsystem_registration.hpp"
#include "event/activity_log_listener.hpp"
#include "event/activity_log_service.hpp"
#include "event/activity_log_spill.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_immunity_repository.hpp"
#include "repository/reference_creature/creature_model_data_repository.hpp"
#include "repository/reference_creature/creature_model_info_repository.hpp"
#include "repository/reference_creature/creature_movement_info_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/dbc_emote_repository.hpp"
#include "repository/reference_creature/vehicle_repository.hpp"
#include "repository/reference_creature/waypoint_data_repository.hpp"
#include "repository/reference_item/currency_category_repository.hpp"
#include "repository/reference_item/dbc_item_repository.hpp"
#include "repository/reference_item/item_bag_family_repository.hpp"
#include "repository/reference_item/item_display_info_repository.hpp"
#include "repository/reference_item/item_limit_category_repository.hpp"
#include "repository/reference_item/item_purchase_group_repository.hpp"
#include "repository/reference_item/item_random_properties_repository.hpp"
#include "repository/reference_item/item_random_suffix_repository.hpp"
#include "repository/reference_item/item_visual_effect_repository.hpp"
#include "repository/reference_item/item_visuals_repository.hpp"
#include "repository/reference_item/lock_repository.hpp"
#include "repository/reference_item/totem_category_repository.hpp"
#include "repository/reference_object/destructible_model_data_repository.hpp"
#include "repository/reference_object/game_object_art_kit_repository.hpp"
#include "repository/reference_object/game_object_display_info_repository.hpp"
#include "repository/reference_world/char_title_repository.hpp"
#include "repository/reference_world/cinematic_sequence_repository.hpp"
#include "repository/reference_world/dbc_faction_repository.hpp"
#include "repository/reference_world/dbc_faction_template_repository.hpp"
#include "repository/reference_world/holiday_repository.hpp"
#include "repository/reference_world/light_repository.hpp"
#include "repository/reference_world/liquid_type_repository.hpp"
#include "repository/reference_world/mail_template_repository.hpp"
#include "repository/reference_world/map_info_repository.hpp"
#include "repository/reference_world/skill_line_repository.hpp"
#include "repository/reference_world/sound_ambience_repository.hpp"
#include "repository/reference_world/sound_provider_preferences_repository.hpp"
#include "repository/reference_world/taxi_path_repository.hpp"
#include "repository/reference_world/zone_intro_music_repository.hpp"
#include "repository/reference_world/zone_music_repository.hpp"
#include "router/router_facade.hpp"
#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "view_model/core/more_read_view_model.hpp"
#include "view_model/core/zelk_state_view_model.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"
#include "view_model/update/update_view_model.hpp"

namespace zelk {
namespace {

using namespace di;

// Entries still waiting when the editor closes are kept beside its data for
// the next run against the same database.
void registerActivityLogService(ServiceLocator& locator) {
  // Stores only the creator, so the repository it names may be registered later, in group 2. The
  // creator keeps a reference to the locator, which must therefore outlive the entry.
  locator.registerLazySingleton<ActivityLogService>([&locator] {
    // Runs inside the locator's own lookup, with its mutex held: the nested getShared calls lock
    // it again on the same thread, which works because the mutex is recursive. Lookups from other
    // threads wait until this constructor returns.
    return std::make_shared<ActivityLogService>(
        locator.getShared<ActivityLogRepository>(), locator.getShared<EventBus>(), ActivityLogRetry{},
        std::make_shared<ActivityLogSpill>(ActivityLogSpill::defaultFile()), &ActivityLogService::connected);
  });
}

// The listener subscribes at once; the service it feeds is created at the first event.
void registerActivityLogListener(ServiceLocator& locator) {
  // The event bus is looked up right here, so its entry must stand earlier in the group 1 list, or
  // this throws ServiceNotRegisteredException. The service is passed as a callback instead:
  // creating it now would ask for ActivityLogRepository, which group 2 has not registered yet.
  auto listener = std::make_shared<ActivityLogListener>(
      locator.getShared<EventBus>(), [&locator]() -> ActivityLogService& { return locator.get<ActivityLogService>(); });
  // Comes before the registration below, since the move there leaves this pointer empty.
  listener->start();
  // Hands over the local reference: the locator's entry keeps the listener alive after this
  // function returns, until the entry is replaced or the locator is reset.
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
    registerActivityLogService,
    registerActivityLogListener,
};

// Group 2: lazy singletons; order has no effect.
constexpr Registration kRepositories[] = {
    lazy<ActivityLogRepository>,
    lazy<FeatureRepository>,
    lazy<VersionRepository>,
    lazy<SettingRepository>,
    // Lookup tables, creatures.
    lazy<CreatureDisplayInfoRepository>,
    lazy<CreatureModelDataRepository>,
    lazy<CreatureModelInfoRepository>,
    lazy<CreatureSpellDataRepository>,
    lazy<CreatureMovementInfoRepository>,
    lazy<CreatureImmunityRepository>,
    lazy<WaypointDataRepository>,
    lazy<VehicleRepository>,
    lazy<DbcEmoteRepository>,
    // Lookup tables, game objects.
    lazy<GameObjectDisplayInfoRepository>,
    lazy<GameObjectArtKitRepository>,
    lazy<DestructibleModelDataRepository>,
    // Lookup tables, items.
    lazy<DbcItemRepository>,
    lazy<ItemDisplayInfoRepository>,
    lazy<ItemVisualsRepository>,
    lazy<ItemVisualEffectRepository>,
    lazy<ItemRandomPropertiesRepository>,
    lazy<ItemRandomSuffixRepository>,
    lazy<ItemBagFamilyRepository>,
    lazy<LockRepository>,
    lazy<ItemPurchaseGroupRepository>,
    lazy<ItemLimitCategoryRepository>,
    lazy<CurrencyCategoryRepository>,
    lazy<TotemCategoryRepository>,
    // Lookup tables, world.
    lazy<MapInfoRepository>,
    lazy<LightRepository>,
    lazy<TaxiPathRepository>,
    lazy<DbcFactionRepository>,
    lazy<DbcFactionTemplateRepository>,
    lazy<CinematicSequenceRepository>,
    lazy<SkillLineRepository>,
    lazy<CharTitleRepository>,
    lazy<HolidayRepository>,
    lazy<LiquidTypeRepository>,
    lazy<MailTemplateRepository>,
    lazy<SoundProviderPreferencesRepository>,
    lazy<SoundAmbienceRepository>,
    lazy<ZoneMusicRepository>,
    lazy<ZoneIntroMusicRepository>,
};

// Group 3, in this order.
constexpr Registration kUseCases[] = {
    // ResolveNpcTrainerParentUseCase comes with the trainer tab.
    lazyWith<ImportDbcUseCase, ConfigUtil, DbcSyncUtil>,
    lazyWith<ExtractGameIconsUseCase, ConfigUtil>,
    // ExportDbcUseCase comes with the export tool.
    factoryWith<BootstrapApplicationUseCase, ConfigUtil, FeatureRepository, SettingRepository, VersionRepository>,
};

// Group 4, in this order: constructed now.
constexpr Registration kGlobalStateViewModels[] = {
    eager<ZelkStateViewModel>,
    eagerWith<FeatureStateViewModel, FeatureRepository>,
    // DbcImportWorkflowViewModel comes with the import tool.
    eagerWith<IconExtractWorkflowViewModel, ExtractGameIconsUseCase, ConfigUtil>,
    eager<UpdateViewModel>,
};

// Group 5: factories; order has no effect.
constexpr Registration kInteractionViewModels[] = {
    factory<BootstrapWorkflowViewModel>,
    factory<DashboardReadViewModel>,
    factory<MoreReadViewModel>,
};

// Runs one group to its end: the core's own entries, then every subsystem's for the same group. N
// is deduced from the array, so a list can grow without a count to keep in step; a plain pointer
// would not match this parameter.
template <std::size_t N>
void registerGroup(ServiceLocator& locator, const Registration (&entries)[N], Group group) {
  // Core entries go first so that a subsystem's eager entry can look up the core services of its
  // own group as well as those of earlier groups.
  registerEntries(locator, entries);
  // Each subsystem is called once per group, five times in a full registration, and picks its
  // entries by the group value. A type registered here again replaces the core's entry, because
  // the locator keeps one entry per type.
  for (const auto& subsystem : kSubsystems) subsystem.services(locator, group);
}

}  // namespace

// Runs the full registration at each call, with no flag to skip a repeat, so it belongs to
// start-up, before other code holds services. A repeat would replace the entries and construct the
// eager ones anew, while holders of earlier shared pointers would keep the old objects.
void DI::ensureInitialized() { registerAll(ServiceLocator::instance()); }

// The order carries the eager entries of group 4. IconExtractWorkflowViewModel, for example, asks
// for ExtractGameIconsUseCase from group 3, whose creator asks in turn for ConfigUtil from group
// 1; both are created during that one lookup. With group 4 moved ahead of group 3, the lookup
// would find no entry and throw.
void DI::registerAll(ServiceLocator& locator) {
  // Must come first: later creators name ConfigUtil and DbcSyncUtil from this group.
  registerInfrastructure(locator);
  // Must precede group 4, where FeatureStateViewModel takes FeatureRepository at construction.
  registerRepositories(locator);
  registerUseCases(locator);
  // The first lookups of lazy services by the core lists happen here, so an exception from one of
  // their constructors leaves start-up at this call, with group 5 not registered.
  registerGlobalStateViewModels(locator);
  registerInteractionViewModels(locator);
}

// Mixes eager and lazy entries, so position matters within the list: the activity log listener
// takes the event bus while it is being registered.
void DI::registerInfrastructure(ServiceLocator& locator) {
  registerGroup(locator, kInfrastructure, Group::Infrastructure);
}
// The core's entries here only store creators. A repository is constructed at its first get or
// getShared, and the same object is returned from then on.
void DI::registerRepositories(ServiceLocator& locator) {
  registerGroup(locator, kRepositories, Group::Repositories);
}
// The core list holds two kinds of entry. The lazy use cases are shared through get or getShared;
// BootstrapApplicationUseCase is a factory, so it is obtained with create, which builds a new one
// per call, and get would throw for it.
void DI::registerUseCases(ServiceLocator& locator) {
  registerGroup(locator, kUseCases, Group::UseCases);
}
// The core's view models are constructed during this call, on the calling thread, and then kept by
// the locator. Their dependencies are looked up before the new entry is stored, so a constructor
// that throws leaves no entry for its type.
void DI::registerGlobalStateViewModels(ServiceLocator& locator) {
  registerGroup(locator, kGlobalStateViewModels, Group::GlobalStateViewModels);
}
// The core's entries are factories: each create call returns a new view model owned by its caller,
// and the locator keeps no reference to it.
void DI::registerInteractionViewModels(ServiceLocator& locator) {
  registerGroup(locator, kInteractionViewModels, Group::InteractionViewModels);
}

}  // namespace zelk
