// The registration lists as start-up runs them.
#include <gtest/gtest.h>

#include <typeinfo>

#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "event/activity_log_listener.hpp"
#include "event/activity_log_service.hpp"
#include "infrastructure/config/config_util.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/feature_state_view_model.hpp"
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
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

namespace zelk {
namespace {

// Fills the process-wide service locator through DI::ensureInitialized() and checks what comes out
// of it: which types are known, which resolve to one shared object, which are built anew per
// request, and that an unknown type is refused. Both tests work on the same locator instance, so
// each one empties it, fills it, looks things up and empties it again, in that order. The second
// test hands its type lists to expectSingletons, which fetches each type twice and compares
// addresses.
struct NeverRegistered {};

TEST(DI, KindsOfRegistration) {
  auto& locator = ServiceLocator::instance();
  // Drops whatever an earlier test in the same process left behind, so the answers below come from
  // the ensureInitialized() call alone. Both tests start like this, so that call has to register
  // everything again after a reset and not just once per process.
  locator.reset();
  DI::ensureInitialized();
  EXPECT_TRUE(locator.isRegistered<ActivityLogListener>());
  EXPECT_TRUE(locator.isRegistered<FeatureStateViewModel>());
  // create() gives the caller an object to own, while get() further down gives a reference to one
  // that the locator keeps.
  auto first = locator.create<BootstrapWorkflowViewModel>();
  auto second = locator.create<BootstrapWorkflowViewModel>();
  // Both objects are still alive here, so different addresses really mean two objects; had the
  // first been freed, the second could have landed on its address.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(&locator.get<ConfigUtil>(), &locator.get<ConfigUtil>());
  EXPECT_EQ(&locator.get<ActivityLogService>(), &locator.get<ActivityLogService>());
  // The struct sits in the unnamed namespace of this test, so no registration list can name it.
  // The lookup must throw this exact exception type, since EXPECT_THROW fails on another one.
  EXPECT_THROW(locator.get<NeverRegistered>(), ServiceNotRegisteredException);
  // The two view models go before the locator is emptied, so any service they may refer to still
  // exists while their destructors run.
  first.reset();
  second.reset();
  locator.reset();
}

// Each service resolves, and a singleton resolves to one object every time.
template <class... Services>
void expectSingletons(ServiceLocator& locator) {
  (
      [&locator] {
        // The trace lasts until the lambda returns and adds the type's name to a failure, without
        // which a failed check would not tell which of the many services it was. The name is the
        // compiler's own spelling and may be mangled.
        SCOPED_TRACE(typeid(Services).name());
        Services* first = nullptr;
        // A failed ASSERT returns from the enclosing function, here the lambda of this one
        // service. The comparison with a null pointer is then skipped, and the fold goes on with
        // the next service, so one run reports all that do not resolve.
        ASSERT_NO_THROW(first = &locator.get<Services>());
        EXPECT_EQ(first, &locator.get<Services>());
      }(),
      ...);
}

// Resolving builds a service with what it depends on, so a forgotten registration shows up here
// and not when a user first opens the page that needs it. A new lookup repository belongs in the
// second list.
TEST(DI, EveryToolAndLookupServiceResolves) {
  auto& locator = ServiceLocator::instance();
  locator.reset();
  DI::ensureInitialized();
  expectSingletons<DbcSyncUtil, ImportDbcUseCase, ExtractGameIconsUseCase, IconExtractWorkflowViewModel>(locator);
  expectSingletons<
      CreatureDisplayInfoRepository,
      CreatureModelDataRepository,
      CreatureModelInfoRepository,
      CreatureSpellDataRepository,
      CreatureMovementInfoRepository,
      CreatureImmunityRepository,
      WaypointDataRepository,
      VehicleRepository,
      DbcEmoteRepository,
      GameObjectDisplayInfoRepository,
      GameObjectArtKitRepository,
      DestructibleModelDataRepository,
      DbcItemRepository,
      ItemDisplayInfoRepository,
      ItemVisualsRepository,
      ItemVisualEffectRepository,
      ItemRandomPropertiesRepository,
      ItemRandomSuffixRepository,
      ItemBagFamilyRepository,
      LockRepository,
      ItemPurchaseGroupRepository,
      ItemLimitCategoryRepository,
      CurrencyCategoryRepository,
      TotemCategoryRepository,
      MapInfoRepository,
      LightRepository,
      TaxiPathRepository,
      DbcFactionRepository,
      DbcFactionTemplateRepository,
      CinematicSequenceRepository,
      SkillLineRepository,
      CharTitleRepository,
      HolidayRepository,
      LiquidTypeRepository,
      MailTemplateRepository,
      SoundProviderPreferencesRepository,
      SoundAmbienceRepository,
      ZoneMusicRepository,
      ZoneIntroMusicRepository>(locator);
  // Leaves the shared locator empty for the tests that follow in this process.
  locator.reset();
}

}  // namespace
}  // namespace zelk
