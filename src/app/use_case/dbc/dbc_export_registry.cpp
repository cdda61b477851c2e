/*
 * Ties the name of each exportable table to a row count and a load-all taken from that table's
 * repository, and runs either operation by name. The locator is used at construction, where every
 * repository is fetched and captured in a pair of closures; after that the list is read but not
 * changed. Each operation looks up its closure, then calls it on the caller's thread or hands a
 * copy to a background task. Loading reports trouble by throwing or by a failed future, while
 * counting folds it into the returned value, so one bad table cannot spoil a list of counts.
 */
#include "use_case/dbc/dbc_export_registry.hpp"

#include <algorithm>
#include <type_traits>

#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_criteria_repository.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_achievement/emote_text_data_repository.hpp"
#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "repository/dbc_achievement/talent_repository.hpp"
#include "repository/dbc_achievement/talent_tab_repository.hpp"
#include "repository/dbc_item/currency_type_repository.hpp"
#include "repository/dbc_item/gem_property_repository.hpp"
#include "repository/dbc_item/glyph_property_repository.hpp"
#include "repository/dbc_item/item_extended_cost_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"
#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_model_data_repository.hpp"
#include "repository/reference_creature/creature_movement_info_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/dbc_emote_repository.hpp"
#include "repository/reference_creature/vehicle_repository.hpp"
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
#include "repository/spell/spell_duration_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_range_repository.hpp"
#include "repository/spell/spell_repository.hpp"

namespace zelk {
namespace {

// Appends one table. Entity is not passed in: it is the value_type of what loadAll returns for a
// const Repo&, so a load-all returning std::vector<X> gets its rows built with X::toJson. Both
// callables must work on a const repository.
template <class Repo, class Count, class LoadAll>
void add(DbcExportRegistry::Entries& out, ServiceLocator& locator, const char* table, Count count, LoadAll loadAll) {
  // The shared pointer is fetched while the registry is being built and captured by both closures,
  // so the repository lives as long as any copy of either closure, a background task's copy
  // included.
  auto repository = locator.getShared<Repo>();
  using Entity = typename std::invoke_result_t<LoadAll, const Repo&>::value_type;
  // The cast gives the delegate one signature whatever integer type the repository counts in.
  // Neither closure is called here, so adding a table runs no query through it.
  out.emplace_back(table, DbcExportDelegate::typed<Entity>(
                              [repository, count] { return static_cast<std::int64_t>(count(*repository)); },
                              [repository, loadAll] { return loadAll(*repository); }));
}

// Counts without a filter (every row); the map count keeps its flag off.
#define ZELK_DBC_EXPORT(table, Repo, countName, allName)                                               \
  add<Repo>(out, locator, table, [](const Repo& r) { return r.countName(); }, [](const Repo& r) { \
    return r.allName();                                                                          \
  })

// The order here is the order tableNames() reports. It is not strictly alphabetical
// (dbc_currency_types comes before dbc_currency_category), so sort where sorted names are needed.
// Name a table once: find() stops at the first match, while tableNames() would list both.
DbcExportRegistry::Entries buildDelegates(ServiceLocator& locator) {
  DbcExportRegistry::Entries out;
  // The last two arguments are pasted in as method names, so a misspelt one fails to compile. The
  // table name is a plain string, and a slip in it shows only when a lookup misses.
  ZELK_DBC_EXPORT("dbc_achievement", AchievementRepository, countAchievements, getAchievements);
  ZELK_DBC_EXPORT("dbc_achievement_category", AchievementCategoryRepository, countAchievementCategories,
                  getAchievementCategories);
  // Both method names are spelled out because one cannot be derived from the other: here
  // countAchievementCriteria goes with getAllAchievementCriteria, while the entry above pairs
  // countAchievementCategories with getAchievementCategories.
  ZELK_DBC_EXPORT("dbc_achievement_criteria", AchievementCriteriaRepository, countAchievementCriteria,
                  getAllAchievementCriteria);
  ZELK_DBC_EXPORT("dbc_area_table", AreaTableRepository, countAreaTables, getAreaTables);
  ZELK_DBC_EXPORT("dbc_char_titles", CharTitleRepository, countCharTitles, getCharTitles);
  ZELK_DBC_EXPORT("dbc_cinematic_sequences", CinematicSequenceRepository, countCinematicSequences,
                  getCinematicSequences);
  ZELK_DBC_EXPORT("dbc_creature_display_info", CreatureDisplayInfoRepository, countCreatureDisplayInfos,
                  getCreatureDisplayInfos);
  ZELK_DBC_EXPORT("dbc_creature_model_data", CreatureModelDataRepository, countCreatureModelDatas,
                  getCreatureModelDatas);
  ZELK_DBC_EXPORT("dbc_creature_movement_info", CreatureMovementInfoRepository, countCreatureMovementInfos,
                  getCreatureMovementInfos);
  ZELK_DBC_EXPORT("dbc_creature_spell_data", CreatureSpellDataRepository, countCreatureSpellDatas,
                  getCreatureSpellDatas);
  ZELK_DBC_EXPORT("dbc_currency_types", CurrencyTypeRepository, countCurrencyTypes, getCurrencyTypes);
  ZELK_DBC_EXPORT("dbc_currency_category", CurrencyCategoryRepository, countCurrencyCategories,
                  getCurrencyCategories);
  ZELK_DBC_EXPORT("dbc_destructible_model_data", DestructibleModelDataRepository, countDestructibleModelDatas,
                  getDestructibleModelDatas);
  ZELK_DBC_EXPORT("dbc_emotes_text", EmoteTextRepository, countEmoteTexts, getEmoteTexts);
  ZELK_DBC_EXPORT("dbc_emotes_text_data", EmoteTextDataRepository, countEmoteTextDatas, getEmoteTextDatas);
  ZELK_DBC_EXPORT("dbc_emotes", DbcEmoteRepository, countDbcEmotes, getDbcEmotes);
  ZELK_DBC_EXPORT("dbc_faction", DbcFactionRepository, countDbcFactions, getDbcFactions);
  ZELK_DBC_EXPORT("dbc_faction_template", DbcFactionTemplateRepository, countDbcFactionTemplates,
                  getDbcFactionTemplates);
  ZELK_DBC_EXPORT("dbc_gem_properties", GemPropertyRepository, countGemProperties, getGemProperties);
  ZELK_DBC_EXPORT("dbc_glyph_properties", GlyphPropertyRepository, countGlyphProperties, getGlyphProperties);
  ZELK_DBC_EXPORT("dbc_game_object_art_kit", GameObjectArtKitRepository, countGameObjectArtKits,
                  getGameObjectArtKits);
  ZELK_DBC_EXPORT("dbc_game_object_display_info", GameObjectDisplayInfoRepository, countGameObjectDisplayInfos,
                  getGameObjectDisplayInfos);
  ZELK_DBC_EXPORT("dbc_holidays", HolidayRepository, countHolidays, getHolidays);
  ZELK_DBC_EXPORT("dbc_item_display_info", ItemDisplayInfoRepository, countItemDisplayInfos, getItemDisplayInfos);
  ZELK_DBC_EXPORT("dbc_item", DbcItemRepository, countDbcItems, getDbcItems);
  ZELK_DBC_EXPORT("dbc_item_bag_family", ItemBagFamilyRepository, countItemBagFamilies, getItemBagFamilies);
  ZELK_DBC_EXPORT("dbc_item_extended_cost", ItemExtendedCostRepository, countItemExtendedCosts,
                  getItemExtendedCosts);
  ZELK_DBC_EXPORT("dbc_item_purchase_group", ItemPurchaseGroupRepository, countItemPurchaseGroups,
                  getItemPurchaseGroups);
  ZELK_DBC_EXPORT("dbc_item_limit_category", ItemLimitCategoryRepository, countItemLimitCategories,
                  getItemLimitCategories);
  ZELK_DBC_EXPORT("dbc_item_random_properties", ItemRandomPropertiesRepository, countItemRandomProperties,
                  getAllItemRandomProperties);
  ZELK_DBC_EXPORT("dbc_item_random_suffix", ItemRandomSuffixRepository, countItemRandomSuffixes,
                  getItemRandomSuffixes);
  ZELK_DBC_EXPORT("dbc_item_set", ItemSetRepository, countItemSets, getItemSets);
  ZELK_DBC_EXPORT("dbc_item_visual_effects", ItemVisualEffectRepository, countItemVisualEffects,
                  getItemVisualEffects);
  ZELK_DBC_EXPORT("dbc_item_visuals", ItemVisualsRepository, countItemVisuals, getAllItemVisuals);
  ZELK_DBC_EXPORT("dbc_lock", LockRepository, countLocks, getLocks);
  ZELK_DBC_EXPORT("dbc_light", LightRepository, countLights, getLights);
  ZELK_DBC_EXPORT("dbc_liquid_type", LiquidTypeRepository, countLiquidTypes, getLiquidTypes);
  ZELK_DBC_EXPORT("dbc_mail_template", MailTemplateRepository, countMailTemplates, getMailTemplates);
  ZELK_DBC_EXPORT("dbc_map", MapInfoRepository, countMapInfos, getMapInfos);
  ZELK_DBC_EXPORT("dbc_quest_faction_reward", QuestFactionRewardRepository, countQuestFactionRewards,
                  getQuestFactionRewards);
  ZELK_DBC_EXPORT("dbc_quest_info", QuestInfoRepository, countQuestInfos, getQuestInfos);
  ZELK_DBC_EXPORT("dbc_quest_sort", QuestSortRepository, countQuestSorts, getQuestSorts);
  ZELK_DBC_EXPORT("dbc_scaling_stat_distribution", ScalingStatDistributionRepository, countScalingStatDistributions,
                  getScalingStatDistributions);
  ZELK_DBC_EXPORT("dbc_scaling_stat_values", ScalingStatValueRepository, countScalingStatValues,
                  getScalingStatValues);
  ZELK_DBC_EXPORT("dbc_spell", SpellRepository, countSpells, getSpells);
  ZELK_DBC_EXPORT("dbc_spell_focus_object", SpellFocusObjectRepository, countSpellFocusObjects,
                  getSpellFocusObjects);
  ZELK_DBC_EXPORT("dbc_skill_line", SkillLineRepository, countSkillLines, getSkillLines);
  ZELK_DBC_EXPORT("dbc_sound_ambience", SoundAmbienceRepository, countSoundAmbiences, getSoundAmbiences);
  ZELK_DBC_EXPORT("dbc_sound_provider_preferences", SoundProviderPreferencesRepository,
                  countSoundProviderPreferences, getAllSoundProviderPreferences);
  ZELK_DBC_EXPORT("dbc_spell_duration", SpellDurationRepository, countSpellDurations, getSpellDurations);
  ZELK_DBC_EXPORT("dbc_spell_icon", SpellIconRepository, countSpellIcons, getSpellIcons);
  ZELK_DBC_EXPORT("dbc_spell_item_enchantment", SpellItemEnchantmentRepository, countSpellItemEnchantments,
                  getSpellItemEnchantments);
  ZELK_DBC_EXPORT("dbc_spell_item_enchantment_condition", SpellItemEnchantmentConditionRepository,
                  countSpellItemEnchantmentConditions, getSpellItemEnchantmentConditions);
  ZELK_DBC_EXPORT("dbc_spell_range", SpellRangeRepository, countSpellRanges, getSpellRanges);
  ZELK_DBC_EXPORT("dbc_talent", TalentRepository, countTalents, getTalents);
  ZELK_DBC_EXPORT("dbc_talent_tab", TalentTabRepository, countTalentTabs, getTalentTabs);
  ZELK_DBC_EXPORT("dbc_taxi_path", TaxiPathRepository, countTaxiPaths, getTaxiPaths);
  ZELK_DBC_EXPORT("dbc_totem_category", TotemCategoryRepository, countTotemCategories, getTotemCategories);
  ZELK_DBC_EXPORT("dbc_vehicle", VehicleRepository, countVehicles, getVehicles);
  ZELK_DBC_EXPORT("dbc_zone_intro_music_table", ZoneIntroMusicRepository, countZoneIntroMusics,
                  getZoneIntroMusics);
  ZELK_DBC_EXPORT("dbc_zone_music", ZoneMusicRepository, countZoneMusics, getZoneMusics);
  return out;
}

#undef ZELK_DBC_EXPORT

// Builds the error without throwing it, because it is needed in two forms: loadRowsNow() throws
// it, the other operations wrap it in an exception_ptr. All four thus report an unknown name with
// the same text.
StateError unregistered(const std::string& tableName) {
  return StateError("unregistered DBC export table: " + tableName);
}

}  // namespace

// Fetches all repositories at once, so a failure thrown by the locator surfaces here and not at
// the first export. The registry itself keeps no reference to the locator.
DbcExportRegistry::DbcExportRegistry(ServiceLocator& locator) : entries_(buildDelegates(locator)) {}

// Takes ready-made delegates, so the registry can work without a locator. Both functions of a
// delegate must be set, since calling an empty std::function throws std::bad_function_call.
DbcExportRegistry::DbcExportRegistry(Entries entries) : entries_(std::move(entries)) {}

// Linear scan with an exact, case-sensitive comparison, so "dbc_item" matches neither
// "dbc_item_set" nor "DBC_ITEM". The pointer leads into entries_ and is valid while the registry
// lives unmoved; work that may outlast the registry must copy the std::function it needs. An
// unknown name gives null.
const DbcExportDelegate* DbcExportRegistry::find(const std::string& tableName) const {
  // Bound by reference on purpose: a loop over copies would return the address of an object that
  // dies with the iteration.
  for (const auto& [name, delegate] : entries_) {
    if (name == tableName) return &delegate;
  }
  return nullptr;
}

std::vector<std::string> DbcExportRegistry::tableNames() const {
  std::vector<std::string> out;
  for (const auto& entry : entries_) out.push_back(entry.first);
  return out;
}

// Query, conversion to row maps and sorting all run on the calling thread, so a call from the UI
// thread would stall the interface. An empty table gives an empty vector, not an error.
std::vector<DbcExportRow> DbcExportRegistry::loadRowsNow(const std::string& tableName) const {
  const DbcExportDelegate* delegate = find(tableName);
  if (!delegate) throw unregistered(tableName);
  return delegate->loadRows();
}

// Turns failures into a value, so a caller can loop over many tables without a try block. An
// unknown name or a failed query leaves the count unset, while an empty table gives a count of 0:
// test the optional, not the number, to tell them apart.
DbcExportCountResult DbcExportRegistry::countRowsNow(const std::string& tableName) const {
  const DbcExportDelegate* delegate = find(tableName);
  if (!delegate) return {std::nullopt, std::make_exception_ptr(unregistered(tableName))};
  try {
    return {delegate->countRows(), nullptr};
  } catch (...) {
    // The catch takes everything, so a failure not derived from std::exception is also kept with
    // its own type and can be rethrown by whoever reads the result.
    return {std::nullopt, std::current_exception()};
  }
}

// The task holds its own copy of the operation, so it does not depend on the registry's lifetime.
QFuture<std::vector<DbcExportRow>> DbcExportRegistry::loadRows(const std::string& tableName) const {
  // The lookup runs on the caller's thread before any task starts, so the task never reads
  // entries_ and an unknown name costs no background work.
  const DbcExportDelegate* delegate = find(tableName);
  if (!delegate) return failedFuture<std::vector<DbcExportRow>>(std::make_exception_ptr(unregistered(tableName)));
  // Copying the std::function also copies the repository pointer held inside it, so both stay
  // alive until the task is done.
  return runInBackground([load = delegate->loadRows] { return load(); });
}

// Background twin of countRowsNow(): an unknown name also comes back as a ready result, not a
// failed future, so many counts can be awaited together without one failure hiding the others.
QFuture<DbcExportCountResult> DbcExportRegistry::countRows(const std::string& tableName) const {
  const DbcExportDelegate* delegate = find(tableName);
  if (!delegate) return readyFuture(DbcExportCountResult{std::nullopt, std::make_exception_ptr(unregistered(tableName))});
  // The return type is spelled out because a lambda cannot deduce one from a braced list such as
  // {count(), nullptr}. The try block sits inside the lambda because the failure occurs in the
  // task, where a try around runInBackground() would not see it.
  return runInBackground([count = delegate->countRows]() -> DbcExportCountResult {
    try {
      return {count(), nullptr};
    } catch (...) {
      return {std::nullopt, std::current_exception()};
    }
  });
}

}  // namespace zelk
