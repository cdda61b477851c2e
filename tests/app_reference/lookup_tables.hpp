// Test support for the lookup tables: one type-erased case per table (its
// reads under their real names, its columns, where its text search looks) and
// how the test tables hold their rows.
//
// Row n of every test table holds a value of its own in each column, so a
// field read from the wrong column fails: the ID column holds n, an integer
// column at position c holds n * 100 + c, a real n * 100 + c + 0.5 and a text
// "t<n>c<c>" (no LIKE wildcard in it). The columns a lookup joins on hold n,
// so each join finds the row of the same ID. The two world tables have their
// own values that fit their column types.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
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

// For row numbers up to this count the integer formula n * 100 + c stays at or below 120 * 100 +
// 99 = 12099. SchoolMask in worldValue() already repeats within that span: row 101 gets the -6 of
// row 1.
inline constexpr int kRows = 120;

// The kind decides in storedValue() whether the column gets an integer, a real or a text.
struct ColumnDecl {
  std::string name;
  FieldKind kind;
};

// Schema order matters here: the index of an entry in the result is the c of the row numbering, so
// the third field of a schema has c = 2. Reordering a schema changes the expected values of its
// table.
template <class R>
std::vector<ColumnDecl> columnsOf() {
  std::vector<ColumnDecl> out;
  for (const auto& f : R::schema()) out.push_back({std::string(f.column), f.kind});
  return out;
}

// A row as (column, the text form of its field) pairs, in schema order.
using Cells = std::vector<std::pair<std::string, std::string>>;

// Works for list rows and loaded records alike, as long as the type has a schema(). The generic
// lambda receives the field in its own type and turns it into text, so fields of different types
// end up comparable as strings with storedText().
template <class R>
Cells cellsOf(const R& row) {
  Cells out;
  for (const auto& f : R::schema()) {
    out.emplace_back(std::string(f.column),
                     zelk::detail::withFieldValue(row, f, [](const auto& v) { return zelk::detail::fieldText(v); }));
  }
  return out;
}

// Where a table's text search looks: the table and column that hold the
// searched text of row (or joined row) n.
struct TextTarget {
  // Need not be the table of the case itself: the text search of CreatureSpellData looks in
  // zelk.dbc_spell and that of DbcFactionTemplate in zelk.dbc_faction.
  std::string table;
  std::string column;
};

// Filled by add(), which hides the repository and filter types behind std::function, so tests can
// loop over all tables in one vector. Functions that a table does not support stay empty, and
// calling an empty one throws std::bad_function_call; look at hasPage and hasAll first.
struct LookupCase {
  std::string entity;  // "CreatureDisplayInfo"
  // Compared as an exact string with the names in mirrorTables() and worldValue(), so the spelling
  // has to agree in all three places.
  std::string table;   // "zelk.dbc_creature_display_info" or a world table
  // Derived in add() from the name: true when the table name does not start with "zelk.".
  bool worldTable = false;
  // When false, pageIds, firstBriefText, briefCells and briefClass are left empty.
  bool hasPage = true;
  // When false, allIds, firstRecordText, recordCells and recordClass are left empty.
  bool hasAll = true;
  std::optional<TextTarget> text;  // none: searched by id alone
  // id: nullopt = no filter at all; text is ignored without a text search.
  std::function<std::int64_t(std::optional<std::string> id, std::string text)> count;
  // IDs in the order the repository returned them, duplicates included. The page number is handed
  // on unchanged.
  std::function<std::vector<std::int64_t>(std::optional<std::string> id, std::string text, std::int64_t page)> pageIds;
  // Gives an empty string when the unfiltered first page has no rows.
  std::function<std::string()> firstBriefText;  // toString of page 1's first row
  // Takes no filter: it returns the IDs of the whole load-all read, in its order.
  std::function<std::vector<std::int64_t>()> allIds;
  std::function<std::string()> firstRecordText;  // toString of the first loaded record
  // The fields of the list row and of the loaded record with that ID; none
  // when no such row came back.
  std::function<std::optional<Cells>(std::int64_t id)> briefCells;
  // Loads the whole table on each call and scans it for the ID, so a loop over many IDs reads the
  // table that many times.
  std::function<std::optional<Cells>(std::int64_t id)> recordCells;
  std::string briefClass;
  std::string recordClass;
  // The identifiers the repository's description puts into SQL.
  std::string specTable;
  std::string specAlias;
  // Copied from the description as written, with the alias still in front where there is one;
  // resolveColumn() splits it.
  std::vector<std::string> selectItems;
  std::vector<std::pair<std::string, std::vector<std::string>>> joins;  // table with alias, its two columns
  // Holds the columns of each condition and, where a condition has one, its plainColumn as well. A
  // column used by two conditions appears twice.
  std::vector<std::string> conditionColumns;
  std::vector<std::string> otherColumns;  // groups and orders

  // The table an alias of the description names ("" and the main alias: the
  // main table).
  std::map<std::string, std::string> aliases() const {
    // The "" entry is what lets a column written without an alias resolve to the main table. If
    // the main alias is itself empty, both entries have the same key and the same value, so it
    // does not matter which one the map keeps.
    std::map<std::string, std::string> out{{specAlias, specTable}, {"", specTable}};
    for (const auto& [joined, columns] : joins) {
      // Relies on the join being written with a lower-case " as " between table and alias. For
      // "zelk.dbc_spell as s" the match is at 14, so the alias starts at 14 + 4 = 18 and the table
      // is the first 14 characters.
      const auto at = joined.find(" as ");
      out[joined.substr(at + 4)] = joined.substr(0, at);
    }
    return out;
  }
};

// "alias.Column" as its table and column.
inline std::pair<std::string, std::string> resolveColumn(const LookupCase& c, const std::string& text) {
  // Rebuilt for each call, since the map is derived from the case's specTable, specAlias and joins
  // and is not stored.
  const auto aliases = c.aliases();
  // Splits at the first dot: "m.ModelName" gives alias "m" and column "ModelName", and a text
  // without a dot belongs to the main table. Whatever follows the dot is taken as the column
  // unchanged, including trailing words such as a sort direction.
  const auto dot = text.find('.');
  const std::string alias = dot == std::string::npos ? "" : text.substr(0, dot);
  const std::string column = dot == std::string::npos ? text : text.substr(dot + 1);
  // An alias the description does not declare yields a table name such as "?x". No table has that
  // name, so the mistake shows up in the result with the wrong alias readable, where at() alone
  // would throw without naming it.
  return {aliases.count(alias) ? aliases.at(alias) : "?" + alias, column};
}

// Copies the identifiers of the repository's description into strings owned by the case, so the
// case does not depend on how long the description's own data lives.
template <class Repo>
void describe(LookupCase& c) {
  const auto& spec = Repo::spec();
  c.specTable = std::string(spec.table);
  c.specAlias = std::string(spec.alias);
  // emplace_back constructs the string directly and so accepts a string_view too, which push_back
  // would not convert.
  for (auto item : spec.briefColumns) c.selectItems.emplace_back(item);
  for (const auto& j : spec.joins) {
    // Left and right column keep their order, but joinColumns() treats both alike.
    c.joins.push_back({std::string(j.table), {std::string(j.left), std::string(j.right)}});
  }
  for (const auto& cond : spec.conditions) {
    for (auto column : cond.columns) c.conditionColumns.emplace_back(column);
    // An empty plainColumn means there is none. Added anyway, it would later resolve to the main
    // table with an empty column name.
    if (!cond.plainColumn.empty()) c.conditionColumns.emplace_back(cond.plainColumn);
  }
  // Groups and orders share one list, so a test over it cannot tell which clause a column came
  // from.
  for (auto g : spec.groups) c.otherColumns.emplace_back(g);
  c.otherColumns.emplace_back(spec.pageOrder);
  // Left out when empty for the same reason as plainColumn above: an empty entry would pass for a
  // column name.
  if (!spec.loadAllOrder.empty()) c.otherColumns.emplace_back(spec.loadAllOrder);
}

// The zelk mirror tables a lookup reads (the tables of the cases plus the
// joined ones), with their columns.
struct MirrorTable {
  std::string table;
  // The position in this vector is the c that storedValue() puts into the values.
  std::vector<ColumnDecl> columns;
  // Given for each table in mirrorTables(); zelk.dbc_creature_model_data is the one entry with
  // false.
  bool primaryKey = true;
};

// Keeps the order and the duplicates of the rows, so a wrong sort order or a row doubled by a join
// stays visible to the test.
template <class Rows>
std::vector<std::int64_t> idsOf(const Rows& rows) {
  std::vector<std::int64_t> ids;
  for (const auto& row : rows) ids.push_back(row.id);
  return ids;
}

// A lookup without a filter, a page or a load-all read.
struct NoFilter {
  // Needed although these lookups have no filter: add() assigns the id of its Filter type for each
  // case. The count functions registered with NoFilter ignore the argument, so they count the
  // whole table even when an id is given.
  std::string id;
};
// An empty tag type: add() recognises it at compile time by its type, not by a value.
struct NoPage {};
inline constexpr NoPage kNoPage{};
// Same scheme as NoPage, for tables without a load-all read.
struct NoLoadAll {};
inline constexpr NoLoadAll kNoLoadAll{};

// Repo and Filter are named by the caller, while Count, Page and All are deduced from the lambdas
// passed in. Each stored function creates a new Repo per call, so Repo must be
// default-constructible and a case carries no repository state from one call to the next.
// textField and text belong together: the first says which filter member takes the search text,
// the second where a match is looked for.
template <class Repo, class Filter, class Count, class Page, class All>
void add(std::vector<LookupCase>& cases, std::string entity, std::string table, Count count, Page page, All all,
         std::string Filter::*textField = nullptr, std::optional<TextTarget> text = std::nullopt) {
  LookupCase c;
  c.entity = std::move(entity);
  c.table = std::move(table);
  // Reads c.table because the parameter table was moved from one line earlier. rfind with position
  // 0 can match only at the start, so this is a prefix test: "zelk.dbc_lock" gives 0 and is no
  // world table, "waypoint_data" gives npos and is one.
  c.worldTable = c.table.rfind("zelk.", 0) != 0;
  c.text = std::move(text);
  // Turns the type-erased arguments into the repository's own filter. Without an id the result is
  // no filter at all and the text is dropped, so a text search has to pass an id string as well.
  auto filterOf = [textField](const std::optional<std::string>& id, const std::string& t) -> std::optional<Filter> {
    if (!id) return std::nullopt;
    // The braces value-initialise the filter, so members other than id and the text field start
    // from their defaults.
    Filter f{};
    f.id = *id;
    // A null member pointer marks a table that is searched by id alone; the text is then ignored.
    if (textField) f.*textField = t;
    return f;
  };
  // Captures by copy: count and filterOf are local to this call, while the case outlives it, so a
  // capture by reference would dangle.
  c.count = [=](std::optional<std::string> id, std::string t) { return count(Repo(), filterOf(id, t)); };
  // Has to be if constexpr: NoPage cannot be called, so the else branch would not compile for it
  // if it were instantiated.
  if constexpr (std::is_same_v<Page, NoPage>) {
    c.hasPage = false;
  } else {
    c.pageIds = [=](std::optional<std::string> id, std::string t, std::int64_t p) {
      return idsOf(page(Repo(), filterOf(id, t), p));
    };
    c.firstBriefText = [=] {
      // Passes an empty optional, not a filter with empty members, so this is the unfiltered read.
      auto rows = page(Repo(), std::optional<Filter>(), 1);
      // front() on an empty container is undefined, hence the check first.
      return rows.empty() ? std::string() : rows.front().toString();
    };
    c.briefCells = [=](std::int64_t id) -> std::optional<Cells> {
      auto rows = page(Repo(), filterOf(std::to_string(id), ""), 1);
      // More than one row also counts as no result, so an id filter that matches too much, or a
      // join that doubles the row, makes the test fail and does not pass on the first row.
      if (rows.size() != 1) return std::nullopt;
      return cellsOf(rows.front());
    };
    // Built from c.entity, because the parameter entity has been moved from. "Lock" gives
    // "BriefLockEntity".
    c.briefClass = "Brief" + c.entity + "Entity";
  }
  // Same compile-time choice as for the page: NoLoadAll is not callable either.
  if constexpr (std::is_same_v<All, NoLoadAll>) {
    c.hasAll = false;
  } else {
    c.allIds = [=] { return idsOf(all(Repo())); };
    c.firstRecordText = [=] {
      auto rows = all(Repo());
      return rows.empty() ? std::string() : rows.front().toString();
    };
    c.recordCells = [=](std::int64_t id) -> std::optional<Cells> {
      // Returns the first row with the ID; a second row with the same ID would go unnoticed here
      // but appears in allIds.
      for (const auto& row : all(Repo())) {
        if (row.id == id) return cellsOf(row);
      }
      return std::nullopt;
    };
    c.recordClass = c.entity + "Entity";
  }
  // Must come before the push_back, which moves the case away. It is the same step for all tables,
  // with or without a page or a load-all read.
  describe<Repo>(c);
  cases.push_back(std::move(c));
}

// Every lookup table of the creature, object, item and world subsystems.
inline const std::vector<LookupCase>& lookupCases() {
  // Built once, on the first call, by the lambda called in place; later calls return the same
  // vector, so references to its cases stay valid for the rest of the run. The lambdas take the
  // filter as const auto& because its type, std::optional of the Filter argument, differs per
  // table.
  static const std::vector<LookupCase> all = [] {
    std::vector<LookupCase> cases;
    // The searched text is in the joined model table, not in the display table. Row n still finds
    // its own text there, because the columns of the join hold n.
    add<CreatureDisplayInfoRepository, CreatureDisplayInfoFilter>(
        cases, "CreatureDisplayInfo", "zelk.dbc_creature_display_info",
        [](const auto& r, const auto& f) { return r.countCreatureDisplayInfos(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCreatureDisplayInfos(f, p); },
        [](const auto& r) { return r.getCreatureDisplayInfos(); },
        &CreatureDisplayInfoFilter::modelName, TextTarget{"zelk.dbc_creature_model_data", "ModelName"});
    // Has neither a filter nor a page, so the tests can use its count and its load-all read.
    add<CreatureModelDataRepository, NoFilter>(cases, "CreatureModelData", "zelk.dbc_creature_model_data",
        [](const auto& r, const auto&) { return r.countCreatureModelDatas(); }, kNoPage,
        [](const auto& r) { return r.getCreatureModelDatas(); });
    // Searches the spell name in a joined table that has no lookup case of its own. mirrorTables()
    // declares its two columns by hand, so the name is at c = 1 and row 7 holds "t7c1".
    add<CreatureSpellDataRepository, CreatureSpellDataFilter>(
        cases, "CreatureSpellData", "zelk.dbc_creature_spell_data",
        [](const auto& r, const auto& f) { return r.countCreatureSpellDatas(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCreatureSpellDatas(f, p); },
        [](const auto& r) { return r.getCreatureSpellDatas(); },
        &CreatureSpellDataFilter::spell, TextTarget{"zelk.dbc_spell", "Name_lang_zhCN"});
    // The last two arguments are left at their defaults, which means id search alone: textField is
    // null and text is empty.
    add<CreatureMovementInfoRepository, CreatureMovementInfoFilter>(
        cases, "CreatureMovementInfo", "zelk.dbc_creature_movement_info",
        [](const auto& r, const auto& f) { return r.countCreatureMovementInfos(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCreatureMovementInfos(f, p); },
        [](const auto& r) { return r.getCreatureMovementInfos(); });
    // A world table without a load-all read. Its searched text comes from worldValue(), not from
    // the mirror numbering: row 7 holds "t7c8" in Comment.
    add<CreatureImmunityRepository, CreatureImmunityFilter>(cases, "CreatureImmunity", "creature_immunities",
        [](const auto& r, const auto& f) { return r.countCreatureImmunities(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCreatureImmunities(f, p); },
        kNoLoadAll,
        &CreatureImmunityFilter::comment, TextTarget{"creature_immunities", "Comment"});
    // World table with id search alone and no load-all read, so the record functions stay empty.
    add<WaypointDataRepository, WaypointDataFilter>(cases, "WaypointData", "waypoint_data",
        [](const auto& r, const auto& f) { return r.countWaypointDatas(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefWaypointDatas(f, p); },
        kNoLoadAll);
    add<VehicleRepository, VehicleFilter>(cases, "Vehicle", "zelk.dbc_vehicle",
        [](const auto& r, const auto& f) { return r.countVehicles(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefVehicles(f, p); },
        [](const auto& r) { return r.getVehicles(); });
    // The filter member is called command, the searched column EmoteSlashCommand; the TextTarget
    // must name the column, not the member.
    add<DbcEmoteRepository, DbcEmoteFilter>(cases, "DbcEmote", "zelk.dbc_emotes",
        [](const auto& r, const auto& f) { return r.countDbcEmotes(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefDbcEmotes(f, p); },
        [](const auto& r) { return r.getDbcEmotes(); },
        &DbcEmoteFilter::command, TextTarget{"zelk.dbc_emotes", "EmoteSlashCommand"});
    add<GameObjectDisplayInfoRepository, GameObjectDisplayInfoFilter>(
        cases, "GameObjectDisplayInfo", "zelk.dbc_game_object_display_info",
        [](const auto& r, const auto& f) { return r.countGameObjectDisplayInfos(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefGameObjectDisplayInfos(f, p); },
        [](const auto& r) { return r.getGameObjectDisplayInfos(); },
        &GameObjectDisplayInfoFilter::modelName, TextTarget{"zelk.dbc_game_object_display_info", "ModelName"});
    add<GameObjectArtKitRepository, GameObjectArtKitFilter>(cases, "GameObjectArtKit", "zelk.dbc_game_object_art_kit",
        [](const auto& r, const auto& f) { return r.countGameObjectArtKits(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefGameObjectArtKits(f, p); },
        [](const auto& r) { return r.getGameObjectArtKits(); },
        &GameObjectArtKitFilter::path, TextTarget{"zelk.dbc_game_object_art_kit", "TextureVariation0"});
    add<DestructibleModelDataRepository, DestructibleModelDataFilter>(
        cases, "DestructibleModelData", "zelk.dbc_destructible_model_data",
        [](const auto& r, const auto& f) { return r.countDestructibleModelDatas(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefDestructibleModelDatas(f, p); },
        [](const auto& r) { return r.getDestructibleModelDatas(); });
    add<DbcItemRepository, DbcItemFilter>(cases, "DbcItem", "zelk.dbc_item",
        [](const auto& r, const auto& f) { return r.countDbcItems(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefDbcItems(f, p); },
        [](const auto& r) { return r.getDbcItems(); });
    // The filter's name is looked up in ModelName0, a model column, and not in a localised name
    // column.
    add<ItemDisplayInfoRepository, ItemDisplayInfoFilter>(cases, "ItemDisplayInfo", "zelk.dbc_item_display_info",
        [](const auto& r, const auto& f) { return r.countItemDisplayInfos(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemDisplayInfos(f, p); },
        [](const auto& r) { return r.getItemDisplayInfos(); },
        &ItemDisplayInfoFilter::name, TextTarget{"zelk.dbc_item_display_info", "ModelName0"});
    // The load-all read is getAllItemVisuals here, since singular and plural of the entity name
    // are the same; ItemRandomProperties and SoundProviderPreferences follow the same pattern.
    add<ItemVisualsRepository, ItemVisualsFilter>(cases, "ItemVisuals", "zelk.dbc_item_visuals",
        [](const auto& r, const auto& f) { return r.countItemVisuals(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemVisuals(f, p); },
        [](const auto& r) { return r.getAllItemVisuals(); });
    // Like CreatureModelData, this one has no filter and no page; the count lambda drops its
    // second argument.
    add<ItemVisualEffectRepository, NoFilter>(cases, "ItemVisualEffect", "zelk.dbc_item_visual_effects",
        [](const auto& r, const auto&) { return r.countItemVisualEffects(); }, kNoPage,
        [](const auto& r) { return r.getItemVisualEffects(); });
    add<ItemRandomPropertiesRepository, ItemRandomPropertiesFilter>(
        cases, "ItemRandomProperties", "zelk.dbc_item_random_properties",
        [](const auto& r, const auto& f) { return r.countItemRandomProperties(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemRandomProperties(f, p); },
        [](const auto& r) { return r.getAllItemRandomProperties(); },
        &ItemRandomPropertiesFilter::name, TextTarget{"zelk.dbc_item_random_properties", "Name_lang_zhCN"});
    add<ItemRandomSuffixRepository, ItemRandomSuffixFilter>(cases, "ItemRandomSuffix", "zelk.dbc_item_random_suffix",
        [](const auto& r, const auto& f) { return r.countItemRandomSuffixes(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemRandomSuffixes(f, p); },
        [](const auto& r) { return r.getItemRandomSuffixes(); },
        &ItemRandomSuffixFilter::name, TextTarget{"zelk.dbc_item_random_suffix", "Name_lang_zhCN"});
    add<ItemBagFamilyRepository, NoFilter>(cases, "ItemBagFamily", "zelk.dbc_item_bag_family",
        [](const auto& r, const auto&) { return r.countItemBagFamilies(); }, kNoPage,
        [](const auto& r) { return r.getItemBagFamilies(); });
    add<LockRepository, LockFilter>(cases, "Lock", "zelk.dbc_lock",
        [](const auto& r, const auto& f) { return r.countLocks(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefLocks(f, p); },
        [](const auto& r) { return r.getLocks(); });
    add<ItemPurchaseGroupRepository, ItemPurchaseGroupFilter>(
        cases, "ItemPurchaseGroup", "zelk.dbc_item_purchase_group",
        [](const auto& r, const auto& f) { return r.countItemPurchaseGroups(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemPurchaseGroups(f, p); },
        [](const auto& r) { return r.getItemPurchaseGroups(); },
        &ItemPurchaseGroupFilter::name, TextTarget{"zelk.dbc_item_purchase_group", "Name_lang_zhCN"});
    add<ItemLimitCategoryRepository, ItemLimitCategoryFilter>(
        cases, "ItemLimitCategory", "zelk.dbc_item_limit_category",
        [](const auto& r, const auto& f) { return r.countItemLimitCategories(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefItemLimitCategories(f, p); },
        [](const auto& r) { return r.getItemLimitCategories(); },
        &ItemLimitCategoryFilter::name, TextTarget{"zelk.dbc_item_limit_category", "Name_lang_zhCN"});
    add<CurrencyCategoryRepository, CurrencyCategoryFilter>(cases, "CurrencyCategory", "zelk.dbc_currency_category",
        [](const auto& r, const auto& f) { return r.countCurrencyCategories(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCurrencyCategories(f, p); },
        [](const auto& r) { return r.getCurrencyCategories(); },
        &CurrencyCategoryFilter::name, TextTarget{"zelk.dbc_currency_category", "Name_lang_zhCN"});
    add<TotemCategoryRepository, TotemCategoryFilter>(cases, "TotemCategory", "zelk.dbc_totem_category",
        [](const auto& r, const auto& f) { return r.countTotemCategories(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefTotemCategories(f, p); },
        [](const auto& r) { return r.getTotemCategories(); },
        &TotemCategoryFilter::name, TextTarget{"zelk.dbc_totem_category", "Name_lang_zhCN"});
    add<MapInfoRepository, MapInfoFilter>(cases, "MapInfo", "zelk.dbc_map",
        [](const auto& r, const auto& f) { return r.countMapInfos(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefMapInfos(f, p); },
        [](const auto& r) { return r.getMapInfos(); },
        &MapInfoFilter::name, TextTarget{"zelk.dbc_map", "MapName_lang_zhCN"});
    add<LightRepository, LightFilter>(cases, "Light", "zelk.dbc_light",
        [](const auto& r, const auto& f) { return r.countLights(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefLights(f, p); },
        [](const auto& r) { return r.getLights(); });
    add<TaxiPathRepository, TaxiPathFilter>(cases, "TaxiPath", "zelk.dbc_taxi_path",
        [](const auto& r, const auto& f) { return r.countTaxiPaths(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefTaxiPaths(f, p); },
        [](const auto& r) { return r.getTaxiPaths(); });
    add<DbcFactionRepository, DbcFactionFilter>(cases, "DbcFaction", "zelk.dbc_faction",
        [](const auto& r, const auto& f) { return r.countDbcFactions(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefDbcFactions(f, p); },
        [](const auto& r) { return r.getDbcFactions(); },
        &DbcFactionFilter::name, TextTarget{"zelk.dbc_faction", "Name_lang_zhCN"});
    // The template row is searched by the name of its faction in zelk.dbc_faction. With the join
    // columns holding n, template n leads to faction n and so to that row's name.
    add<DbcFactionTemplateRepository, DbcFactionTemplateFilter>(
        cases, "DbcFactionTemplate", "zelk.dbc_faction_template",
        [](const auto& r, const auto& f) { return r.countDbcFactionTemplates(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefDbcFactionTemplates(f, p); },
        [](const auto& r) { return r.getDbcFactionTemplates(); },
        &DbcFactionTemplateFilter::name, TextTarget{"zelk.dbc_faction", "Name_lang_zhCN"});
    add<CinematicSequenceRepository, CinematicSequenceFilter>(
        cases, "CinematicSequence", "zelk.dbc_cinematic_sequences",
        [](const auto& r, const auto& f) { return r.countCinematicSequences(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCinematicSequences(f, p); },
        [](const auto& r) { return r.getCinematicSequences(); });
    add<SkillLineRepository, SkillLineFilter>(cases, "SkillLine", "zelk.dbc_skill_line",
        [](const auto& r, const auto& f) { return r.countSkillLines(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefSkillLines(f, p); },
        [](const auto& r) { return r.getSkillLines(); },
        &SkillLineFilter::name, TextTarget{"zelk.dbc_skill_line", "DisplayName_lang_zhCN"});
    add<CharTitleRepository, CharTitleFilter>(cases, "CharTitle", "zelk.dbc_char_titles",
        [](const auto& r, const auto& f) { return r.countCharTitles(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefCharTitles(f, p); },
        [](const auto& r) { return r.getCharTitles(); },
        &CharTitleFilter::name, TextTarget{"zelk.dbc_char_titles", "Name_lang_zhCN"});
    add<HolidayRepository, HolidayFilter>(cases, "Holiday", "zelk.dbc_holidays",
        [](const auto& r, const auto& f) { return r.countHolidays(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefHolidays(f, p); },
        [](const auto& r) { return r.getHolidays(); });
    // The searched column is plain Name, without the language suffix most of the neighbouring
    // tables carry.
    add<LiquidTypeRepository, LiquidTypeFilter>(cases, "LiquidType", "zelk.dbc_liquid_type",
        [](const auto& r, const auto& f) { return r.countLiquidTypes(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefLiquidTypes(f, p); },
        [](const auto& r) { return r.getLiquidTypes(); },
        &LiquidTypeFilter::name, TextTarget{"zelk.dbc_liquid_type", "Name"});
    add<MailTemplateRepository, MailTemplateFilter>(cases, "MailTemplate", "zelk.dbc_mail_template",
        [](const auto& r, const auto& f) { return r.countMailTemplates(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefMailTemplates(f, p); },
        [](const auto& r) { return r.getMailTemplates(); },
        &MailTemplateFilter::subject, TextTarget{"zelk.dbc_mail_template", "Subject_lang_zhCN"});
    add<SoundProviderPreferencesRepository, SoundProviderPreferencesFilter>(
        cases, "SoundProviderPreferences", "zelk.dbc_sound_provider_preferences",
        [](const auto& r, const auto& f) { return r.countSoundProviderPreferences(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefSoundProviderPreferences(f, p); },
        [](const auto& r) { return r.getAllSoundProviderPreferences(); },
        &SoundProviderPreferencesFilter::description, TextTarget{"zelk.dbc_sound_provider_preferences", "Description"});
    add<SoundAmbienceRepository, SoundAmbienceFilter>(cases, "SoundAmbience", "zelk.dbc_sound_ambience",
        [](const auto& r, const auto& f) { return r.countSoundAmbiences(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefSoundAmbiences(f, p); },
        [](const auto& r) { return r.getSoundAmbiences(); });
    add<ZoneMusicRepository, ZoneMusicFilter>(cases, "ZoneMusic", "zelk.dbc_zone_music",
        [](const auto& r, const auto& f) { return r.countZoneMusics(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefZoneMusics(f, p); },
        [](const auto& r) { return r.getZoneMusics(); },
        &ZoneMusicFilter::name, TextTarget{"zelk.dbc_zone_music", "SetName"});
    // The table name ends in "_table" although the entity name does not; the same spelling is
    // needed in the TextTarget and in mirrorTables().
    add<ZoneIntroMusicRepository, ZoneIntroMusicFilter>(cases, "ZoneIntroMusic", "zelk.dbc_zone_intro_music_table",
        [](const auto& r, const auto& f) { return r.countZoneIntroMusics(f); },
        [](const auto& r, const auto& f, std::int64_t p) { return r.getBriefZoneIntroMusics(f, p); },
        [](const auto& r) { return r.getZoneIntroMusics(); },
        &ZoneIntroMusicFilter::name, TextTarget{"zelk.dbc_zone_intro_music_table", "Name"});
    return cases;
  }();
  return all;
}

// Lists the tables whose values follow the row numbering. The two world tables are absent because
// worldValue() supplies their values. A new lookup on a zelk table, or a new joined table, needs
// an entry here, or storedValue() throws for it.
inline const std::vector<MirrorTable>& mirrorTables() {
  // Columns come from the full record entities, not from the list rows, so c counts over the whole
  // schema. The spell table at the end is the exception: it has no entity here and declares just
  // the ID and the name.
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

// The columns some lookup joins on, by table: they hold the row's ID.
inline const std::map<std::string, std::set<std::string>>& joinColumns() {
  // Derived from the joins of the cases, so a new join is picked up without a change here. It
  // calls lookupCases() while initialising, which works because that function does not call back
  // into this one.
  static const std::map<std::string, std::set<std::string>> all = [] {
    std::map<std::string, std::set<std::string>> out;
    for (const auto& c : lookupCases()) {
      for (const auto& [joined, columns] : c.joins) {
        for (const auto& column : columns) {
          // The alias decides which side a column belongs to, so the main table and the joined
          // table each get their own entry whichever of the two was written first.
          auto [table, name] = resolveColumn(c, column);
          // The set absorbs repeats, as when two lookups join on the same column.
          out[table].insert(name);
        }
      }
    }
    return out;
  }();
  return all;
}

// A value of row n in the test tables: its text form and whether SQL quotes it.
struct StoredValue {
  // The bare form, without quotes, as a field read back is expected to print.
  std::string text;
  bool quoted = false;
  // Does no escaping, which holds because the quoted texts built here consist of letters and
  // digits, such as t12c7. A new text form with a quote or backslash in it would need escaping
  // first.
  std::string sql() const { return quoted ? "'" + text + "'" : text; }
};

// The world tables' rows: values of their own per column that fit the
// fixture's column types (tinyint masks, 0/1 flags).
inline std::optional<StoredValue> worldValue(const std::string& table, const std::string& column, std::int64_t n) {
  const std::string id = std::to_string(n);
  // Table and column names are compared exactly, including case: this table's key is "ID", that of
  // waypoint_data is "id".
  if (table == "creature_immunities") {
    // Within one row the small negative values stay apart: ImmuneAoE is -1 or -2, ImmuneChain -3
    // or -4 and SchoolMask runs from -5 to -104, which still fits a signed 8-bit column. Row 7
    // gives SchoolMask -12, DispelTypeMask 1007, MechanicsMask 100007, ImmuneAoE -2 and
    // ImmuneChain -4. The modulo makes these small values repeat between rows, so they identify a
    // column, not a row.
    static const std::map<std::string, std::function<StoredValue(std::int64_t)>> values{
        {"ID", [](std::int64_t r) { return StoredValue{std::to_string(r)}; }},
        {"SchoolMask", [](std::int64_t r) { return StoredValue{std::to_string(-5 - r % 100)}; }},
        {"DispelTypeMask", [](std::int64_t r) { return StoredValue{std::to_string(1000 + r)}; }},
        {"MechanicsMask", [](std::int64_t r) { return StoredValue{std::to_string(100000 + r)}; }},
        {"Effects", [](std::int64_t r) { return StoredValue{"e" + std::to_string(r), true}; }},
        {"Auras", [](std::int64_t r) { return StoredValue{"a" + std::to_string(r), true}; }},
        {"ImmuneAoE", [](std::int64_t r) { return StoredValue{std::to_string(-1 - r % 2)}; }},
        {"ImmuneChain", [](std::int64_t r) { return StoredValue{std::to_string(-3 - r % 2)}; }},
        {"Comment", [](std::int64_t r) { return StoredValue{"t" + std::to_string(r) + "c8", true}; }},
    };
    // A column missing from the list falls through to nullopt, which storedValue() then turns into
    // an exception.
    if (values.count(column)) return values.at(column)(n);
  }
  // Of this table just the id has a value here; asking storedValue() for another of its columns
  // throws.
  if (table == "waypoint_data" && column == "id") return StoredValue{id};
  return std::nullopt;
}

// The value row n of a test table holds in column (before a test changes it).
inline StoredValue storedValue(const std::string& table, const std::string& column, std::int64_t n) {
  // World tables are answered first, as they have no entry in mirrorTables().
  if (auto world = worldValue(table, column, n)) return *world;
  for (const auto& mirror : mirrorTables()) {
    if (mirror.table != table) continue;
    for (std::size_t c = 0; c < mirror.columns.size(); ++c) {
      if (mirror.columns[c].name != column) continue;
      // Both calls to joinColumns() return the same static map, so the iterator may be compared
      // with its end(). A table that takes part in no join has no entry.
      const auto joins = joinColumns().find(table);
      // Must be decided before the general formula: with n * 100 + c in a join column, the joined
      // row would not be found. Such a column holds the plain unquoted n whatever its kind.
      if (column == "ID" || (joins != joinColumns().end() && joins->second.count(column))) {
        return StoredValue{std::to_string(n)};
      }
      // From c = 100 on, integer values of different rows would coincide: row 7 at column 100
      // would give 800, the same as row 8 at column 0. Throwing here stops a table that has grown
      // too wide before a test can pass by accident.
      if (c >= 100) throw std::logic_error("more columns than the row numbering keeps apart: " + table);
      // Row 12 at column 7 gives 12 * 100 + 7 = 1207.
      const std::int64_t base = n * 100 + static_cast<std::int64_t>(c);
      switch (mirror.columns[c].kind) {
        // Row 12 at column 7 becomes 1207.5. A half is exact in binary, so at this size the value
        // is the same in a float and a double column and does not change through rounding.
        case FieldKind::Double:
        case FieldKind::Float:
        case FieldKind::NullableDouble:
        case FieldKind::NullableFloat:
          return StoredValue{formatDouble(static_cast<double>(base) + 0.5)};
        // Row 12 at column 7 becomes t12c7, marked as quoted so that sql() puts it in quotes.
        case FieldKind::Text:
        case FieldKind::NullableText:
          return StoredValue{"t" + std::to_string(n) + "c" + std::to_string(c), true};
        // The remaining kinds share the integer form, so a newly added FieldKind also lands here
        // unless it gets a case of its own.
        default:
          return StoredValue{std::to_string(base)};
      }
    }
  }
  // Reached for an unknown table as well as for an unknown column of a known one. A misspelt name
  // therefore stops the test at once and names the culprit, where an empty value could be compared
  // without notice.
  throw std::logic_error("no test value for " + table + "." + column);
}

// The unquoted form, meant for comparing with the texts from cellsOf(); use storedValue().sql()
// when building a statement.
inline std::string storedText(const std::string& table, const std::string& column, std::int64_t n) {
  return storedValue(table, column, n).text;
}

}  // namespace zelk::test
