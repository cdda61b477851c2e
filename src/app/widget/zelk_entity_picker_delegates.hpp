// The picker catalogue: one shared delegate per table that a form field can
// reference. Each key is built on its first read and kept for the life of the
// process; the delegates never catch, so a failed search reaches the dialog,
// which shows the key's failure text.
#pragma once

#include "entity/creature/creature_template_entity.hpp"
#include "entity/dbc_achievement/achievement_category_entity.hpp"
#include "entity/dbc_achievement/achievement_entity.hpp"
#include "entity/dbc_achievement/area_table_entity.hpp"
#include "entity/dbc_achievement/emote_text_data_entity.hpp"
#include "entity/dbc_achievement/emote_text_entity.hpp"
#include "entity/dbc_achievement/talent_entity.hpp"
#include "entity/dbc_achievement/talent_tab_entity.hpp"
#include "entity/dbc_item/gem_property_entity.hpp"
#include "entity/dbc_item/item_extended_cost_entity.hpp"
#include "entity/dbc_item/item_set_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_condition_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_entity.hpp"
#include "entity/dbc_quest_stat/quest_info_entity.hpp"
#include "entity/game_object/game_object_template_entity.hpp"
#include "entity/item/item_enchantment_template_entity.hpp"
#include "entity/item/item_template_entity.hpp"
#include "entity/loot/loot_template_entity.hpp"
#include "entity/quest/quest_template_entity.hpp"
#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"
#include "entity/reference_creature/creature_display_info_entity.hpp"
#include "entity/reference_creature/creature_immunity_entity.hpp"
#include "entity/reference_creature/creature_movement_info_entity.hpp"
#include "entity/reference_creature/creature_spell_data_entity.hpp"
#include "entity/reference_creature/dbc_emote_entity.hpp"
#include "entity/reference_creature/vehicle_entity.hpp"
#include "entity/reference_creature/waypoint_data_entity.hpp"
#include "entity/reference_item/currency_category_entity.hpp"
#include "entity/reference_item/dbc_item_entity.hpp"
#include "entity/reference_item/item_display_info_entity.hpp"
#include "entity/reference_item/item_limit_category_entity.hpp"
#include "entity/reference_item/item_purchase_group_entity.hpp"
#include "entity/reference_item/item_random_properties_entity.hpp"
#include "entity/reference_item/item_random_suffix_entity.hpp"
#include "entity/reference_item/item_visuals_entity.hpp"
#include "entity/reference_item/lock_entity.hpp"
#include "entity/reference_item/totem_category_entity.hpp"
#include "entity/reference_object/destructible_model_data_entity.hpp"
#include "entity/reference_object/game_object_art_kit_entity.hpp"
#include "entity/reference_object/game_object_display_info_entity.hpp"
#include "entity/reference_world/char_title_entity.hpp"
#include "entity/reference_world/cinematic_sequence_entity.hpp"
#include "entity/reference_world/dbc_faction_entity.hpp"
#include "entity/reference_world/dbc_faction_template_entity.hpp"
#include "entity/reference_world/holiday_entity.hpp"
#include "entity/reference_world/light_entity.hpp"
#include "entity/reference_world/liquid_type_entity.hpp"
#include "entity/reference_world/mail_template_entity.hpp"
#include "entity/reference_world/map_info_entity.hpp"
#include "entity/reference_world/skill_line_entity.hpp"
#include "entity/reference_world/sound_ambience_entity.hpp"
#include "entity/reference_world/sound_provider_preferences_entity.hpp"
#include "entity/reference_world/taxi_path_entity.hpp"
#include "entity/reference_world/zone_intro_music_entity.hpp"
#include "entity/reference_world/zone_music_entity.hpp"
#include "entity/spell/spell_entity.hpp"
#include "entity/spell/spell_focus_object_entity.hpp"
#include "entity/spell/spell_icon_entity.hpp"
#include "entity/text/broadcast_text_entity.hpp"
#include "entity/text/gossip_menu_entity.hpp"
#include "entity/text/npc_text_entity.hpp"
#include "entity/text/page_text_entity.hpp"
#include "entity/text/point_of_interest_entity.hpp"
#include "widget/picker/repository_picker_delegate.hpp"

namespace zelk {

// Groups the getters behind one name; it holds no data of its own. Each delegate lives in a static
// local to its getter, so nothing is built at start-up and no order between source files matters.
// The language guards that first build against concurrent callers, and if the build throws, the
// next call tries again. A new key needs a declaration here and one ZELK_PICKER_KEY, or
// ZELK_PICKER_KEY_OF, in a source file. The row type in both places must agree, or the definition
// matches no declared member and the compiler rejects it; a used declaration without a definition
// fails at link time.
class ZelkEntityPickerDelegates {
 public:
  // Everything here is static, so an instance would have no use.
  ZelkEntityPickerDelegates() = delete;

  // World tables and the client-data copies their forms use.
  static const PickerDelegatePtr<BriefCreatureTemplateEntity>& creatureTemplate();
  static const PickerDelegatePtr<BriefItemTemplateEntity>& itemTemplate();
  static const PickerDelegatePtr<BriefQuestTemplateEntity>& questTemplate();
  static const PickerDelegatePtr<BriefGameObjectTemplateEntity>& gameObjectTemplate();
  // The loot tables have separate row types, one per table. A delegate for creature loot therefore
  // cannot be passed where one for reference loot is expected, although the keys read alike.
  static const PickerDelegatePtr<BriefReferenceLootTemplateEntity>& referenceLoot();
  static const PickerDelegatePtr<BriefCreatureLootTemplateEntity>& creatureLoot();
  static const PickerDelegatePtr<BriefSkinningLootTemplateEntity>& skinningLoot();
  static const PickerDelegatePtr<BriefPickpocketingLootTemplateEntity>& pickpocketLoot();
  static const PickerDelegatePtr<BriefGameObjectLootTemplateEntity>& gameObjectLoot();
  static const PickerDelegatePtr<BriefDisenchantLootTemplateEntity>& disenchantLoot();
  static const PickerDelegatePtr<BriefPointOfInterestEntity>& pointOfInterest();
  static const PickerDelegatePtr<BriefBroadcastTextEntity>& broadcastText();
  static const PickerDelegatePtr<BriefGossipMenuEntity>& gossipMenu();
  static const PickerDelegatePtr<BriefPageTextEntity>& pageText();
  static const PickerDelegatePtr<BriefNpcTextEntity>& npcText();
  // This key and randomPropertyGroup share one row type, so the compiler will not notice if a form
  // takes the wrong one of the two. Check the key's name against the field it serves.
  static const PickerDelegatePtr<BriefItemEnchantmentTemplateEntity>& randomSuffixGroup();
  static const PickerDelegatePtr<BriefItemEnchantmentTemplateEntity>& randomPropertyGroup();
  static const PickerDelegatePtr<BriefWaypointDataEntity>& waypointData();
  // Has the same row type as map(), so the two are interchangeable to the compiler but are
  // separate delegates with separate declarations.
  static const PickerDelegatePtr<BriefMapInfoEntity>& playerCreateMap();
  static const PickerDelegatePtr<BriefMailTemplateEntity>& mailTemplate();

  // Creature and object data.
  static const PickerDelegatePtr<BriefCreatureDisplayInfoEntity>& creatureDisplayInfo();
  // Its second filter is a spell text, and the list shows four spell names beside the key, so a
  // row can be recognised without knowing its number.
  static const PickerDelegatePtr<BriefCreatureSpellDataEntity>& creatureSpellData();
  // Can be searched by key alone; the one other column is the smooth facing chase rate.
  static const PickerDelegatePtr<BriefCreatureMovementInfoEntity>& creatureMovementInfo();
  // Lists the school and mechanics masks as stored, and joins the AoE and chain flags in a single
  // column. The comment is both a filter and the flexible column.
  static const PickerDelegatePtr<BriefCreatureImmunityEntity>& creatureImmunity();
  // The list shows texture variation 0 and attached model 0 of a kit, while the second filter is a
  // resource path.
  static const PickerDelegatePtr<BriefGameObjectArtKitEntity>& gameObjectArtKit();
  // Game objects have a display table apart from the creatures' one. The row type differs from
  // that of creatureDisplayInfo, so the two keys cannot be mixed up unnoticed.
  static const PickerDelegatePtr<BriefGameObjectDisplayInfoEntity>& gameObjectDisplayInfo();
  // Has a key filter but no name filter; the columns for states 1 to 3 help to tell the rows
  // apart.
  static const PickerDelegatePtr<BriefDestructibleModelDataEntity>& destructibleModelData();
  // Searched by key alone, with the flags and the turn speed as the other columns.
  static const PickerDelegatePtr<BriefVehicleEntity>& vehicle();

  // Item data.
  static const PickerDelegatePtr<BriefDbcItemEntity>& handEquippableDbcItem();
  // Rows of the suffix table itself. A field that stores an enchantment template group needs
  // randomSuffixGroup instead, whose rows are of another type.
  static const PickerDelegatePtr<BriefItemRandomSuffixEntity>& itemRandomSuffix();
  // The counterpart for random properties: single rows here, groups under randomPropertyGroup.
  static const PickerDelegatePtr<BriefItemRandomPropertiesEntity>& itemRandomProperties();
  static const PickerDelegatePtr<BriefItemDisplayInfoEntity>& itemDisplayInfo();
  static const PickerDelegatePtr<BriefItemPurchaseGroupEntity>& itemPurchaseGroup();
  static const PickerDelegatePtr<BriefItemLimitCategoryEntity>& itemLimitCategory();
  static const PickerDelegatePtr<BriefTotemCategoryEntity>& totemCategory();
  static const PickerDelegatePtr<BriefCurrencyCategoryEntity>& currencyCategory();
  static const PickerDelegatePtr<BriefItemVisualsEntity>& itemVisuals();
  static const PickerDelegatePtr<BriefLockEntity>& lock();

  // World data.
  static const PickerDelegatePtr<BriefMapInfoEntity>& map();
  static const PickerDelegatePtr<BriefLiquidTypeEntity>& liquidType();
  static const PickerDelegatePtr<BriefLightEntity>& light();
  static const PickerDelegatePtr<BriefSoundProviderPreferencesEntity>& soundProviderPreferences();
  static const PickerDelegatePtr<BriefZoneIntroMusicEntity>& zoneIntroMusic();
  static const PickerDelegatePtr<BriefZoneMusicEntity>& zoneMusic();
  static const PickerDelegatePtr<BriefSoundAmbienceEntity>& soundAmbience();
  static const PickerDelegatePtr<BriefCharTitleEntity>& charTitle();
  static const PickerDelegatePtr<BriefHolidayEntity>& holiday();
  static const PickerDelegatePtr<BriefTaxiPathEntity>& taxiPath();
  static const PickerDelegatePtr<BriefCinematicSequenceEntity>& cinematicSequence();
  static const PickerDelegatePtr<BriefDbcFactionEntity>& dbcFaction();
  // Factions and faction templates are separate tables with separate row types. A field must use
  // the key of the table it references, since a number from one means something else in the other.
  static const PickerDelegatePtr<BriefDbcFactionTemplateEntity>& dbcFactionTemplate();
  static const PickerDelegatePtr<BriefSkillLineEntity>& skillLine();
  // Rows of the emote table itself, unlike emote(), whose rows are emote texts.
  static const PickerDelegatePtr<BriefDbcEmoteEntity>& dbcEmote();
  // Besides its key and zhCN name, a row shows the continent id as a bare number.
  static const PickerDelegatePtr<BriefAreaTableEntity>& areaTable();
  // The name is shorter than what it lists: the row type is the emote text, and the emote it
  // refers to is the emoteId column. A field that stores an emote id wants dbcEmote().
  static const PickerDelegatePtr<BriefEmoteTextEntity>& emote();
  // The text content itself, searched by key or by text and shown in zhCN.
  static const PickerDelegatePtr<BriefEmoteTextDataEntity>& emoteTextData();

  // Achievements, talents, stats and quest info.
  static const PickerDelegatePtr<BriefAchievementEntity>& achievement();
  // The parent column shows the parent category as a number, not as a name.
  static const PickerDelegatePtr<BriefAchievementCategoryEntity>& achievementCategory();
  // The list shows the first rank's spell alone, while the spell filter covers the other ranks
  // too. A search for a rank 3 spell can thus return a row in which that number appears nowhere.
  static const PickerDelegatePtr<BriefTalentEntity>& talent();
  static const PickerDelegatePtr<BriefTalentTabEntity>& talentTab();
  // The second column is computed from the row by displayStats() rather than read from one field.
  // The sole filter is the key.
  static const PickerDelegatePtr<BriefScalingStatDistributionEntity>& scalingStatDistribution();
  static const PickerDelegatePtr<BriefQuestInfoEntity>& questInfo();

  // Spell data.
  static const PickerDelegatePtr<BriefSpellEntity>& spell();
  // The icon and its caption come from the same file name, so what is read in the list can be
  // typed into the name filter.
  static const PickerDelegatePtr<BriefSpellIconEntity>& spellIcon();
  // The name column pairs the zhCN name with the enUS one as its fallback, unlike most client-data
  // keys that show a zhCN name.
  static const PickerDelegatePtr<BriefSpellFocusObjectEntity>& spellFocusObject();

  // Enchantments, item sets, gems and extended costs.
  static const PickerDelegatePtr<BriefSpellItemEnchantmentEntity>& spellItemEnchantment();
  // The id is the sole filter and the sole column, which is why that column takes the flexible
  // width.
  static const PickerDelegatePtr<BriefSpellItemEnchantmentConditionEntity>& spellItemEnchantmentCondition();
  static const PickerDelegatePtr<BriefItemSetEntity>& itemSet();
  // The enchantment appears as its id; spellItemEnchantment() is the key that lists enchantments
  // by name.
  static const PickerDelegatePtr<BriefGemPropertyEntity>& gemProperty();
  // Lists honor points, arena points and arena bracket beside the key, and sets its own text for
  // an empty result.
  static const PickerDelegatePtr<BriefItemExtendedCostEntity>& itemExtendedCost();
};

}  // namespace zelk

// One key's getter: the delegate built from its declaration on first read.
#define ZELK_PICKER_KEY(key, Repo, ...) ZELK_PICKER_KEY_OF(key, Repo, Repo::BriefType, Repo::FilterType, __VA_ARGS__)
// The same over a repository whose list row or filter is not its own types.
#define ZELK_PICKER_KEY_OF(key, Repo, Brief, Filter, ...)                                                  \
  const ::zelk::PickerDelegatePtr<Brief>& ZelkEntityPickerDelegates::key() {                             \
    static const auto delegate =                                                                         \
        ::zelk::repositoryPickerDelegate(::zelk::RepositoryPickerKey<Repo, Brief, Filter>__VA_ARGS__);    \
    return delegate;                                                                                     \
  }
