/*
 * Builds one constant list that pairs table names with client-file schemas, and two lookups over
 * it: by lower-cased file name and by table name. The lookups store pointers into the list instead
 * of copies, so the list must exist first and stay in place; each lookup's builder calls
 * dbcDefinitions(), which forces that order. The list and both maps are function-local statics, so
 * each is built on its first call, once even if several threads arrive together.
 */
#include "constant/dbc_definition.hpp"

#include <algorithm>
#include <cctype>

#include "constant/dbc_definition_schemas.hpp"
#include "gravik/definition/schemas.hpp"

namespace zelk {

// The index keys are string_views into the strings held by entries_, so the index is filled from
// the member after the move. Changing or growing entries_ later would leave those views dangling.
DbcDefinitionMap::DbcDefinitionMap(std::vector<Entry> entries) : entries_(std::move(entries)) {
  // The reference binding makes key the stored string itself; a view of a per-iteration copy would
  // dangle. With two equal keys emplace keeps the first, while size() and iteration would still
  // show both.
  for (const auto& [key, definition] : entries_) index_.emplace(key, definition);
}

// The match is exact and case-sensitive: among the file names "item.dbc" is found, but "Item.dbc"
// gives nullptr. The result points into the static list, so the caller must not delete it.
const DbcDefinition* DbcDefinitionMap::find(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : it->second;
}

const std::vector<DbcDefinition>& dbcDefinitions() {
  // A row holds a reference to its schema, so every function called here must return an object
  // that outlives the list. The table name is written by hand, while the file name comes from the
  // schema; row order becomes the iteration order of both lookups.
  static const std::vector<DbcDefinition> list = {
      {"dbc_achievement", gravik::definition::achievement()},
      {"dbc_achievement_category", gravik::definition::achievementCategory()},
      {"dbc_achievement_criteria", gravik::definition::achievementCriteria()},
      {"dbc_area_table", gravik::definition::areaTable()},
      {"dbc_char_titles", gravik::definition::charTitles()},
      {"dbc_cinematic_sequences", cinematicSequencesSchema()},
      {"dbc_creature_display_info", creatureDisplayInfoSchema()},
      {"dbc_creature_model_data", creatureModelDataSchema()},
      {"dbc_creature_movement_info", creatureMovementInfoSchema()},
      {"dbc_creature_spell_data", creatureSpellDataSchema()},
      {"dbc_currency_category", gravik::definition::currencyCategory()},
      {"dbc_currency_types", currencyTypesSchema()},
      {"dbc_destructible_model_data", destructibleModelDataSchema()},
      {"dbc_emotes_text", emotesTextSchema()},
      {"dbc_emotes_text_data", gravik::definition::emotesTextData()},
      {"dbc_emotes", emotesSchema()},
      {"dbc_faction", gravik::definition::faction()},
      {"dbc_faction_template", factionTemplateSchema()},
      {"dbc_gem_properties", gemPropertiesSchema()},
      {"dbc_glyph_properties", glyphPropertiesSchema()},
      {"dbc_game_object_art_kit", gameObjectArtKitSchema()},
      {"dbc_game_object_display_info", gameObjectDisplayInfoSchema()},
      {"dbc_holidays", holidaysSchema()},
      {"dbc_item_display_info", itemDisplayInfoSchema()},
      {"dbc_item", itemSchema()},
      {"dbc_item_bag_family", gravik::definition::itemBagFamily()},
      {"dbc_item_extended_cost", itemExtendedCostSchema()},
      {"dbc_item_purchase_group", gravik::definition::itemPurchaseGroup()},
      {"dbc_item_limit_category", gravik::definition::itemLimitCategory()},
      {"dbc_item_random_properties", gravik::definition::itemRandomProperties()},
      {"dbc_item_random_suffix", gravik::definition::itemRandomSuffix()},
      {"dbc_item_set", gravik::definition::itemSet()},
      {"dbc_item_visual_effects", itemVisualEffectsSchema()},
      {"dbc_item_visuals", itemVisualsSchema()},
      {"dbc_lock", lockSchema()},
      {"dbc_light", lightSchema()},
      {"dbc_liquid_type", liquidTypeSchema()},
      {"dbc_mail_template", gravik::definition::mailTemplate()},
      {"dbc_map", gravik::definition::map()},
      {"dbc_quest_faction_reward", questFactionRewardSchema()},
      {"dbc_quest_info", gravik::definition::questInfo()},
      {"dbc_quest_sort", gravik::definition::questSort()},
      {"dbc_scaling_stat_distribution", scalingStatDistributionSchema()},
      {"dbc_scaling_stat_values", scalingStatValuesSchema()},
      {"dbc_spell", gravik::definition::spell()},
      {"dbc_spell_focus_object", gravik::definition::spellFocusObject()},
      {"dbc_spell_duration", spellDurationSchema()},
      {"dbc_spell_icon", spellIconSchema()},
      {"dbc_spell_item_enchantment", gravik::definition::spellItemEnchantment()},
      {"dbc_spell_item_enchantment_condition", spellItemEnchantmentConditionSchema()},
      {"dbc_spell_range", gravik::definition::spellRange()},
      {"dbc_skill_line", gravik::definition::skillLine()},
      {"dbc_sound_ambience", soundAmbienceSchema()},
      {"dbc_sound_provider_preferences", soundProviderPreferencesSchema()},
      {"dbc_talent", talentSchema()},
      {"dbc_talent_tab", gravik::definition::talentTab()},
      {"dbc_taxi_path", taxiPathSchema()},
      {"dbc_totem_category", gravik::definition::totemCategory()},
      {"dbc_vehicle", vehicleSchema()},
      {"dbc_zone_music", zoneMusicSchema()},
      {"dbc_zone_intro_music_table", zoneIntroMusicTableSchema()},
  };
  return list;
}

const DbcDefinitionMap& dbcDefinitionByFileName() {
  static const DbcDefinitionMap map = [] {
    std::vector<DbcDefinitionMap::Entry> entries;
    // Taken by reference because the element's address is stored below; the address of a loop copy
    // would dangle.
    for (const auto& definition : dbcDefinitions()) {
      std::string key = definition.fileName();
      // The lambda takes unsigned char because std::tolower is undefined for negative char values.
      // "GameObjectArtKit.dbc" becomes "gameobjectartkit.dbc", without the underscores of its
      // table name.
      std::transform(key.begin(), key.end(), key.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      entries.emplace_back(std::move(key), &definition);
    }
    return DbcDefinitionMap(std::move(entries));
  }();
  return map;
}

const DbcDefinitionMap& dbcDefinitionByTable() {
  static const DbcDefinitionMap map = [] {
    std::vector<DbcDefinitionMap::Entry> entries;
    // Table names are used as listed, with no case folding, so a caller must pass the same
    // spelling.
    for (const auto& definition : dbcDefinitions()) entries.emplace_back(definition.tableName, &definition);
    return DbcDefinitionMap(std::move(entries));
  }();
  return map;
}

}  // namespace zelk
