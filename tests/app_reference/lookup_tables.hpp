// Test support for the lookup tables: one type-erased case per table (its
// reads under their real names, its columns, where its text search looks) and
// a fixture that creates the zelk mirror tables from the records' own column
// lists, fills them with 120 generated rows and connects the application's
// Database to a scratch database that holds the world tables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entity/zelk_record.hpp"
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

namespace zelk::test {

struct ColumnDecl {
  std::string name;
  FieldKind kind;
};

template <class R>
std::vector<ColumnDecl> columnsOf() {
  std::vector<ColumnDecl> out;
  for (const auto& f : R::schema()) out.push_back({std::string(f.column), f.kind});
  return out;
}

// Where a table's text search looks: the table and column that hold the
// searched text of row (or joined row) n.
struct TextTarget {
  std::string table;
  std::string column;
};

struct LookupCase {
  std::string entity;  // "CreatureDisplayInfo"
  std::string table;   // "zelk.dbc_creature_display_info" or a world table
  bool worldTable = false;
  bool hasPage = true;
  bool hasAll = true;
  std::optional<TextTarget> text;  // none: searched by id alone
  // id: nullopt = no filter at all; text is ignored without a text search.
  std::function<std::int64_t(std::optional<std::string> id, std::string text)> count;
  std::function<std::vector<std::int64_t>(std::optional<std::string> id, std::string text, std::int64_t page)> pageIds;
  std::function<std::string()> firstBriefText;  // toString of page 1's first row
  std::function<std::vector<std::int64_t>()> allIds;
  std::function<std::string()> firstRecordText;  // toString of the first loaded record
  std::string briefClass;
  std::string recordClass;
  // The identifiers the repository's description puts into SQL.
  std::string specTable;
  std::string specAlias;
  std::vector<std::string> selectItems;
  std::vector<std::pair<std::string, std::vector<std::string>>> joins;  // table with alias, its two columns
  std::vector<std::string> conditionColumns;
  std::vector<std::string> otherColumns;  // groups and orders
};

template <class Repo>
void describe(LookupCase& c) {
  const auto& spec = Repo::spec();
  c.specTable = std::string(spec.table);
  c.specAlias = std::string(spec.alias);
  for (auto item : spec.briefColumns) c.selectItems.emplace_back(item);
  for (const auto& j : spec.joins) {
    c.joins.push_back({std::string(j.table), {std::string(j.left), std::string(j.right)}});
  }
  for (const auto& cond : spec.conditions) {
    for (auto column : cond.columns) c.conditionColumns.emplace_back(column);
    if (!cond.plainColumn.empty()) c.conditionColumns.emplace_back(cond.plainColumn);
  }
  for (auto g : spec.groups) c.otherColumns.emplace_back(g);
  c.otherColumns.emplace_back(spec.pageOrder);
  if (!spec.loadAllOrder.empty()) c.otherColumns.emplace_back(spec.loadAllOrder);
}

// The zelk mirror tables a lookup reads (the tables of the cases plus the
// joined ones), with their columns.
struct MirrorTable {
  std::string table;
  std::vector<ColumnDecl> columns;
  bool primaryKey = true;
};

template <class Rows>
std::vector<std::int64_t> idsOf(const Rows& rows) {
  std::vector<std::int64_t> ids;
  for (const auto& row : rows) ids.push_back(row.id);
  return ids;
}

// Every lookup table of the creature, object, item and world subsystems.
inline const std::vector<LookupCase>& lookupCases() {
  static const std::vector<LookupCase> all = [] {
    std::vector<LookupCase> cases;
    {
      LookupCase c;
      c.entity = "CreatureDisplayInfo";
      c.table = "zelk.dbc_creature_display_info";
      c.text = TextTarget{"zelk.dbc_creature_model_data", "ModelName"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CreatureDisplayInfoFilter> {
        if (!id) return std::nullopt;
        zelk::CreatureDisplayInfoFilter f{};
        f.id = *id;
        f.modelName = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CreatureDisplayInfoRepository().countCreatureDisplayInfos(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CreatureDisplayInfoRepository().getBriefCreatureDisplayInfos(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CreatureDisplayInfoRepository().getBriefCreatureDisplayInfos(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCreatureDisplayInfoEntity";
      c.allIds = [] { return idsOf(zelk::CreatureDisplayInfoRepository().getCreatureDisplayInfos()); };
      c.firstRecordText = [] {
        auto rows = zelk::CreatureDisplayInfoRepository().getCreatureDisplayInfos();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CreatureDisplayInfoEntity";
      describe<zelk::CreatureDisplayInfoRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CreatureModelData";
      c.table = "zelk.dbc_creature_model_data";
      c.hasPage = false;
      c.count = [](std::optional<std::string>, std::string) {
        return zelk::CreatureModelDataRepository().countCreatureModelDatas();
      };
      c.allIds = [] { return idsOf(zelk::CreatureModelDataRepository().getCreatureModelDatas()); };
      c.firstRecordText = [] {
        auto rows = zelk::CreatureModelDataRepository().getCreatureModelDatas();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CreatureModelDataEntity";
      describe<zelk::CreatureModelDataRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CreatureSpellData";
      c.table = "zelk.dbc_creature_spell_data";
      c.text = TextTarget{"zelk.dbc_spell", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CreatureSpellDataFilter> {
        if (!id) return std::nullopt;
        zelk::CreatureSpellDataFilter f{};
        f.id = *id;
        f.spell = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CreatureSpellDataRepository().countCreatureSpellDatas(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CreatureSpellDataRepository().getBriefCreatureSpellDatas(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CreatureSpellDataRepository().getBriefCreatureSpellDatas(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCreatureSpellDataEntity";
      c.allIds = [] { return idsOf(zelk::CreatureSpellDataRepository().getCreatureSpellDatas()); };
      c.firstRecordText = [] {
        auto rows = zelk::CreatureSpellDataRepository().getCreatureSpellDatas();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CreatureSpellDataEntity";
      describe<zelk::CreatureSpellDataRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CreatureMovementInfo";
      c.table = "zelk.dbc_creature_movement_info";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CreatureMovementInfoFilter> {
        if (!id) return std::nullopt;
        zelk::CreatureMovementInfoFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CreatureMovementInfoRepository().countCreatureMovementInfos(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CreatureMovementInfoRepository().getBriefCreatureMovementInfos(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CreatureMovementInfoRepository().getBriefCreatureMovementInfos(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCreatureMovementInfoEntity";
      c.allIds = [] { return idsOf(zelk::CreatureMovementInfoRepository().getCreatureMovementInfos()); };
      c.firstRecordText = [] {
        auto rows = zelk::CreatureMovementInfoRepository().getCreatureMovementInfos();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CreatureMovementInfoEntity";
      describe<zelk::CreatureMovementInfoRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CreatureImmunity";
      c.table = "creature_immunities";
      c.worldTable = true;
      c.text = TextTarget{"creature_immunities", "Comment"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CreatureImmunityFilter> {
        if (!id) return std::nullopt;
        zelk::CreatureImmunityFilter f{};
        f.id = *id;
        f.comment = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CreatureImmunityRepository().countCreatureImmunities(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CreatureImmunityRepository().getBriefCreatureImmunities(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CreatureImmunityRepository().getBriefCreatureImmunities(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCreatureImmunityEntity";
      c.hasAll = false;
      describe<zelk::CreatureImmunityRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "WaypointData";
      c.table = "waypoint_data";
      c.worldTable = true;
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::WaypointDataFilter> {
        if (!id) return std::nullopt;
        zelk::WaypointDataFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::WaypointDataRepository().countWaypointDatas(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::WaypointDataRepository().getBriefWaypointDatas(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::WaypointDataRepository().getBriefWaypointDatas(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefWaypointDataEntity";
      c.hasAll = false;
      describe<zelk::WaypointDataRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "Vehicle";
      c.table = "zelk.dbc_vehicle";
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::VehicleFilter> {
        if (!id) return std::nullopt;
        zelk::VehicleFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::VehicleRepository().countVehicles(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::VehicleRepository().getBriefVehicles(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::VehicleRepository().getBriefVehicles(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefVehicleEntity";
      c.allIds = [] { return idsOf(zelk::VehicleRepository().getVehicles()); };
      c.firstRecordText = [] {
        auto rows = zelk::VehicleRepository().getVehicles();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "VehicleEntity";
      describe<zelk::VehicleRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "DbcEmote";
      c.table = "zelk.dbc_emotes";
      c.text = TextTarget{"zelk.dbc_emotes", "EmoteSlashCommand"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::DbcEmoteFilter> {
        if (!id) return std::nullopt;
        zelk::DbcEmoteFilter f{};
        f.id = *id;
        f.command = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::DbcEmoteRepository().countDbcEmotes(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::DbcEmoteRepository().getBriefDbcEmotes(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::DbcEmoteRepository().getBriefDbcEmotes(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefDbcEmoteEntity";
      c.allIds = [] { return idsOf(zelk::DbcEmoteRepository().getDbcEmotes()); };
      c.firstRecordText = [] {
        auto rows = zelk::DbcEmoteRepository().getDbcEmotes();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "DbcEmoteEntity";
      describe<zelk::DbcEmoteRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "GameObjectDisplayInfo";
      c.table = "zelk.dbc_game_object_display_info";
      c.text = TextTarget{"zelk.dbc_game_object_display_info", "ModelName"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::GameObjectDisplayInfoFilter> {
        if (!id) return std::nullopt;
        zelk::GameObjectDisplayInfoFilter f{};
        f.id = *id;
        f.modelName = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::GameObjectDisplayInfoRepository().countGameObjectDisplayInfos(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::GameObjectDisplayInfoRepository().getBriefGameObjectDisplayInfos(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::GameObjectDisplayInfoRepository().getBriefGameObjectDisplayInfos(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefGameObjectDisplayInfoEntity";
      c.allIds = [] { return idsOf(zelk::GameObjectDisplayInfoRepository().getGameObjectDisplayInfos()); };
      c.firstRecordText = [] {
        auto rows = zelk::GameObjectDisplayInfoRepository().getGameObjectDisplayInfos();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "GameObjectDisplayInfoEntity";
      describe<zelk::GameObjectDisplayInfoRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "GameObjectArtKit";
      c.table = "zelk.dbc_game_object_art_kit";
      c.text = TextTarget{"zelk.dbc_game_object_art_kit", "TextureVariation0"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::GameObjectArtKitFilter> {
        if (!id) return std::nullopt;
        zelk::GameObjectArtKitFilter f{};
        f.id = *id;
        f.path = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::GameObjectArtKitRepository().countGameObjectArtKits(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::GameObjectArtKitRepository().getBriefGameObjectArtKits(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::GameObjectArtKitRepository().getBriefGameObjectArtKits(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefGameObjectArtKitEntity";
      c.allIds = [] { return idsOf(zelk::GameObjectArtKitRepository().getGameObjectArtKits()); };
      c.firstRecordText = [] {
        auto rows = zelk::GameObjectArtKitRepository().getGameObjectArtKits();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "GameObjectArtKitEntity";
      describe<zelk::GameObjectArtKitRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "DestructibleModelData";
      c.table = "zelk.dbc_destructible_model_data";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::DestructibleModelDataFilter> {
        if (!id) return std::nullopt;
        zelk::DestructibleModelDataFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::DestructibleModelDataRepository().countDestructibleModelDatas(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::DestructibleModelDataRepository().getBriefDestructibleModelDatas(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::DestructibleModelDataRepository().getBriefDestructibleModelDatas(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefDestructibleModelDataEntity";
      c.allIds = [] { return idsOf(zelk::DestructibleModelDataRepository().getDestructibleModelDatas()); };
      c.firstRecordText = [] {
        auto rows = zelk::DestructibleModelDataRepository().getDestructibleModelDatas();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "DestructibleModelDataEntity";
      describe<zelk::DestructibleModelDataRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "DbcItem";
      c.table = "zelk.dbc_item";
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::DbcItemFilter> {
        if (!id) return std::nullopt;
        zelk::DbcItemFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::DbcItemRepository().countDbcItems(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::DbcItemRepository().getBriefDbcItems(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::DbcItemRepository().getBriefDbcItems(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefDbcItemEntity";
      c.allIds = [] { return idsOf(zelk::DbcItemRepository().getDbcItems()); };
      c.firstRecordText = [] {
        auto rows = zelk::DbcItemRepository().getDbcItems();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "DbcItemEntity";
      describe<zelk::DbcItemRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemDisplayInfo";
      c.table = "zelk.dbc_item_display_info";
      c.text = TextTarget{"zelk.dbc_item_display_info", "ModelName0"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemDisplayInfoFilter> {
        if (!id) return std::nullopt;
        zelk::ItemDisplayInfoFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemDisplayInfoRepository().countItemDisplayInfos(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemDisplayInfoRepository().getBriefItemDisplayInfos(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemDisplayInfoRepository().getBriefItemDisplayInfos(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemDisplayInfoEntity";
      c.allIds = [] { return idsOf(zelk::ItemDisplayInfoRepository().getItemDisplayInfos()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemDisplayInfoRepository().getItemDisplayInfos();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemDisplayInfoEntity";
      describe<zelk::ItemDisplayInfoRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemVisuals";
      c.table = "zelk.dbc_item_visuals";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemVisualsFilter> {
        if (!id) return std::nullopt;
        zelk::ItemVisualsFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemVisualsRepository().countItemVisuals(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemVisualsRepository().getBriefItemVisuals(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemVisualsRepository().getBriefItemVisuals(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemVisualsEntity";
      c.allIds = [] { return idsOf(zelk::ItemVisualsRepository().getAllItemVisuals()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemVisualsRepository().getAllItemVisuals();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemVisualsEntity";
      describe<zelk::ItemVisualsRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemVisualEffect";
      c.table = "zelk.dbc_item_visual_effects";
      c.hasPage = false;
      c.count = [](std::optional<std::string>, std::string) {
        return zelk::ItemVisualEffectRepository().countItemVisualEffects();
      };
      c.allIds = [] { return idsOf(zelk::ItemVisualEffectRepository().getItemVisualEffects()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemVisualEffectRepository().getItemVisualEffects();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemVisualEffectEntity";
      describe<zelk::ItemVisualEffectRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemRandomProperties";
      c.table = "zelk.dbc_item_random_properties";
      c.text = TextTarget{"zelk.dbc_item_random_properties", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemRandomPropertiesFilter> {
        if (!id) return std::nullopt;
        zelk::ItemRandomPropertiesFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemRandomPropertiesRepository().countItemRandomProperties(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemRandomPropertiesRepository().getBriefItemRandomProperties(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemRandomPropertiesRepository().getBriefItemRandomProperties(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemRandomPropertiesEntity";
      c.allIds = [] { return idsOf(zelk::ItemRandomPropertiesRepository().getAllItemRandomProperties()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemRandomPropertiesRepository().getAllItemRandomProperties();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemRandomPropertiesEntity";
      describe<zelk::ItemRandomPropertiesRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemRandomSuffix";
      c.table = "zelk.dbc_item_random_suffix";
      c.text = TextTarget{"zelk.dbc_item_random_suffix", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemRandomSuffixFilter> {
        if (!id) return std::nullopt;
        zelk::ItemRandomSuffixFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemRandomSuffixRepository().countItemRandomSuffixes(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemRandomSuffixRepository().getBriefItemRandomSuffixes(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemRandomSuffixRepository().getBriefItemRandomSuffixes(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemRandomSuffixEntity";
      c.allIds = [] { return idsOf(zelk::ItemRandomSuffixRepository().getItemRandomSuffixes()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemRandomSuffixRepository().getItemRandomSuffixes();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemRandomSuffixEntity";
      describe<zelk::ItemRandomSuffixRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemBagFamily";
      c.table = "zelk.dbc_item_bag_family";
      c.hasPage = false;
      c.count = [](std::optional<std::string>, std::string) {
        return zelk::ItemBagFamilyRepository().countItemBagFamilies();
      };
      c.allIds = [] { return idsOf(zelk::ItemBagFamilyRepository().getItemBagFamilies()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemBagFamilyRepository().getItemBagFamilies();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemBagFamilyEntity";
      describe<zelk::ItemBagFamilyRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "Lock";
      c.table = "zelk.dbc_lock";
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::LockFilter> {
        if (!id) return std::nullopt;
        zelk::LockFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::LockRepository().countLocks(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::LockRepository().getBriefLocks(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::LockRepository().getBriefLocks(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefLockEntity";
      c.allIds = [] { return idsOf(zelk::LockRepository().getLocks()); };
      c.firstRecordText = [] {
        auto rows = zelk::LockRepository().getLocks();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "LockEntity";
      describe<zelk::LockRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemPurchaseGroup";
      c.table = "zelk.dbc_item_purchase_group";
      c.text = TextTarget{"zelk.dbc_item_purchase_group", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemPurchaseGroupFilter> {
        if (!id) return std::nullopt;
        zelk::ItemPurchaseGroupFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemPurchaseGroupRepository().countItemPurchaseGroups(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemPurchaseGroupRepository().getBriefItemPurchaseGroups(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemPurchaseGroupRepository().getBriefItemPurchaseGroups(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemPurchaseGroupEntity";
      c.allIds = [] { return idsOf(zelk::ItemPurchaseGroupRepository().getItemPurchaseGroups()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemPurchaseGroupRepository().getItemPurchaseGroups();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemPurchaseGroupEntity";
      describe<zelk::ItemPurchaseGroupRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ItemLimitCategory";
      c.table = "zelk.dbc_item_limit_category";
      c.text = TextTarget{"zelk.dbc_item_limit_category", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ItemLimitCategoryFilter> {
        if (!id) return std::nullopt;
        zelk::ItemLimitCategoryFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ItemLimitCategoryRepository().countItemLimitCategories(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ItemLimitCategoryRepository().getBriefItemLimitCategories(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ItemLimitCategoryRepository().getBriefItemLimitCategories(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefItemLimitCategoryEntity";
      c.allIds = [] { return idsOf(zelk::ItemLimitCategoryRepository().getItemLimitCategories()); };
      c.firstRecordText = [] {
        auto rows = zelk::ItemLimitCategoryRepository().getItemLimitCategories();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ItemLimitCategoryEntity";
      describe<zelk::ItemLimitCategoryRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CurrencyCategory";
      c.table = "zelk.dbc_currency_category";
      c.text = TextTarget{"zelk.dbc_currency_category", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CurrencyCategoryFilter> {
        if (!id) return std::nullopt;
        zelk::CurrencyCategoryFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CurrencyCategoryRepository().countCurrencyCategories(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CurrencyCategoryRepository().getBriefCurrencyCategories(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CurrencyCategoryRepository().getBriefCurrencyCategories(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCurrencyCategoryEntity";
      c.allIds = [] { return idsOf(zelk::CurrencyCategoryRepository().getCurrencyCategories()); };
      c.firstRecordText = [] {
        auto rows = zelk::CurrencyCategoryRepository().getCurrencyCategories();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CurrencyCategoryEntity";
      describe<zelk::CurrencyCategoryRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "TotemCategory";
      c.table = "zelk.dbc_totem_category";
      c.text = TextTarget{"zelk.dbc_totem_category", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::TotemCategoryFilter> {
        if (!id) return std::nullopt;
        zelk::TotemCategoryFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::TotemCategoryRepository().countTotemCategories(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::TotemCategoryRepository().getBriefTotemCategories(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::TotemCategoryRepository().getBriefTotemCategories(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefTotemCategoryEntity";
      c.allIds = [] { return idsOf(zelk::TotemCategoryRepository().getTotemCategories()); };
      c.firstRecordText = [] {
        auto rows = zelk::TotemCategoryRepository().getTotemCategories();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "TotemCategoryEntity";
      describe<zelk::TotemCategoryRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "MapInfo";
      c.table = "zelk.dbc_map";
      c.text = TextTarget{"zelk.dbc_map", "MapName_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::MapInfoFilter> {
        if (!id) return std::nullopt;
        zelk::MapInfoFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::MapInfoRepository().countMapInfos(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::MapInfoRepository().getBriefMapInfos(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::MapInfoRepository().getBriefMapInfos(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefMapInfoEntity";
      c.allIds = [] { return idsOf(zelk::MapInfoRepository().getMapInfos()); };
      c.firstRecordText = [] {
        auto rows = zelk::MapInfoRepository().getMapInfos();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "MapInfoEntity";
      describe<zelk::MapInfoRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "Light";
      c.table = "zelk.dbc_light";
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::LightFilter> {
        if (!id) return std::nullopt;
        zelk::LightFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::LightRepository().countLights(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::LightRepository().getBriefLights(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::LightRepository().getBriefLights(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefLightEntity";
      c.allIds = [] { return idsOf(zelk::LightRepository().getLights()); };
      c.firstRecordText = [] {
        auto rows = zelk::LightRepository().getLights();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "LightEntity";
      describe<zelk::LightRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "TaxiPath";
      c.table = "zelk.dbc_taxi_path";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::TaxiPathFilter> {
        if (!id) return std::nullopt;
        zelk::TaxiPathFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::TaxiPathRepository().countTaxiPaths(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::TaxiPathRepository().getBriefTaxiPaths(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::TaxiPathRepository().getBriefTaxiPaths(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefTaxiPathEntity";
      c.allIds = [] { return idsOf(zelk::TaxiPathRepository().getTaxiPaths()); };
      c.firstRecordText = [] {
        auto rows = zelk::TaxiPathRepository().getTaxiPaths();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "TaxiPathEntity";
      describe<zelk::TaxiPathRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "DbcFaction";
      c.table = "zelk.dbc_faction";
      c.text = TextTarget{"zelk.dbc_faction", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::DbcFactionFilter> {
        if (!id) return std::nullopt;
        zelk::DbcFactionFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::DbcFactionRepository().countDbcFactions(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::DbcFactionRepository().getBriefDbcFactions(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::DbcFactionRepository().getBriefDbcFactions(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefDbcFactionEntity";
      c.allIds = [] { return idsOf(zelk::DbcFactionRepository().getDbcFactions()); };
      c.firstRecordText = [] {
        auto rows = zelk::DbcFactionRepository().getDbcFactions();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "DbcFactionEntity";
      describe<zelk::DbcFactionRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "DbcFactionTemplate";
      c.table = "zelk.dbc_faction_template";
      c.text = TextTarget{"zelk.dbc_faction", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::DbcFactionTemplateFilter> {
        if (!id) return std::nullopt;
        zelk::DbcFactionTemplateFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::DbcFactionTemplateRepository().countDbcFactionTemplates(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::DbcFactionTemplateRepository().getBriefDbcFactionTemplates(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::DbcFactionTemplateRepository().getBriefDbcFactionTemplates(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefDbcFactionTemplateEntity";
      c.allIds = [] { return idsOf(zelk::DbcFactionTemplateRepository().getDbcFactionTemplates()); };
      c.firstRecordText = [] {
        auto rows = zelk::DbcFactionTemplateRepository().getDbcFactionTemplates();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "DbcFactionTemplateEntity";
      describe<zelk::DbcFactionTemplateRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CinematicSequence";
      c.table = "zelk.dbc_cinematic_sequences";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CinematicSequenceFilter> {
        if (!id) return std::nullopt;
        zelk::CinematicSequenceFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CinematicSequenceRepository().countCinematicSequences(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CinematicSequenceRepository().getBriefCinematicSequences(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CinematicSequenceRepository().getBriefCinematicSequences(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCinematicSequenceEntity";
      c.allIds = [] { return idsOf(zelk::CinematicSequenceRepository().getCinematicSequences()); };
      c.firstRecordText = [] {
        auto rows = zelk::CinematicSequenceRepository().getCinematicSequences();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CinematicSequenceEntity";
      describe<zelk::CinematicSequenceRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "SkillLine";
      c.table = "zelk.dbc_skill_line";
      c.text = TextTarget{"zelk.dbc_skill_line", "DisplayName_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::SkillLineFilter> {
        if (!id) return std::nullopt;
        zelk::SkillLineFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::SkillLineRepository().countSkillLines(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::SkillLineRepository().getBriefSkillLines(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::SkillLineRepository().getBriefSkillLines(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefSkillLineEntity";
      c.allIds = [] { return idsOf(zelk::SkillLineRepository().getSkillLines()); };
      c.firstRecordText = [] {
        auto rows = zelk::SkillLineRepository().getSkillLines();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "SkillLineEntity";
      describe<zelk::SkillLineRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "CharTitle";
      c.table = "zelk.dbc_char_titles";
      c.text = TextTarget{"zelk.dbc_char_titles", "Name_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::CharTitleFilter> {
        if (!id) return std::nullopt;
        zelk::CharTitleFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::CharTitleRepository().countCharTitles(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::CharTitleRepository().getBriefCharTitles(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::CharTitleRepository().getBriefCharTitles(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefCharTitleEntity";
      c.allIds = [] { return idsOf(zelk::CharTitleRepository().getCharTitles()); };
      c.firstRecordText = [] {
        auto rows = zelk::CharTitleRepository().getCharTitles();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "CharTitleEntity";
      describe<zelk::CharTitleRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "Holiday";
      c.table = "zelk.dbc_holidays";
      auto filterOf = [](std::optional<std::string> id, const std::string& text) -> std::optional<zelk::HolidayFilter> {
        if (!id) return std::nullopt;
        zelk::HolidayFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::HolidayRepository().countHolidays(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::HolidayRepository().getBriefHolidays(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::HolidayRepository().getBriefHolidays(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefHolidayEntity";
      c.allIds = [] { return idsOf(zelk::HolidayRepository().getHolidays()); };
      c.firstRecordText = [] {
        auto rows = zelk::HolidayRepository().getHolidays();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "HolidayEntity";
      describe<zelk::HolidayRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "LiquidType";
      c.table = "zelk.dbc_liquid_type";
      c.text = TextTarget{"zelk.dbc_liquid_type", "Name"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::LiquidTypeFilter> {
        if (!id) return std::nullopt;
        zelk::LiquidTypeFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::LiquidTypeRepository().countLiquidTypes(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::LiquidTypeRepository().getBriefLiquidTypes(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::LiquidTypeRepository().getBriefLiquidTypes(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefLiquidTypeEntity";
      c.allIds = [] { return idsOf(zelk::LiquidTypeRepository().getLiquidTypes()); };
      c.firstRecordText = [] {
        auto rows = zelk::LiquidTypeRepository().getLiquidTypes();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "LiquidTypeEntity";
      describe<zelk::LiquidTypeRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "MailTemplate";
      c.table = "zelk.dbc_mail_template";
      c.text = TextTarget{"zelk.dbc_mail_template", "Subject_lang_zhCN"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::MailTemplateFilter> {
        if (!id) return std::nullopt;
        zelk::MailTemplateFilter f{};
        f.id = *id;
        f.subject = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::MailTemplateRepository().countMailTemplates(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::MailTemplateRepository().getBriefMailTemplates(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::MailTemplateRepository().getBriefMailTemplates(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefMailTemplateEntity";
      c.allIds = [] { return idsOf(zelk::MailTemplateRepository().getMailTemplates()); };
      c.firstRecordText = [] {
        auto rows = zelk::MailTemplateRepository().getMailTemplates();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "MailTemplateEntity";
      describe<zelk::MailTemplateRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "SoundProviderPreferences";
      c.table = "zelk.dbc_sound_provider_preferences";
      c.text = TextTarget{"zelk.dbc_sound_provider_preferences", "Description"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::SoundProviderPreferencesFilter> {
        if (!id) return std::nullopt;
        zelk::SoundProviderPreferencesFilter f{};
        f.id = *id;
        f.description = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::SoundProviderPreferencesRepository().countSoundProviderPreferences(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(
            zelk::SoundProviderPreferencesRepository().getBriefSoundProviderPreferences(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::SoundProviderPreferencesRepository().getBriefSoundProviderPreferences(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefSoundProviderPreferencesEntity";
      c.allIds = [] { return idsOf(zelk::SoundProviderPreferencesRepository().getAllSoundProviderPreferences()); };
      c.firstRecordText = [] {
        auto rows = zelk::SoundProviderPreferencesRepository().getAllSoundProviderPreferences();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "SoundProviderPreferencesEntity";
      describe<zelk::SoundProviderPreferencesRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "SoundAmbience";
      c.table = "zelk.dbc_sound_ambience";
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::SoundAmbienceFilter> {
        if (!id) return std::nullopt;
        zelk::SoundAmbienceFilter f{};
        f.id = *id;
        (void)text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::SoundAmbienceRepository().countSoundAmbiences(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::SoundAmbienceRepository().getBriefSoundAmbiences(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::SoundAmbienceRepository().getBriefSoundAmbiences(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefSoundAmbienceEntity";
      c.allIds = [] { return idsOf(zelk::SoundAmbienceRepository().getSoundAmbiences()); };
      c.firstRecordText = [] {
        auto rows = zelk::SoundAmbienceRepository().getSoundAmbiences();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "SoundAmbienceEntity";
      describe<zelk::SoundAmbienceRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ZoneMusic";
      c.table = "zelk.dbc_zone_music";
      c.text = TextTarget{"zelk.dbc_zone_music", "SetName"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ZoneMusicFilter> {
        if (!id) return std::nullopt;
        zelk::ZoneMusicFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ZoneMusicRepository().countZoneMusics(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ZoneMusicRepository().getBriefZoneMusics(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ZoneMusicRepository().getBriefZoneMusics(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefZoneMusicEntity";
      c.allIds = [] { return idsOf(zelk::ZoneMusicRepository().getZoneMusics()); };
      c.firstRecordText = [] {
        auto rows = zelk::ZoneMusicRepository().getZoneMusics();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ZoneMusicEntity";
      describe<zelk::ZoneMusicRepository>(c);
      cases.push_back(std::move(c));
    }
    {
      LookupCase c;
      c.entity = "ZoneIntroMusic";
      c.table = "zelk.dbc_zone_intro_music_table";
      c.text = TextTarget{"zelk.dbc_zone_intro_music_table", "Name"};
      auto filterOf = [](std::optional<std::string> id,
                         const std::string& text) -> std::optional<zelk::ZoneIntroMusicFilter> {
        if (!id) return std::nullopt;
        zelk::ZoneIntroMusicFilter f{};
        f.id = *id;
        f.name = text;
        return f;
      };
      c.count = [=](std::optional<std::string> id, std::string text) {
        return zelk::ZoneIntroMusicRepository().countZoneIntroMusics(filterOf(id, text));
      };
      c.pageIds = [=](std::optional<std::string> id, std::string text, std::int64_t page) {
        return idsOf(zelk::ZoneIntroMusicRepository().getBriefZoneIntroMusics(filterOf(id, text), page));
      };
      c.firstBriefText = [] {
        auto rows = zelk::ZoneIntroMusicRepository().getBriefZoneIntroMusics(std::nullopt, 1);
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.briefClass = "BriefZoneIntroMusicEntity";
      c.allIds = [] { return idsOf(zelk::ZoneIntroMusicRepository().getZoneIntroMusics()); };
      c.firstRecordText = [] {
        auto rows = zelk::ZoneIntroMusicRepository().getZoneIntroMusics();
        return rows.empty() ? std::string() : rows.front().toString();
      };
      c.recordClass = "ZoneIntroMusicEntity";
      describe<zelk::ZoneIntroMusicRepository>(c);
      cases.push_back(std::move(c));
    }
    return cases;
  }();
  return all;
}

inline const std::vector<MirrorTable>& mirrorTables() {
  static const std::vector<MirrorTable> all{
      {"zelk.dbc_creature_display_info", columnsOf<zelk::CreatureDisplayInfoEntity>(), true},
      {"zelk.dbc_creature_model_data", columnsOf<zelk::CreatureModelDataEntity>(), false},
      {"zelk.dbc_creature_spell_data", columnsOf<zelk::CreatureSpellDataEntity>(), true},
      {"zelk.dbc_creature_movement_info", columnsOf<zelk::CreatureMovementInfoEntity>(), true},
      {"zelk.dbc_vehicle", columnsOf<zelk::VehicleEntity>(), true},
      {"zelk.dbc_emotes", columnsOf<zelk::DbcEmoteEntity>(), true},
      {"zelk.dbc_game_object_display_info", columnsOf<zelk::GameObjectDisplayInfoEntity>(), true},
      {"zelk.dbc_game_object_art_kit", columnsOf<zelk::GameObjectArtKitEntity>(), true},
      {"zelk.dbc_destructible_model_data", columnsOf<zelk::DestructibleModelDataEntity>(), true},
      {"zelk.dbc_item", columnsOf<zelk::DbcItemEntity>(), true},
      {"zelk.dbc_item_display_info", columnsOf<zelk::ItemDisplayInfoEntity>(), true},
      {"zelk.dbc_item_visuals", columnsOf<zelk::ItemVisualsEntity>(), true},
      {"zelk.dbc_item_visual_effects", columnsOf<zelk::ItemVisualEffectEntity>(), true},
      {"zelk.dbc_item_random_properties", columnsOf<zelk::ItemRandomPropertiesEntity>(), true},
      {"zelk.dbc_item_random_suffix", columnsOf<zelk::ItemRandomSuffixEntity>(), true},
      {"zelk.dbc_item_bag_family", columnsOf<zelk::ItemBagFamilyEntity>(), true},
      {"zelk.dbc_lock", columnsOf<zelk::LockEntity>(), true},
      {"zelk.dbc_item_purchase_group", columnsOf<zelk::ItemPurchaseGroupEntity>(), true},
      {"zelk.dbc_item_limit_category", columnsOf<zelk::ItemLimitCategoryEntity>(), true},
      {"zelk.dbc_currency_category", columnsOf<zelk::CurrencyCategoryEntity>(), true},
      {"zelk.dbc_totem_category", columnsOf<zelk::TotemCategoryEntity>(), true},
      {"zelk.dbc_map", columnsOf<zelk::MapInfoEntity>(), true},
      {"zelk.dbc_light", columnsOf<zelk::LightEntity>(), true},
      {"zelk.dbc_taxi_path", columnsOf<zelk::TaxiPathEntity>(), true},
      {"zelk.dbc_faction", columnsOf<zelk::DbcFactionEntity>(), true},
      {"zelk.dbc_faction_template", columnsOf<zelk::DbcFactionTemplateEntity>(), true},
      {"zelk.dbc_cinematic_sequences", columnsOf<zelk::CinematicSequenceEntity>(), true},
      {"zelk.dbc_skill_line", columnsOf<zelk::SkillLineEntity>(), true},
      {"zelk.dbc_char_titles", columnsOf<zelk::CharTitleEntity>(), true},
      {"zelk.dbc_holidays", columnsOf<zelk::HolidayEntity>(), true},
      {"zelk.dbc_liquid_type", columnsOf<zelk::LiquidTypeEntity>(), true},
      {"zelk.dbc_mail_template", columnsOf<zelk::MailTemplateEntity>(), true},
      {"zelk.dbc_sound_provider_preferences", columnsOf<zelk::SoundProviderPreferencesEntity>(), true},
      {"zelk.dbc_sound_ambience", columnsOf<zelk::SoundAmbienceEntity>(), true},
      {"zelk.dbc_zone_music", columnsOf<zelk::ZoneMusicEntity>(), true},
      {"zelk.dbc_zone_intro_music_table", columnsOf<zelk::ZoneIntroMusicEntity>(), true},
      {"zelk.dbc_spell", {{"ID", FieldKind::Int}, {"Name_lang_zhCN", FieldKind::Text}}, true},
  };
  return all;
}

inline constexpr int kRows = 120;

}  // namespace zelk::test
