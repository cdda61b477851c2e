// The expectations of every catalogue key: one declaration per key.
#pragma once

#include "picker_catalogue_cases.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_achievement/emote_text_data_repository.hpp"
#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "repository/dbc_achievement/talent_repository.hpp"
#include "repository/dbc_achievement/talent_tab_repository.hpp"
#include "repository/dbc_item/gem_property_repository.hpp"
#include "repository/dbc_item/item_extended_cost_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/spell/spell_duration_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_range_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_immunity_repository.hpp"
#include "repository/reference_creature/creature_model_data_repository.hpp"
#include "repository/reference_creature/creature_movement_info_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/dbc_emote_repository.hpp"
#include "repository/reference_creature/vehicle_repository.hpp"
#include "repository/reference_creature/waypoint_data_repository.hpp"
#include "repository/reference_item/currency_category_repository.hpp"
#include "repository/reference_item/dbc_item_repository.hpp"
#include "repository/reference_item/item_display_info_repository.hpp"
#include "repository/reference_item/item_limit_category_repository.hpp"
#include "repository/reference_item/item_purchase_group_repository.hpp"
#include "repository/reference_item/item_random_properties_repository.hpp"
#include "repository/reference_item/item_random_suffix_repository.hpp"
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
#include "support/test_database.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_entity_picker_delegates_spell_lookups.hpp"

namespace zelk::test {

// An empty optional holds the place of a column for which no fixed width is expected, so that a
// columnWidths list still has one entry per column label. The constant is visible in the whole of
// zelk::test, and a local F declared there would hide it.
inline constexpr std::optional<double> F = std::nullopt;  // a flexible column

// Pairs each client-data table with the columns taken from its entity type. The optional third
// list gives single columns a value of their own: {"ModelID", "ID"} ties display row 7 to model
// row 7, and {"InventoryType", "13"} gives the item rows one shared value. Expected cells in
// pickerKeyCases() rest on these ties, so change both together. zelk.dbc_creature_model_data is no
// key's own table, but creatureDisplayInfo takes its model names from there.
inline const std::vector<CatalogueTable>& catalogueTables() {
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // returned reference. Because the function is inline, all translation units that include this
  // header share the one object.
  static const std::vector<CatalogueTable> all{
      {"zelk.dbc_creature_display_info", recordColumns<CreatureDisplayInfoEntity>(), {{"ModelID", "ID"}}},
      {"zelk.dbc_creature_model_data", recordColumns<CreatureModelDataEntity>()},
      {"zelk.dbc_creature_spell_data",
       recordColumns<CreatureSpellDataEntity>(),
       {{"Spells0", "ID"}, {"Spells1", "ID"}, {"Spells2", "ID"}, {"Spells3", "ID"}}},
      {"zelk.dbc_creature_movement_info", recordColumns<CreatureMovementInfoEntity>()},
      {"zelk.dbc_vehicle", recordColumns<VehicleEntity>()},
      {"zelk.dbc_emotes", recordColumns<DbcEmoteEntity>()},
      {"zelk.dbc_game_object_display_info", recordColumns<GameObjectDisplayInfoEntity>()},
      {"zelk.dbc_game_object_art_kit", recordColumns<GameObjectArtKitEntity>()},
      {"zelk.dbc_destructible_model_data", recordColumns<DestructibleModelDataEntity>()},
      {"zelk.dbc_item", recordColumns<DbcItemEntity>(), {{"InventoryType", "13"}}},
      {"zelk.dbc_item_display_info", recordColumns<ItemDisplayInfoEntity>()},
      {"zelk.dbc_item_visuals", recordColumns<ItemVisualsEntity>()},
      {"zelk.dbc_item_random_properties", recordColumns<ItemRandomPropertiesEntity>()},
      {"zelk.dbc_item_random_suffix", recordColumns<ItemRandomSuffixEntity>()},
      {"zelk.dbc_lock", recordColumns<LockEntity>()},
      {"zelk.dbc_item_purchase_group", recordColumns<ItemPurchaseGroupEntity>()},
      {"zelk.dbc_item_limit_category", recordColumns<ItemLimitCategoryEntity>()},
      {"zelk.dbc_currency_category", recordColumns<CurrencyCategoryEntity>()},
      {"zelk.dbc_totem_category", recordColumns<TotemCategoryEntity>()},
      {"zelk.dbc_map", recordColumns<MapInfoEntity>()},
      {"zelk.dbc_light", recordColumns<LightEntity>()},
      {"zelk.dbc_taxi_path", recordColumns<TaxiPathEntity>()},
      {"zelk.dbc_faction", recordColumns<DbcFactionEntity>()},
      {"zelk.dbc_faction_template", recordColumns<DbcFactionTemplateEntity>(), {{"Faction", "ID"}}},
      {"zelk.dbc_cinematic_sequences", recordColumns<CinematicSequenceEntity>()},
      {"zelk.dbc_skill_line", recordColumns<SkillLineEntity>()},
      {"zelk.dbc_char_titles", recordColumns<CharTitleEntity>()},
      {"zelk.dbc_holidays", recordColumns<HolidayEntity>()},
      {"zelk.dbc_liquid_type", recordColumns<LiquidTypeEntity>()},
      {"zelk.dbc_mail_template", recordColumns<MailTemplateEntity>()},
      {"zelk.dbc_sound_provider_preferences", recordColumns<SoundProviderPreferencesEntity>()},
      {"zelk.dbc_sound_ambience", recordColumns<SoundAmbienceEntity>()},
      {"zelk.dbc_zone_music", recordColumns<ZoneMusicEntity>()},
      {"zelk.dbc_zone_intro_music_table", recordColumns<ZoneIntroMusicEntity>()},
      {"zelk.dbc_spell", recordColumns<SpellEntity>(), {{"SpellIconID", "ID"}}},
      {"zelk.dbc_spell_icon", recordColumns<SpellIconEntity>()},
      {"zelk.dbc_spell_focus_object", recordColumns<SpellFocusObjectEntity>()},
      {"zelk.dbc_spell_range", recordColumns<SpellRangeEntity>()},
      {"zelk.dbc_spell_duration", recordColumns<SpellDurationEntity>()},
      {"zelk.dbc_area_table", recordColumns<AreaTableEntity>()},
      {"zelk.dbc_emotes_text", recordColumns<EmoteTextEntity>()},
      {"zelk.dbc_emotes_text_data", recordColumns<EmoteTextDataEntity>()},
      {"zelk.dbc_achievement", recordColumns<AchievementEntity>()},
      {"zelk.dbc_achievement_category", recordColumns<AchievementCategoryEntity>()},
      {"zelk.dbc_talent", recordColumns<TalentEntity>()},
      {"zelk.dbc_talent_tab", recordColumns<TalentTabEntity>()},
      {"zelk.dbc_scaling_stat_distribution", recordColumns<ScalingStatDistributionEntity>()},
      {"zelk.dbc_quest_info", recordColumns<QuestInfoEntity>()},
      {"zelk.dbc_quest_sort", recordColumns<QuestSortEntity>()},
      {"zelk.dbc_spell_item_enchantment", recordColumns<SpellItemEnchantmentEntity>()},
      {"zelk.dbc_spell_item_enchantment_condition", recordColumns<SpellItemEnchantmentConditionEntity>()},
      {"zelk.dbc_item_set", recordColumns<ItemSetEntity>()},
      {"zelk.dbc_gem_properties", recordColumns<GemPropertyEntity>()},
      {"zelk.dbc_item_extended_cost", recordColumns<ItemExtendedCostEntity>()},
  };
  return all;
}

// The first two are filled here; the others keep the fixture's rows.
inline std::vector<std::string> catalogueWorldTables() {
  // These names carry no schema, unlike the zelk. tables above, so whoever uses the list has to
  // supply it. Each unqualified .table in pickerKeyCases() appears here, and some have a _locale
  // partner beside them. The vector is built anew on each call and belongs to the caller.
  return {"creature_immunities", "waypoint_data",       "creature_template",       "creature_template_locale",
          "item_template",       "item_template_locale", "quest_template",          "quest_template_locale",
          "gameobject_template", "gameobject_template_locale", "creature_loot_template", "skinning_loot_template",
          "pickpocketing_loot_template", "gameobject_loot_template", "disenchant_loot_template",
          "reference_loot_template", "points_of_interest", "points_of_interest_locale", "broadcast_text",
          "gossip_menu", "npc_text", "npc_text_locale", "page_text", "page_text_locale",
          "item_enchantment_template"};
}

// Immunity n: SchoolMask n + 1, MechanicsMask n * 1000 + 3, AoE n % 2,
// chain the other; path n has n % 3 + 1 points.
inline void fillCatalogueWorldTables(AdminConnection& admin, const std::string& db) {
  // Both tables are emptied before anything is inserted. Rows left from the fixture or from an
  // earlier fill could clash with the new IDs, and they would show cells that the formulas below
  // don't describe. The text in db goes straight in front of the table name, so a schema prefix
  // must bring its own dot.
  admin.exec("DELETE FROM " + db + "creature_immunities");
  admin.exec("DELETE FROM " + db + "waypoint_data");
  // Each table gets one multi-row INSERT, which the loop extends tuple by tuple. Until the first
  // tuple is added the text ends in VALUES, which is not valid SQL, so kCatalogueRows must be at
  // least 1.
  std::string immunities = "INSERT INTO " + db +
                           "creature_immunities (ID, SchoolMask, DispelTypeMask, MechanicsMask, Effects, Auras, "
                           "ImmuneAoE, ImmuneChain, Comment) VALUES ";
  // Only the path and point numbers are named, since the picker is expected to show just the path
  // and how many points it has. Any other column of the table takes its default.
  std::string points = "INSERT INTO " + db + "waypoint_data (id, point) VALUES ";
  // IDs run from 1 without gaps, so n serves as the row number and as the ID. The cell functions
  // in pickerKeyCases() rely on that when they return num(n) for the ID column.
  for (int n = 1; n <= kCatalogueRows; ++n) {
    const std::string s = std::to_string(n);
    // Row 4 becomes (4, 5, 0, 4003, '', '', 0, 1, 't4_8'). The creatureImmunity case repeats these
    // formulas by hand instead of reading them from here, so a change to one needs the same change
    // to the other. The two flags always differ, so swapped flags would show up in the cell text.
    immunities += (n > 1 ? ", (" : "(") + s + ", " + std::to_string(n + 1) + ", 0, " + std::to_string(n * 1000 + 3) +
                  ", '', '', " + std::to_string(n % 2) + ", " + std::to_string(1 - n % 2) + ", 't" + s + "_8')";
    // The separator looks at both counters because only the tuple with n = 1 and p = 1 opens the
    // list; testing p alone would leave out the comma at the start of every later path. The text
    // runs (1, 1), (1, 2), (2, 1), (2, 2), (2, 3), (3, 1) and so on. The uneven counts let the
    // waypointData case tell one path from the next.
    for (int p = 1; p <= n % 3 + 1; ++p) points += (n > 1 || p > 1 ? ", (" : "(") + s + ", " + std::to_string(p) + ")";
  }
  admin.exec(immunities);
  admin.exec(points);
}

// Rows that the restricted keys leave out: a dungeon map, a helmet.
inline void restrictCatalogueRows(AdminConnection& admin) {
  // The client-data rows must already exist, because an UPDATE that matches nothing succeeds
  // silently. The playerCreateMap case counts on this change: it expects kCatalogueRows - 1 listed
  // rows, while the map case over the same table expects no such loss.
  admin.exec("UPDATE zelk.dbc_map SET InstanceType = 1 WHERE ID = 5");
  // Item 9 moves away from the value 13 that catalogueTables() gives the column, and so drops out
  // of handEquippableDbcItem, which also expects kCatalogueRows - 1 rows. There must be at least
  // nine generated rows for this to have an effect.
  admin.exec("UPDATE zelk.dbc_item SET InventoryType = 1 WHERE ID = 9");
}

// Turns the literals of a case into Qt strings in the order given, which is the order of the
// filters or columns they describe. An empty list gives an empty QStringList.
inline QStringList labels(std::initializer_list<const char*> texts) {
  QStringList out;
  // The bytes are decoded as UTF-8, so the compiler must also store narrow literals as UTF-8. With
  // another execution character set the Chinese labels would come out garbled and no comparison
  // with the real ones would match.
  for (const char* t : texts) out << QString::fromUtf8(t);
  return out;
}

// A cell of the key's own table in row n.
inline std::function<QStringList(qint64)> own(std::string table, std::vector<std::string> columns) {
  // The table name and the column list are captured by copy because the returned function is
  // stored in a case and runs long after this call has ended. Captured references would point at
  // parameters that no longer exist.
  return [table, columns](qint64 n) {
    QStringList out;
    // Cells come out in the order of the column list, so that list has to follow the order of
    // columnLabels. own("zelk.dbc_totem_category", {"ID", "Name_lang_zhCN"}) called with 3 gives
    // the ID text and then the name text of row 3.
    for (const auto& c : columns) out << storedText(table, c, n);
    return out;
  };
}

// Holds what is expected of each picker key: the texts it shows, its filters and columns, its
// table and, for generated tables, the cells of row n. Most cases take their cells from own();
// those that join tables, combine columns or follow fillCatalogueWorldTables() use a lambda.
// textFilter is the zero-based place of the text search in filterLabels, and textColumn is the
// column it searches, in textTable if that is given and otherwise in .table. The fields are
// designated initializers, so they must stay in the declaration order of the struct, and fields
// left out keep their defaults.
inline const std::vector<PickerKeyCase>& pickerKeyCases() {
  using D = ZelkEntityPickerDelegates;
  // The lambda is called on the spot, which lets the list be assembled with push_back and still
  // end up in a const static. It runs once, on the first call, so the cases share one state for
  // the whole program.
  static const std::vector<PickerKeyCase> all = [] {
    std::vector<PickerKeyCase> k;
    // World tables and their client-data copies.
    k.push_back(pickerKeyCase<WaypointDataRepository>(
        "waypointData", &D::waypointData,
        {.title = "路径", .failureText = "搜索路径失败", .filterLabels = labels({"路径 ID"}),
         .columnLabels = labels({"路径 ID", "路径点数"}), .columnWidths = {160, F}, .table = "waypoint_data",
         .cells = [](qint64 n) { return QStringList{num(n), num(n % 3 + 1)}; }}));
    // Shares its repository and table with the map key below, but shows no PVP column and leaves
    // out the map that restrictCatalogueRows() turns into a dungeon. That is why listed is one
    // below the number of generated rows.
    k.push_back(pickerKeyCase<MapInfoRepository>(
        "playerCreateMap", &D::playerCreateMap,
        {.title = "出生地图", .failureText = "搜索出生地图失败", .filterLabels = labels({"地图ID", "地图名称"}),
         .columnLabels = labels({"编号", "名称", "类型"}), .columnWidths = {120, F, 120}, .table = "zelk.dbc_map",
         .textFilter = 1, .textColumn = "MapName_lang_zhCN",
         .cells = own("zelk.dbc_map", {"ID", "MapName_lang_zhCN", "InstanceType"}), .listed = kCatalogueRows - 1}));
    // The subject and the body are both flexible, but only the subject is searched, so the text
    // filter names Subject_lang_zhCN alone.
    k.push_back(pickerKeyCase<MailTemplateRepository>(
        "mailTemplate", &D::mailTemplate,
        {.title = "邮件模板", .failureText = "搜索邮件模板失败", .filterLabels = labels({"邮件模板 ID", "邮件主题"}),
         .columnLabels = labels({"编号", "主题", "正文"}), .columnWidths = {120, F, F}, .table = "zelk.dbc_mail_template",
         .textFilter = 1, .textColumn = "Subject_lang_zhCN",
         .cells = own("zelk.dbc_mail_template", {"ID", "Subject_lang_zhCN", "Body_lang_zhCN"})}));
    // Creature and object data.
    k.push_back(pickerKeyCase<CreatureDisplayInfoRepository>(
        "creatureDisplayInfo", &D::creatureDisplayInfo,
        {.title = "生物显示信息", .failureText = "搜索生物显示信息失败",
         .filterLabels = labels({"显示信息 ID", "模型名称"}), .columnLabels = labels({"编号", "模型 ID", "模型名称"}),
         .columnWidths = {120, 120, F}, .table = "zelk.dbc_creature_display_info", .textFilter = 1,
         .textTable = "zelk.dbc_creature_model_data", .textColumn = "ModelName",
         .cells = [](qint64 n) {
           // The model ID equals the row number because catalogueTables() sets ModelID to ID. The
           // same tie lets the model name be looked up at row n of the model table. Without it,
           // the second and third cells would both need the stored reference.
           return QStringList{num(n), num(n), storedText("zelk.dbc_creature_model_data", "ModelName", n)};
         }}));
    // The search text is a spell name, which lives in zelk.dbc_spell, so textTable points away
    // from the key's own table. The headings count the spells from 1 while the columns behind them
    // run from Spells0 to Spells3.
    k.push_back(pickerKeyCase<CreatureSpellDataRepository>(
        "creatureSpellData", &D::creatureSpellData,
        {.title = "宠物技能", .failureText = "搜索宠物技能失败", .filterLabels = labels({"编号", "技能名称"}),
         .columnLabels = labels({"编号", "技能1", "技能2", "技能3", "技能4"}), .columnWidths = {120, F, F, F, F},
         .table = "zelk.dbc_creature_spell_data", .textFilter = 1, .textTable = "zelk.dbc_spell",
         .textColumn = "Name_lang_zhCN", .cells = [](qint64 n) {
           // One lookup serves four cells, since all four spell columns of row n are set to the
           // row's own ID. Row 6 therefore shows the name of spell 6 four times.
           const QString name = storedText("zelk.dbc_spell", "Name_lang_zhCN", n);
           return QStringList{num(n), name, name, name, name};
         }}));
    // Has an ID filter only, so textFilter and textColumn are left at their defaults. The same
    // holds for the other cases below that name no text column.
    k.push_back(pickerKeyCase<CreatureMovementInfoRepository>(
        "creatureMovementInfo", &D::creatureMovementInfo,
        {.title = "生物移动信息", .failureText = "搜索生物移动信息失败", .filterLabels = labels({"编号"}),
         .columnLabels = labels({"编号", "平滑转向追逐速率"}), .columnWidths = {120, F},
         .table = "zelk.dbc_creature_movement_info",
         .cells = own("zelk.dbc_creature_movement_info", {"ID", "SmoothFacingChaseRate"})}));
    k.push_back(pickerKeyCase<CreatureImmunityRepository>(
        "creatureImmunity", &D::creatureImmunity,
        {.title = "生物免疫配置", .failureText = "搜索生物免疫配置失败", .filterLabels = labels({"配置 ID", "注释"}),
         .columnLabels = labels({"配置 ID", "法术学派掩码", "机制掩码", "AoE / 链式", "注释"}),
         .columnWidths = {120, 120, 120, 120, F}, .table = "creature_immunities", .textFilter = 1,
         .textColumn = "Comment", .cells = [](qint64 n) {
           // For n = 4 the cells are 4, 5, 4003, "0 / 1" and t4_8, matching the row that
           // fillCatalogueWorldTables() writes. The two flags share one cell, so five cells cover
           // six stored values. In t%1_8 the underscore ends the place marker; a digit right after
           // %1 would be read as part of its number.
           return QStringList{num(n), num(n + 1), num(n * 1000 + 3),
                              QStringLiteral("%1 / %2").arg(n % 2).arg(1 - n % 2), QStringLiteral("t%1_8").arg(n)};
         }}));
    // The search runs over AttachModel0, which is the third column on screen and not the second as
    // in most named tables. Only the first texture and the first model of a row are shown.
    k.push_back(pickerKeyCase<GameObjectArtKitRepository>(
        "gameObjectArtKit", &D::gameObjectArtKit,
        {.title = "游戏对象 ArtKit", .failureText = "搜索 GameObjectArtKit.dbc 失败",
         .filterLabels = labels({"ArtKit ID", "资源路径"}), .columnLabels = labels({"ID", "纹理", "附加模型"}),
         .columnWidths = {120, F, F}, .table = "zelk.dbc_game_object_art_kit", .textFilter = 1,
         .textColumn = "AttachModel0",
         .cells = own("zelk.dbc_game_object_art_kit", {"ID", "TextureVariation0", "AttachModel0"})}));
    // The failure text names the client file instead of the translated title. Several cases do
    // this and others don't, so the message can't be derived from the title and is written out for
    // each key.
    k.push_back(pickerKeyCase<GameObjectDisplayInfoRepository>(
        "gameObjectDisplayInfo", &D::gameObjectDisplayInfo,
        {.title = "游戏对象显示信息", .failureText = "搜索 GameObjectDisplayInfo.dbc 失败",
         .filterLabels = labels({"显示 ID", "模型名称"}), .columnLabels = labels({"ID", "模型名称"}),
         .columnWidths = {120, F}, .table = "zelk.dbc_game_object_display_info", .textFilter = 1,
         .textColumn = "ModelName", .cells = own("zelk.dbc_game_object_display_info", {"ID", "ModelName"})}));
    // The headings and the columns both count the states from 1 here, unlike the tables whose
    // numbered columns start at 0.
    k.push_back(pickerKeyCase<DestructibleModelDataRepository>(
        "destructibleModelData", &D::destructibleModelData,
        {.title = "可破坏模型数据", .failureText = "搜索 DestructibleModelData.dbc 失败",
         .filterLabels = labels({"模型数据 ID"}), .columnLabels = labels({"ID", "状态 1 WMO", "状态 2 WMO", "状态 3 WMO"}),
         .columnWidths = {120, F, F, F}, .table = "zelk.dbc_destructible_model_data",
         .cells = own("zelk.dbc_destructible_model_data", {"ID", "State1WMO", "State2WMO", "State3WMO"})}));
    // Vehicles have no name column to search, so the ID is the only filter, and the turn speed
    // takes the flexible width.
    k.push_back(pickerKeyCase<VehicleRepository>(
        "vehicle", &D::vehicle,
        {.title = "载具", .failureText = "搜索载具失败", .filterLabels = labels({"载具ID"}),
         .columnLabels = labels({"编号", "标识", "转向速度"}), .columnWidths = {120, 120, F}, .table = "zelk.dbc_vehicle",
         .cells = own("zelk.dbc_vehicle", {"ID", "Flags", "TurnSpeed"})}));
    // Item data.
    k.push_back(pickerKeyCase<DbcItemRepository>(
        "handEquippableDbcItem", &D::handEquippableDbcItem,
        {.title = "可持握物品", .failureText = "搜索 Item.dbc 物品失败", .filterLabels = labels({"物品 ID"}),
         .columnLabels = labels({"物品 ID", "类 / 子类", "装备位置", "显示 ID"}), .columnWidths = {140, 140, 120, F},
         .table = "zelk.dbc_item", .cells = [](qint64 n) {
           // Class and subclass are joined into one cell, so four headings cover five stored
           // values. The 13 is written out because catalogueTables() fixes InventoryType to it for
           // the generated rows; item 9, the one that is changed afterwards, isn't listed at all.
           return QStringList{num(n),
                              storedText("zelk.dbc_item", "ClassID", n) + " / " +
                                  storedText("zelk.dbc_item", "SubclassID", n),
                              QStringLiteral("13"), storedText("zelk.dbc_item", "DisplayInfoID", n)};
         }, .listed = kCatalogueRows - 1}));
    // Two names are shown but only the localized one is searched, so a term that occurs just in
    // InternalName is not part of what the text filter is expected to find.
    k.push_back(pickerKeyCase<ItemRandomSuffixRepository>(
        "itemRandomSuffix", &D::itemRandomSuffix,
        {.title = "随机后缀", .failureText = "搜索随机后缀失败", .filterLabels = labels({"后缀ID", "后缀名称"}),
         .columnLabels = labels({"编号", "名称", "内部名称"}), .columnWidths = {120, F, F},
         .table = "zelk.dbc_item_random_suffix", .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_item_random_suffix", {"ID", "Name_lang_zhCN", "InternalName"})}));
    // Takes the same form as the suffix case but without the internal name, and reads its own
    // table. The two keys differ in repository, title and filter labels, so neither can stand in
    // for the other.
    k.push_back(pickerKeyCase<ItemRandomPropertiesRepository>(
        "itemRandomProperties", &D::itemRandomProperties,
        {.title = "随机属性", .failureText = "搜索随机属性失败", .filterLabels = labels({"属性ID", "属性名称"}),
         .columnLabels = labels({"编号", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_item_random_properties",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_item_random_properties", {"ID", "Name_lang_zhCN"})}));
    // ModelName0 and InventoryIcon0 are the first of their numbered columns. The text filter
    // covers the model name only, although the icon is shown as text as well.
    k.push_back(pickerKeyCase<ItemDisplayInfoRepository>(
        "itemDisplayInfo", &D::itemDisplayInfo,
        {.title = "物品显示信息", .failureText = "搜索显示信息失败", .filterLabels = labels({"显示信息ID", "模型名称"}),
         .columnLabels = labels({"编号", "模型名称", "图标"}), .columnWidths = {120, F, F},
         .table = "zelk.dbc_item_display_info", .textFilter = 1, .textColumn = "ModelName0",
         .cells = own("zelk.dbc_item_display_info", {"ID", "ModelName0", "InventoryIcon0"})}));
    // One of the two cases that set emptyText; the other is itemExtendedCost. Every other case
    // leaves the text for an empty list at the struct's default.
    k.push_back(pickerKeyCase<ItemPurchaseGroupRepository>(
        "itemPurchaseGroup", &D::itemPurchaseGroup,
        {.title = "选择物品购买组", .failureText = "搜索物品购买组失败", .filterLabels = labels({"编号", "名称"}),
         .columnLabels = labels({"编号", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_item_purchase_group",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_item_purchase_group", {"ID", "Name_lang_zhCN"}), .emptyText = "暂无数据"}));
    // The quantity has a fixed width, so the name in the middle is the one column that can take up
    // the remaining space.
    k.push_back(pickerKeyCase<ItemLimitCategoryRepository>(
        "itemLimitCategory", &D::itemLimitCategory,
        {.title = "物品限制类别", .failureText = "搜索物品限制类别失败", .filterLabels = labels({"ID", "名称"}),
         .columnLabels = labels({"ID", "名称", "数量"}), .columnWidths = {120, F, 120},
         .table = "zelk.dbc_item_limit_category", .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_item_limit_category", {"ID", "Name_lang_zhCN", "Quantity"})}));
    k.push_back(pickerKeyCase<TotemCategoryRepository>(
        "totemCategory", &D::totemCategory,
        {.title = "图腾类别", .failureText = "搜索图腾类别失败", .filterLabels = labels({"ID", "名称"}),
         .columnLabels = labels({"ID", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_totem_category",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_totem_category", {"ID", "Name_lang_zhCN"})}));
    // The heading for the last column says only that it is a flag; the cell is the stored number,
    // with no decoding into names.
    k.push_back(pickerKeyCase<CurrencyCategoryRepository>(
        "currencyCategory", &D::currencyCategory,
        {.title = "货币分类", .failureText = "搜索 CurrencyCategory.dbc 货币分类失败",
         .filterLabels = labels({"分类 ID", "分类名称"}), .columnLabels = labels({"编号", "名称", "标志"}),
         .columnWidths = {120, F, 120}, .table = "zelk.dbc_currency_category", .textFilter = 1,
         .textColumn = "Name_lang_zhCN", .cells = own("zelk.dbc_currency_category", {"ID", "Name_lang_zhCN", "Flags"})}));
    // Lists all five slots after the ID, so six labels, six widths and six cells have to stay in
    // step if a slot is added or removed.
    k.push_back(pickerKeyCase<ItemVisualsRepository>(
        "itemVisuals", &D::itemVisuals,
        {.title = "物品视觉", .failureText = "搜索 ItemVisuals.dbc 失败", .filterLabels = labels({"ID"}),
         .columnLabels = labels({"ID", "视觉效果槽 0", "视觉效果槽 1", "视觉效果槽 2", "视觉效果槽 3", "视觉效果槽 4"}),
         .columnWidths = {120, F, F, F, F, F}, .table = "zelk.dbc_item_visuals",
         .cells = own("zelk.dbc_item_visuals", {"ID", "Slot0", "Slot1", "Slot2", "Slot3", "Slot4"})}));
    // A lock row has numbered columns, and the case expects only the ones ending in 0. A lock that
    // differs from another only in a later slot looks the same in this list.
    k.push_back(pickerKeyCase<LockRepository>(
        "lock", &D::lock,
        {.title = "锁", .failureText = "搜索锁失败", .filterLabels = labels({"锁ID"}),
         .columnLabels = labels({"编号", "类型", "索引", "技能"}), .columnWidths = {120, 120, 120, F},
         .table = "zelk.dbc_lock", .cells = own("zelk.dbc_lock", {"ID", "Type0", "Index0", "Skill0"})}));
    // World data.
    k.push_back(pickerKeyCase<MapInfoRepository>(
        "map", &D::map,
        {.title = "地图", .failureText = "搜索地图失败", .filterLabels = labels({"地图ID", "地图名称"}),
         .columnLabels = labels({"编号", "名称", "类型", "PVP"}), .columnWidths = {120, F, 120, 120},
         .table = "zelk.dbc_map", .textFilter = 1, .textColumn = "MapName_lang_zhCN",
         .cells = own("zelk.dbc_map", {"ID", "MapName_lang_zhCN", "InstanceType", "PVP"})}));
    // The heading 类别 is backed by the SoundBank column, so look for that name in the record and
    // not for one that matches the heading.
    k.push_back(pickerKeyCase<LiquidTypeRepository>(
        "liquidType", &D::liquidType,
        {.title = "液体类型", .failureText = "搜索 LiquidType.dbc 失败", .filterLabels = labels({"液体类型 ID", "名称"}),
         .columnLabels = labels({"编号", "名称", "类别", "法术 ID"}), .columnWidths = {120, F, 120, 120},
         .table = "zelk.dbc_liquid_type", .textFilter = 1, .textColumn = "Name",
         .cells = own("zelk.dbc_liquid_type", {"ID", "Name", "SoundBank", "SpellID"})}));
    // There are two filters but no textFilter, because the second one takes a map ID and not a
    // piece of text. The map cell likewise shows the number from ContinentID and no name.
    k.push_back(pickerKeyCase<LightRepository>(
        "light", &D::light,
        {.title = "光照", .failureText = "搜索 Light.dbc 失败", .filterLabels = labels({"光照 ID", "地图 ID"}),
         .columnLabels = labels({"编号", "地图 ID", "坐标 X", "坐标 Y", "坐标 Z"}), .columnWidths = {120, 120, F, F, F},
         .table = "zelk.dbc_light",
         .cells = own("zelk.dbc_light", {"ID", "ContinentID", "GameCoords0", "GameCoords1", "GameCoords2"})}));
    k.push_back(pickerKeyCase<SoundProviderPreferencesRepository>(
        "soundProviderPreferences", &D::soundProviderPreferences,
        {.title = "声音提供器偏好", .failureText = "搜索 SoundProviderPreferences.dbc 失败",
         .filterLabels = labels({"偏好 ID", "描述"}), .columnLabels = labels({"编号", "描述", "标志"}),
         .columnWidths = {120, F, 120}, .table = "zelk.dbc_sound_provider_preferences", .textFilter = 1,
         .textColumn = "Description",
         .cells = own("zelk.dbc_sound_provider_preferences", {"ID", "Description", "Flags"})}));
    // The table name ends in _table, as the client file name does, while the key and the delegate
    // are just zoneIntroMusic. The table can't be derived from the key.
    k.push_back(pickerKeyCase<ZoneIntroMusicRepository>(
        "zoneIntroMusic", &D::zoneIntroMusic,
        {.title = "区域进入音乐", .failureText = "搜索 ZoneIntroMusicTable.dbc 失败",
         .filterLabels = labels({"进入音乐 ID", "名称"}), .columnLabels = labels({"编号", "名称", "声音 ID"}),
         .columnWidths = {120, F, 120}, .table = "zelk.dbc_zone_intro_music_table", .textFilter = 1,
         .textColumn = "Name", .cells = own("zelk.dbc_zone_intro_music_table", {"ID", "Name", "SoundID"})}));
    // Sounds0 is the day sound and Sounds1 the night sound, so the order of the two columns
    // carries the meaning. Swapping them would put each ID under the wrong heading.
    k.push_back(pickerKeyCase<ZoneMusicRepository>(
        "zoneMusic", &D::zoneMusic,
        {.title = "区域音乐", .failureText = "搜索 ZoneMusic.dbc 失败", .filterLabels = labels({"音乐 ID", "集合名称"}),
         .columnLabels = labels({"编号", "名称", "日间声音", "夜间声音"}), .columnWidths = {120, F, 120, 120},
         .table = "zelk.dbc_zone_music", .textFilter = 1, .textColumn = "SetName",
         .cells = own("zelk.dbc_zone_music", {"ID", "SetName", "Sounds0", "Sounds1"})}));
    // Uses the same day and night pairing as zoneMusic, with AmbienceID0 first, but the table has
    // no name to search and so the ID is the only filter.
    k.push_back(pickerKeyCase<SoundAmbienceRepository>(
        "soundAmbience", &D::soundAmbience,
        {.title = "环境声音", .failureText = "搜索 SoundAmbience.dbc 失败", .filterLabels = labels({"环境声音 ID"}),
         .columnLabels = labels({"编号", "日间声音", "夜间声音"}), .columnWidths = {120, F, F},
         .table = "zelk.dbc_sound_ambience",
         .cells = own("zelk.dbc_sound_ambience", {"ID", "AmbienceID0", "AmbienceID1"})}));
    k.push_back(pickerKeyCase<CharTitleRepository>(
        "charTitle", &D::charTitle,
        {.title = "称号", .failureText = "搜索称号失败", .filterLabels = labels({"称号ID", "称号名称"}),
         .columnLabels = labels({"编号", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_char_titles",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_char_titles", {"ID", "Name_lang_zhCN"})}));
    // HolidayNameID is the ID of a name record and not a name, so the case has no text filter and
    // shows the number as it is stored.
    k.push_back(pickerKeyCase<HolidayRepository>(
        "holiday", &D::holiday,
        {.title = "节日", .failureText = "搜索节日失败", .filterLabels = labels({"ID"}),
         .columnLabels = labels({"ID", "名称记录 ID", "纹理"}), .columnWidths = {120, 120, F}, .table = "zelk.dbc_holidays",
         .cells = own("zelk.dbc_holidays", {"ID", "HolidayNameID", "TextureFileName"})}));
    // Start and end are taxi node numbers, not place names. The three columns after the ID are all
    // flexible and share the remaining width.
    k.push_back(pickerKeyCase<TaxiPathRepository>(
        "taxiPath", &D::taxiPath,
        {.title = "飞行路径", .failureText = "搜索 TaxiPath.dbc 失败", .filterLabels = labels({"路径 ID"}),
         .columnLabels = labels({"ID", "起点", "终点", "费用"}), .columnWidths = {120, F, F, F},
         .table = "zelk.dbc_taxi_path", .cells = own("zelk.dbc_taxi_path", {"ID", "FromTaxiNode", "ToTaxiNode", "Cost"})}));
    // Only Camera0 is shown, in line with the heading that speaks of the first camera; a sequence
    // with more cameras isn't marked as such.
    k.push_back(pickerKeyCase<CinematicSequenceRepository>(
        "cinematicSequence", &D::cinematicSequence,
        {.title = "过场动画序列", .failureText = "搜索 CinematicSequences.dbc 失败", .filterLabels = labels({"序列 ID"}),
         .columnLabels = labels({"ID", "声音 ID", "首个镜头 ID"}), .columnWidths = {120, 160, F},
         .table = "zelk.dbc_cinematic_sequences",
         .cells = own("zelk.dbc_cinematic_sequences", {"ID", "SoundID", "Camera0"})}));
    k.push_back(pickerKeyCase<DbcFactionRepository>(
        "dbcFaction", &D::dbcFaction,
        {.title = "阵营", .failureText = "搜索阵营失败", .filterLabels = labels({"阵营ID", "阵营名称"}),
         .columnLabels = labels({"编号", "名称", "描述"}), .columnWidths = {120, F, F}, .table = "zelk.dbc_faction",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_faction", {"ID", "Name_lang_zhCN", "Description_lang_zhCN"})}));
    // textFilter is 2 here, as the faction name is the third of three filters; the second one
    // takes a faction ID. The name belongs to zelk.dbc_faction, so textTable is set too.
    k.push_back(pickerKeyCase<DbcFactionTemplateRepository>(
        "dbcFactionTemplate", &D::dbcFactionTemplate,
        {.title = "阵营模板", .failureText = "搜索阵营模板失败",
         .filterLabels = labels({"模板 ID", "阵营 ID", "阵营名称"}),
         .columnLabels = labels({"模板 ID", "阵营 ID", "阵营名称", "组 / 友好 / 敌对"}),
         .columnWidths = {120, 120, F, 120}, .table = "zelk.dbc_faction_template", .textFilter = 2,
         .textTable = "zelk.dbc_faction", .textColumn = "Name_lang_zhCN", .cells = [](qint64 n) {
           // The faction ID equals n because catalogueTables() sets Faction to ID, and so the name
           // can be read from faction row n. The last cell joins three group values in the order
           // of its heading: own group, friendly, hostile.
           const std::string t = "zelk.dbc_faction_template";
           return QStringList{num(n), num(n), storedText("zelk.dbc_faction", "Name_lang_zhCN", n),
                              storedText(t, "FactionGroup", n) + " / " + storedText(t, "FriendGroup", n) + " / " +
                                  storedText(t, "EnemyGroup", n)};
         }}));
    // The search column is DisplayName_lang_zhCN, not Name_lang_zhCN as in most localized tables,
    // so it can't be copied from a neighbouring case unchanged.
    k.push_back(pickerKeyCase<SkillLineRepository>(
        "skillLine", &D::skillLine,
        {.title = "技能线", .failureText = "搜索技能线失败", .filterLabels = labels({"技能线 ID", "技能线名称"}),
         .columnLabels = labels({"编号", "名称", "分类 ID"}), .columnWidths = {120, F, 120}, .table = "zelk.dbc_skill_line",
         .textFilter = 1, .textColumn = "DisplayName_lang_zhCN",
         .cells = own("zelk.dbc_skill_line", {"ID", "DisplayName_lang_zhCN", "CategoryID"})}));
    // This key lists zelk.dbc_emotes, searched by slash command. The similar key emote further
    // down lists zelk.dbc_emotes_text, searched by name, and refers to an emote through its
    // EmoteID column.
    k.push_back(pickerKeyCase<DbcEmoteRepository>(
        "dbcEmote", &D::dbcEmote,
        {.title = "生物表情", .failureText = "搜索生物表情失败", .filterLabels = labels({"表情 ID", "斜杠命令"}),
         .columnLabels = labels({"编号", "命令", "动画 ID"}), .columnWidths = {120, F, 120}, .table = "zelk.dbc_emotes",
         .textFilter = 1, .textColumn = "EmoteSlashCommand",
         .cells = own("zelk.dbc_emotes", {"ID", "EmoteSlashCommand", "AnimID"})}));
    // Client-data tables with editors of their own.
    k.push_back(pickerKeyCase<AreaTableRepository>(
        "areaTable", &D::areaTable,
        {.title = "区域", .failureText = "搜索区域失败", .filterLabels = labels({"区域ID", "区域名称"}),
         .columnLabels = labels({"编号", "名称", "地区编号"}), .columnWidths = {120, F, 120}, .table = "zelk.dbc_area_table",
         .textFilter = 1, .textColumn = "AreaName_lang_zhCN",
         .cells = own("zelk.dbc_area_table", {"ID", "AreaName_lang_zhCN", "ContinentID"})}));
    k.push_back(pickerKeyCase<EmoteTextRepository>(
        "emote", &D::emote,
        {.title = "表情", .failureText = "搜索表情失败", .filterLabels = labels({"表情ID", "表情名称"}),
         .columnLabels = labels({"编号", "名称", "表情编号"}), .columnWidths = {120, F, 120}, .table = "zelk.dbc_emotes_text",
         .textFilter = 1, .textColumn = "Name", .cells = own("zelk.dbc_emotes_text", {"ID", "Name", "EmoteID"})}));
    // Lists the texts themselves, a third emote table next to the ones behind dbcEmote and emote.
    // Each of the three has its own repository.
    k.push_back(pickerKeyCase<EmoteTextDataRepository>(
        "emoteTextData", &D::emoteTextData,
        {.title = "表情文本内容", .failureText = "搜索表情文本内容失败", .filterLabels = labels({"文本 ID", "文本内容"}),
         .columnLabels = labels({"编号", "文本"}), .columnWidths = {120, F}, .table = "zelk.dbc_emotes_text_data",
         .textFilter = 1, .textColumn = "Text_lang_zhCN",
         .cells = own("zelk.dbc_emotes_text_data", {"ID", "Text_lang_zhCN"})}));
    // Title and description share the flexible space, while the search covers Title_lang_zhCN
    // alone.
    k.push_back(pickerKeyCase<AchievementRepository>(
        "achievement", &D::achievement,
        {.title = "成就", .failureText = "搜索 Achievement.dbc 成就失败", .filterLabels = labels({"成就 ID", "成就名称"}),
         .columnLabels = labels({"编号", "名称", "说明"}), .columnWidths = {120, F, F}, .table = "zelk.dbc_achievement",
         .textFilter = 1, .textColumn = "Title_lang_zhCN",
         .cells = own("zelk.dbc_achievement", {"ID", "Title_lang_zhCN", "Description_lang_zhCN"})}));
    // The parent is shown as the stored number, so a nested category is not expected to show the
    // name of the one above it.
    k.push_back(pickerKeyCase<AchievementCategoryRepository>(
        "achievementCategory", &D::achievementCategory,
        {.title = "成就分类", .failureText = "搜索 Achievement_Category.dbc 分类失败",
         .filterLabels = labels({"分类 ID", "分类名称"}), .columnLabels = labels({"编号", "名称", "父分类"}),
         .columnWidths = {120, F, 120}, .table = "zelk.dbc_achievement_category", .textFilter = 1,
         .textColumn = "Name_lang_zhCN", .cells = own("zelk.dbc_achievement_category", {"ID", "Name_lang_zhCN", "Parent"})}));
    // The only case without a flexible column: all five widths are fixed. The second filter takes
    // a spell ID, hence no textFilter. The heading for rank 1 is backed by SpellRank0, because the
    // columns count from 0.
    k.push_back(pickerKeyCase<TalentRepository>(
        "talent", &D::talent,
        {.title = "天赋", .failureText = "搜索 Talent.dbc 天赋失败", .filterLabels = labels({"天赋 ID", "法术 ID"}),
         .columnLabels = labels({"编号", "天赋页", "层", "列", "第 1 级法术"}), .columnWidths = {120, 120, 80, 80, 120},
         .table = "zelk.dbc_talent",
         .cells = own("zelk.dbc_talent", {"ID", "TabID", "TierID", "ColumnIndex", "SpellRank0"})}));
    // Has five columns with only the name flexible. The class mask is expected as a plain number
    // and not as class names.
    k.push_back(pickerKeyCase<TalentTabRepository>(
        "talentTab", &D::talentTab,
        {.title = "天赋页", .failureText = "搜索 TalentTab.dbc 天赋页失败", .filterLabels = labels({"天赋页 ID", "天赋页名称"}),
         .columnLabels = labels({"编号", "名称", "职业掩码", "分类", "页序"}), .columnWidths = {120, F, 120, 100, 80},
         .table = "zelk.dbc_talent_tab", .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_talent_tab", {"ID", "Name_lang_zhCN", "ClassMask", "CategoryEnumID", "OrderIndex"})}));
    k.push_back(pickerKeyCase<ScalingStatDistributionRepository>(
        "scalingStatDistribution", &D::scalingStatDistribution,
        {.title = "属性缩放分布", .failureText = "搜索缩放分布失败", .filterLabels = labels({"编号"}),
         .columnLabels = labels({"编号", "属性分布"}), .columnWidths = {120, F},
         .table = "zelk.dbc_scaling_stat_distribution", .cells = [](qint64 n) {
           // All ten stat and bonus pairs go into one cell, in the order of their suffixes 0 to 9.
           // With stats 3 and 4 and bonuses 50 and 60 in the first two places, the text would
           // start with "3(50), 4(60), ". Pairs whose values are zero are not skipped, so the cell
           // always holds ten parts.
           const std::string t = "zelk.dbc_scaling_stat_distribution";
           QStringList parts;
           for (int i = 0; i < 10; ++i) {
             const QString stat = storedText(t, "StatID" + std::to_string(i), n);
             parts << stat + "(" + storedText(t, "Bonus" + std::to_string(i), n) + ")";
           }
           // The joined text forms a single second cell to match the two headings; passing the
           // parts on one by one would give eleven cells for two columns.
           return QStringList{num(n), parts.join(QStringLiteral(", "))};
         }}));
    k.push_back(pickerKeyCase<QuestInfoRepository>(
        "questInfo", &D::questInfo,
        {.title = "任务信息", .failureText = "搜索任务信息失败", .filterLabels = labels({"任务信息ID", "信息名称"}),
         .columnLabels = labels({"编号", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_quest_info",
         .textFilter = 1, .textColumn = "InfoName_lang_zhCN",
         .cells = own("zelk.dbc_quest_info", {"ID", "InfoName_lang_zhCN"})}));
    // The name has a fixed width of 240 and the description takes the rest, so this is one of the
    // few cases whose name column doesn't stretch. Search covers the name but not the subtext or
    // the description.
    k.push_back(pickerKeyCase<SpellRepository>(
        "spell", &D::spell,
        {.title = "技能", .failureText = "搜索技能失败", .filterLabels = labels({"编号", "名称"}),
         .columnLabels = labels({"编号", "名称", "子名称", "描述"}), .columnWidths = {120, 240, 120, F},
         .table = "zelk.dbc_spell", .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_spell", {"ID", "Name_lang_zhCN", "NameSubtext_lang_zhCN", "Description_lang_zhCN"})}));
    // The column is spelled TextureFilename here, while the holiday table spells its own one
    // TextureFileName.
    k.push_back(pickerKeyCase<SpellIconRepository>(
        "spellIcon", &D::spellIcon,
        {.title = "技能图标", .failureText = "搜索图标失败", .filterLabels = labels({"图标ID", "文件名"}),
         .columnLabels = labels({"编号", "图标文件"}), .columnWidths = {120, F}, .table = "zelk.dbc_spell_icon",
         .textFilter = 1, .textColumn = "TextureFilename",
         .cells = own("zelk.dbc_spell_icon", {"ID", "TextureFilename"})}));
    // The spell form's 施法范围 and 持续时间: ranges shown with one decimal.
    k.push_back(pickerKeyCase<SpellRangeRepository>(
        "spellRange", &SpellLookupPickerDelegates::spellRange,
        {.title = "技能射程", .failureText = "搜索射程失败", .filterLabels = labels({"射程ID", "射程名称"}),
         .columnLabels = labels({"编号", "名称", "最小射程", "最大射程"}), .columnWidths = {120, F, 120, 120},
         .table = "zelk.dbc_spell_range", .textFilter = 1, .textColumn = "DisplayName_lang_zhCN",
         .cells = own("zelk.dbc_spell_range", {"ID", "DisplayName_lang_zhCN", "RangeMin0", "RangeMax0"})}));
    // All values are numbers, so there is only the ID filter and the last column stretches to fill
    // the width.
    k.push_back(pickerKeyCase<SpellDurationRepository>(
        "spellDuration", &SpellLookupPickerDelegates::spellDuration,
        {.title = "持续时间", .failureText = "搜索持续时间失败", .filterLabels = labels({"持续时间ID"}),
         .columnLabels = labels({"编号", "持续时间", "每级增加值", "最大持续时间"}), .columnWidths = {120, 120, 120, F},
         .table = "zelk.dbc_spell_duration",
         .cells = own("zelk.dbc_spell_duration", {"ID", "Duration", "DurationPerLevel", "MaxDuration"})}));
    k.push_back(pickerKeyCase<SpellFocusObjectRepository>(
        "spellFocusObject", &D::spellFocusObject,
        {.title = "法术焦点对象", .failureText = "搜索 SpellFocusObject.dbc 失败", .filterLabels = labels({"焦点 ID", "名称"}),
         .columnLabels = labels({"ID", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_spell_focus_object",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_spell_focus_object", {"ID", "Name_lang_zhCN"})}));
    // The row shows just the ID and the name. The conditions that an enchantment may refer to have
    // a key of their own below.
    k.push_back(pickerKeyCase<SpellItemEnchantmentRepository>(
        "spellItemEnchantment", &D::spellItemEnchantment,
        {.title = "法术物品附魔", .failureText = "搜索法术物品附魔失败", .filterLabels = labels({"ID", "名称"}),
         .columnLabels = labels({"ID", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_spell_item_enchantment",
         .textFilter = 1, .textColumn = "Name_lang_zhCN",
         .cells = own("zelk.dbc_spell_item_enchantment", {"ID", "Name_lang_zhCN"})}));
    // The ID is the only column, so it gets the flexible width that elsewhere goes to a name. A
    // fixed 120 would leave the list without a column that stretches.
    k.push_back(pickerKeyCase<SpellItemEnchantmentConditionRepository>(
        "spellItemEnchantmentCondition", &D::spellItemEnchantmentCondition,
        {.title = "附魔条件", .failureText = "搜索 SpellItemEnchantmentCondition.dbc 失败", .filterLabels = labels({"ID"}),
         .columnLabels = labels({"ID"}), .columnWidths = {F}, .table = "zelk.dbc_spell_item_enchantment_condition",
         .cells = own("zelk.dbc_spell_item_enchantment_condition", {"ID"})}));
    k.push_back(pickerKeyCase<ItemSetRepository>(
        "itemSet", &D::itemSet,
        {.title = "物品套装", .failureText = "搜索物品套装失败", .filterLabels = labels({"套装 ID", "名称"}),
         .columnLabels = labels({"ID", "名称"}), .columnWidths = {120, F}, .table = "zelk.dbc_item_set", .textFilter = 1,
         .textColumn = "Name_lang_zhCN", .cells = own("zelk.dbc_item_set", {"ID", "Name_lang_zhCN"})}));
    // Enchant_ID is written with an underscore, unlike the other ID columns in these cases. The
    // cell is the number of the enchantment and not its name.
    k.push_back(pickerKeyCase<GemPropertyRepository>(
        "gemProperty", &D::gemProperty,
        {.title = "宝石属性", .failureText = "搜索宝石属性失败", .filterLabels = labels({"ID"}),
         .columnLabels = labels({"ID", "附魔 ID"}), .columnWidths = {120, F}, .table = "zelk.dbc_gem_properties",
         .cells = own("zelk.dbc_gem_properties", {"ID", "Enchant_ID"})}));
    // Like itemPurchaseGroup, this case expects its own text for an empty list and a title that
    // asks the user to choose.
    k.push_back(pickerKeyCase<ItemExtendedCostRepository>(
        "itemExtendedCost", &D::itemExtendedCost,
        {.title = "选择扩展价格", .failureText = "搜索扩展价格失败", .filterLabels = labels({"编号"}),
         .columnLabels = labels({"编号", "荣誉点数", "竞技场点数", "竞技场等级"}), .columnWidths = {120, 120, 120, F},
         .table = "zelk.dbc_item_extended_cost",
         .cells = own("zelk.dbc_item_extended_cost", {"ID", "HonorPoints", "ArenaPoints", "ArenaBracket"}),
         .emptyText = "暂无数据"}));
    // World tables with editors of their own, over the fixture's rows.
    auto world = [&](auto c) {
      c.fixture = true;
      k.push_back(std::move(c));
    };
    world(pickerKeyCase<CreatureTemplateRepository>(
        "creatureTemplate", &D::creatureTemplate,
        {.title = "生物模板", .failureText = "搜索生物模板失败", .filterLabels = labels({"编号", "名称"}),
         .columnLabels = labels({"编号", "名称", "等级"}), .columnWidths = {120, F, 120}, .table = "creature_template"}));
    // The third filter searches the description, which has no column in the list, so the number of
    // filters can't be taken from the columns. The failure text is also shorter than in the other
    // cases.
    world(pickerKeyCase<ItemTemplateRepository>(
        "itemTemplate", &D::itemTemplate,
        {.title = "物品", .failureText = "搜索失败", .filterLabels = labels({"编号", "名称", "描述"}),
         .columnLabels = labels({"编号", "名称", "物品等级", "需求等级"}), .columnWidths = {120, F, 120, 120},
         .table = "item_template"}));
    // The key is named after the template table, but the title shown to the user is only the word
    // for a quest.
    world(pickerKeyCase<QuestTemplateRepository>(
        "questTemplate", &D::questTemplate,
        {.title = "任务", .failureText = "搜索任务失败", .filterLabels = labels({"编号", "名称"}),
         .columnLabels = labels({"编号", "名称"}), .columnWidths = {120, F}, .table = "quest_template"}));
    world(pickerKeyCase<GameObjectTemplateRepository>(
        "gameObjectTemplate", &D::gameObjectTemplate,
        {.title = "游戏对象模板", .failureText = "搜索游戏对象模板失败", .filterLabels = labels({"游戏对象 ID", "名称"}),
         .columnLabels = labels({"编号", "名称", "类型"}), .columnWidths = {120, F, 120}, .table = "gameobject_template"}));
    // Reference and disenchant loot label their ID as a template ID, use a first column of 160 and
    // have failure texts of their own. The four loot cases between them speak of a loot number and
    // share one failure text.
    world(pickerKeyCase<ReferenceLootTemplateRepository>(
        "referenceLoot", &D::referenceLoot,
        {.title = "关联掉落模板", .failureText = "搜索关联掉落模板失败", .filterLabels = labels({"模板 ID"}),
         .columnLabels = labels({"模板 ID", "物品名"}), .columnWidths = {160, F}, .table = "reference_loot_template"}));
    world(pickerKeyCase<CreatureLootTemplateRepository>(
        "creatureLoot", &D::creatureLoot,
        {.title = "击杀掉落", .failureText = "搜索掉落模板失败", .filterLabels = labels({"掉落编号"}),
         .columnLabels = labels({"掉落编号", "物品名"}), .columnWidths = {120, F}, .table = "creature_loot_template"}));
    world(pickerKeyCase<SkinningLootTemplateRepository>(
        "skinningLoot", &D::skinningLoot,
        {.title = "剥皮掉落", .failureText = "搜索掉落模板失败", .filterLabels = labels({"掉落编号"}),
         .columnLabels = labels({"掉落编号", "物品名"}), .columnWidths = {120, F}, .table = "skinning_loot_template"}));
    // The key says pickpocketLoot while the table is pickpocketing_loot_template, so key and table
    // have to be looked up separately.
    world(pickerKeyCase<PickpocketingLootTemplateRepository>(
        "pickpocketLoot", &D::pickpocketLoot,
        {.title = "偷窃掉落", .failureText = "搜索掉落模板失败", .filterLabels = labels({"掉落编号"}),
         .columnLabels = labels({"掉落编号", "物品名"}), .columnWidths = {120, F},
         .table = "pickpocketing_loot_template"}));
    world(pickerKeyCase<GameObjectLootTemplateRepository>(
        "gameObjectLoot", &D::gameObjectLoot,
        {.title = "游戏对象掉落模板", .failureText = "搜索掉落模板失败", .filterLabels = labels({"掉落编号"}),
         .columnLabels = labels({"掉落编号", "物品名"}), .columnWidths = {120, F}, .table = "gameobject_loot_template"}));
    world(pickerKeyCase<DisenchantLootTemplateRepository>(
        "disenchantLoot", &D::disenchantLoot,
        {.title = "分解掉落模板", .failureText = "搜索分解掉落模板失败", .filterLabels = labels({"模板 ID"}),
         .columnLabels = labels({"模板 ID", "物品名"}), .columnWidths = {160, F}, .table = "disenchant_loot_template"}));
    world(pickerKeyCase<PointOfInterestRepository>(
        "pointOfInterest", &D::pointOfInterest,
        {.title = "兴趣点", .failureText = "搜索兴趣点失败", .filterLabels = labels({"兴趣点 ID", "名称"}),
         .columnLabels = labels({"ID", "名称"}), .columnWidths = {120, F}, .table = "points_of_interest"}));
    // The language is expected as a column but can't be filtered on; the two filters cover the ID
    // and the text.
    world(pickerKeyCase<BroadcastTextRepository>(
        "broadcastText", &D::broadcastText,
        {.title = "广播文本", .failureText = "搜索广播文本失败", .filterLabels = labels({"广播文本ID", "文本内容"}),
         .columnLabels = labels({"编号", "文本", "语言"}), .columnWidths = {120, F, 120}, .table = "broadcast_text"}));
    // The row type is given as a second template argument, as in the two item_enchantment_template
    // cases at the end. Two ID columns come before the text because a menu row pairs a menu with a
    // text, so the menu ID alone need not identify a row.
    world(pickerKeyCase<GossipMenuRepository, BriefGossipMenuEntity>(
        "gossipMenu", &D::gossipMenu,
        {.title = "对话菜单", .failureText = "搜索对话菜单失败", .filterLabels = labels({"菜单ID", "文本内容"}),
         .columnLabels = labels({"菜单ID", "文本ID", "文本内容"}), .columnWidths = {120, 120, F}, .table = "gossip_menu"}));
    world(pickerKeyCase<PageTextRepository>(
        "pageText", &D::pageText,
        {.title = "页面文本", .failureText = "搜索页面文本失败", .filterLabels = labels({"编号", "文本"}),
         .columnLabels = labels({"编号", "文本"}), .columnWidths = {120, F}, .table = "page_text"}));
    // A single text column stands for both text0_0 and text0_1, as its heading says, so the two
    // fields don't get a column each.
    world(pickerKeyCase<NpcTextRepository>(
        "npcText", &D::npcText,
        {.title = "NPC 文本", .failureText = "搜索NPC文本失败", .filterLabels = labels({"ID", "文本内容"}),
         .columnLabels = labels({"ID", "文本（text0_0 / text0_1）"}), .columnWidths = {120, F}, .table = "npc_text"}));
    // Suffix and property groups share the repository, the row type, the table and the columns.
    // They differ only in key, delegate, title and failure text, so a change to the shared shape
    // has to be made in both cases.
    world(pickerKeyCase<ItemEnchantmentTemplateRepository, BriefItemEnchantmentTemplateEntity>(
        "randomSuffixGroup", &D::randomSuffixGroup,
        {.title = "随机后缀组", .failureText = "搜索随机后缀组失败", .filterLabels = labels({"组 ID"}),
         .columnLabels = labels({"组 ID", "有效附魔数"}), .columnWidths = {160, F}, .table = "item_enchantment_template"}));
    world(pickerKeyCase<ItemEnchantmentTemplateRepository, BriefItemEnchantmentTemplateEntity>(
        "randomPropertyGroup", &D::randomPropertyGroup,
        {.title = "随机属性组", .failureText = "搜索随机属性组失败", .filterLabels = labels({"组 ID"}),
         .columnLabels = labels({"组 ID", "有效附魔数"}), .columnWidths = {160, F}, .table = "item_enchantment_template"}));
    return k;
  }();
  // Callers get a reference to the one shared list. It is const, so a test that needs a changed
  // case has to copy it first.
  return all;
}

}  // namespace zelk::test
