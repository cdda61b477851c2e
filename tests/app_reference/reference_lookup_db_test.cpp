// Every lookup table against the real server: counts, pages, id and text
// filters, load-all, text forms and the special behaviours, plus a check that
// every identifier a lookup puts into SQL names a column that exists.
//
// The zelk mirror tables are created from the records' own column lists (the
// DBC import creates them from the same names) and filled with 120 rows whose
// columns each hold a value of their own (lookup_tables.hpp), so a field read
// from another column fails. World tables live in a scratch database that is
// the connection's default.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "lookup_tables.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

using namespace zelk;
using zelk::test::kRows;
using zelk::test::LookupCase;
using zelk::test::lookupCases;
using zelk::test::mirrorTables;
using zelk::test::storedText;

// Runs the lookup repositories against tables that the fixture builds and fills anew for each
// test. The general tests loop over lookupCases() and skip what a case does not offer; the later
// ones call single repositories after changing a few rows through the admin connection. Expected
// values are computed again from table, column and row ID, the same inputs that filled the tables.
// The mirror tables have fixed names in the zelk schema, so existing tables of those names are
// dropped, and two runs must not share a server at once.
std::vector<std::int64_t> range(std::int64_t from, std::int64_t to) {
  std::vector<std::int64_t> out(static_cast<std::size_t>(to - from + 1));
  std::iota(out.begin(), out.end(), from);
  return out;
}

// Each result ends in the four letters NULL, which createMirror replaces to make a key column NOT
// NULL, so a new type must keep that ending. Columns are nullable even for plain kinds, which lets
// the tests below store NULL in them. Kinds that are neither real nor text fall to INT.
std::string sqlType(FieldKind kind) {
  switch (kind) {
    case FieldKind::Double:
    case FieldKind::NullableDouble:
      return "DOUBLE NULL";
    case FieldKind::Float:
    case FieldKind::NullableFloat:
      return "FLOAT NULL";
    case FieldKind::Text:
    case FieldKind::NullableText:
      return "TEXT NULL";
    default:
      return "INT NULL";
  }
}

// The planted texts of the search tests, by row ID (SQL literals).
const std::vector<std::pair<int, std::string>> kPlanted = {
    {7, "'暴风城之门'"}, {8, "'50%_off'"}, {9, "'a\\\\b'"}, {10, "'50%Aoff'"}, {11, "'505_off'"}};

// Each test gets its own fixture object and freshly filled tables, so a test may update rows
// without restoring them.
class ReferenceLookupDbTest : public ::testing::Test {
 protected:
  // The order matters: the scratch database supplies the admin connection, the tables are filled
  // next, the search texts overwrite some of the filled rows, and the repositories are connected
  // last, when the data is complete.
  void SetUp() override {
    scratch_ =
        std::make_unique<test::ScratchDatabase>(std::vector<std::string>{"creature_immunities", "waypoint_data"});
    auto& admin = scratch_->admin();
    admin.exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    for (const auto& mirror : mirrorTables()) createMirror(mirror);
    fillWorldTables();
    // The text column may belong to a joined table. Planting by that table's ID still marks the
    // list row of the same number, because the join columns hold the row's own ID. Cases without a
    // text filter have nothing to plant.
    for (const auto& c : lookupCases()) {
      if (!c.text) continue;
      for (const auto& [id, text] : kPlanted) {
        admin.exec("UPDATE " + qualified(c.text->table) + " SET `" + c.text->column + "` = " + text +
                   " WHERE `ID` = " + std::to_string(id));
      }
    }
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }

  // The repositories' connection is closed before the drops, which go through the admin
  // connection, so scratch_ must still be alive here. The zelk database itself stays; the next
  // SetUp creates it if it is missing.
  void TearDown() override {
    Database::instance().disconnect();
    for (const auto& mirror : mirrorTables()) scratch_->admin().exec("DROP TABLE IF EXISTS " + mirror.table);
  }

  // Tests for the prefix at position 0: zelk.dbc_map comes back unchanged, while waypoint_data
  // gets the scratch database's name in front. Admin statements thus do not depend on that
  // connection's current database.
  std::string qualified(const std::string& table) const {
    return table.rfind("zelk.", 0) == 0 ? table : "`" + scratch_->name() + "`.`" + table + "`";
  }

  // Creates one mirror table and fills it with kRows rows in a single INSERT. The rows hold the
  // IDs 1 to kRows whichever way they are inserted.
  void createMirror(const test::MirrorTable& mirror) {
    std::string ddl = "CREATE TABLE " + mirror.table + " (";
    // A key column cannot be NULL (MariaDB makes it NOT NULL silently, MySQL refuses).
    for (const auto& c : mirror.columns) {
      const bool key = mirror.primaryKey && c.name == "ID";
      // Cuts the last four characters and puts NOT NULL there: INT NULL has eight, so the
      // replacement starts at 4 and gives INT NOT NULL. The trailing comma is needed because a key
      // clause follows the last column.
      ddl += "`" + c.name + "` " + (key ? sqlType(c.kind).replace(sqlType(c.kind).size() - 4, 4, "NOT NULL") : sqlType(c.kind)) + ", ";
    }
    // Without a primary key the ID still gets an index, but a plain one that does not set the
    // storage order.
    ddl += mirror.primaryKey ? "PRIMARY KEY (`ID`))" : "KEY (`ID`))";
    auto& admin = scratch_->admin();
    admin.exec("DROP TABLE IF EXISTS " + mirror.table);
    admin.exec(ddl + " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
    // Without a primary key the rows stay in insertion order: newest ID first.
    std::string insert = "INSERT INTO " + mirror.table + " VALUES ";
    for (int n = 0; n < kRows; ++n) {
      // With 120 rows, n = 0 gives ID 1 under a primary key and ID 120 without one; n = 119 gives
      // 120 and 1.
      const int id = mirror.primaryKey ? n + 1 : kRows - n;
      insert += n ? ", (" : "(";
      for (std::size_t i = 0; i < mirror.columns.size(); ++i) {
        // The INSERT names no columns, so the values must follow mirror.columns in the order the
        // CREATE TABLE used. The value itself depends on table, column name and ID, not on
        // position.
        insert += (i ? ", " : "") + test::storedValue(mirror.table, mirror.columns[i].name, id).sql();
      }
      insert += ")";
    }
    admin.exec(insert);
  }

  // Empties both tables first, so that rows they already hold cannot disturb the counts. The
  // INSERTs name their columns because these tables, unlike the mirrors, are not declared here.
  void fillWorldTables() {
    auto& admin = scratch_->admin();
    const std::string db = "`" + scratch_->name() + "`.";
    admin.exec("DELETE FROM " + db + "creature_immunities");
    admin.exec("DELETE FROM " + db + "waypoint_data");
    const std::vector<std::string> immunityColumns = {"ID",      "SchoolMask", "DispelTypeMask",
                                                      "MechanicsMask", "Effects", "Auras",
                                                      "ImmuneAoE", "ImmuneChain", "Comment"};
    std::string immunities = "INSERT INTO " + db + "creature_immunities (";
    for (std::size_t i = 0; i < immunityColumns.size(); ++i) immunities += (i ? ", `" : "`") + immunityColumns[i] + "`";
    immunities += ") VALUES ";
    // Point numbers apart from the path IDs; the list shows only their count.
    std::string points = "INSERT INTO " + db + "waypoint_data (id, point) VALUES ";
    for (int id = 1; id <= kRows; ++id) {
      const std::string n = std::to_string(id);
      immunities += id > 1 ? ", (" : "(";
      for (std::size_t i = 0; i < immunityColumns.size(); ++i) {
        immunities += (i ? ", " : "") + test::storedValue("creature_immunities", immunityColumns[i], id).sql();
      }
      immunities += ")";
      // Gives path 1 two points, path 2 three, path 3 one, and so on in turn: 240 points on 120
      // paths. A list that returned points instead of paths would show at once.
      for (int p = 1; p <= id % 3 + 1; ++p) {
        // The very first tuple, path 1 with its first point, goes without a leading comma.
        points += (id > 1 || p > 1 ? ", (" : "(") + n + ", " + std::to_string(1000 + p) + ")";
      }
    }
    admin.exec(immunities);
    admin.exec(points);
  }

  // Owns the scratch database and the admin connection that the tests use to change rows behind
  // the repositories' backs. It is set in SetUp and outlives TearDown.
  std::unique_ptr<test::ScratchDatabase> scratch_;
};

// A missing filter and a filter with empty texts must both mean all rows. Pages hold 50 rows, so
// 120 rows make 50, 50 and 20, and page 4 is empty rather than an error.
TEST_F(ReferenceLookupDbTest, EveryLookupCountsPagesAndLoadsEveryRow) {
  for (const auto& c : lookupCases()) {
    SCOPED_TRACE(c.entity);
    EXPECT_EQ(c.count(std::nullopt, ""), kRows);
    if (c.hasPage) {
      EXPECT_EQ(c.count("", ""), kRows);
      EXPECT_EQ(c.pageIds(std::nullopt, "", 1), range(1, 50));
      EXPECT_EQ(c.pageIds("", "", 2), range(51, 100));
      EXPECT_EQ(c.pageIds("", "", 3), range(101, kRows));
      EXPECT_TRUE(c.pageIds("", "", 4).empty());
    }
    if (c.hasAll) {
      auto ids = c.allIds();
      // Pages are compared in order, but the full load is sorted first: its order is not part of
      // this test, and a mirror without a primary key stores the newest ID first.
      std::sort(ids.begin(), ids.end());
      EXPECT_EQ(ids, range(1, kRows));
    }
  }
}

// The ID text is read as a number, with outer spaces ignored and hexadecimal accepted: 0x10 finds
// row 16. The match is on the whole number, so 17 does not also find 117.
TEST_F(ReferenceLookupDbTest, EveryLookupFiltersByIdText) {
  for (const auto& c : lookupCases()) {
    if (!c.hasPage) continue;
    SCOPED_TRACE(c.entity);
    EXPECT_EQ(c.count("17", ""), 1);
    EXPECT_EQ(c.pageIds("17", "", 1), std::vector<std::int64_t>{17});
    EXPECT_EQ(c.pageIds(" 0x10 ", "", 1), std::vector<std::int64_t>{16});
    // An id text that is no number searches for ID 0, which no row has.
    EXPECT_EQ(c.count("abc", ""), 0);
    EXPECT_TRUE(c.pageIds("abc", "", 1).empty());
    // Spaces alone are not an empty filter: they count as a text that is no number and find
    // nothing, where an empty text finds all rows.
    EXPECT_EQ(c.count("   ", ""), 0);
  }
}

// Wildcards and backslashes in the search must be taken as plain characters. Unescaped, 50%_off
// would also match 50%Aoff and 505_off, the rows 10 and 11. The ID lists are complete, so the
// generated texts in the searched columns must not contain these characters.
TEST_F(ReferenceLookupDbTest, EveryTextSearchMatchesItsTextLiterally) {
  struct Search {
    const char* text;
    std::vector<std::int64_t> ids;
  };
  // The backslash search is a single character, and row 9 stores a single one too: its planted
  // text is escaped once for C++ and once for SQL.
  const Search searches[] = {
      {"暴风城", {7}}, {"50%_off", {8}}, {"\\", {9}}, {"_", {8, 11}}, {"%", {8, 10}},
  };
  int searched = 0;
  for (const auto& c : lookupCases()) {
    if (!c.text) continue;
    ++searched;
    SCOPED_TRACE(c.entity);
    for (const auto& s : searches) {
      SCOPED_TRACE(s.text);
      const auto& expected = s.ids;
      EXPECT_EQ(c.pageIds("", s.text, 1), expected);
      EXPECT_EQ(c.count("", s.text), static_cast<std::int64_t>(expected.size()));
    }
    // Both conditions must hold.
    EXPECT_EQ(c.pageIds("8", "_", 1), std::vector<std::int64_t>{8});
    // Row 9 exists but its text has no underscore, so the ID alone must not be enough.
    EXPECT_EQ(c.count("9", "_"), 0);
  }
  // Cases without a text filter are skipped silently above, so the fixed number catches one that
  // loses its text declaration. Adding a searchable lookup means raising it.
  EXPECT_EQ(searched, 23);
}

TEST_F(ReferenceLookupDbTest, TextFormOfOneRecordPerTable) {
  for (const auto& c : lookupCases()) {
    SCOPED_TRACE(c.entity);
    if (c.hasPage) {
      // rfind with position 0 tests for a prefix. The first page starts at ID 1, so the ID can be
      // part of it.
      EXPECT_EQ(c.firstBriefText().rfind(c.briefClass + "(id: 1, ", 0), 0u) << c.firstBriefText();
    }
    if (c.hasAll) {
      // The prefix stops before the ID, because a full load need not begin with row 1.
      EXPECT_EQ(c.firstRecordText().rfind(c.recordClass + "(id: ", 0), 0u) << c.firstRecordText();
    }
  }
  // Row 2 is the second entry of page 1, hence at(1) below.
  const auto lock = [](const char* column) { return storedText("zelk.dbc_lock", column, 2); };
  EXPECT_EQ(LockRepository().getBriefLocks(std::nullopt, 1).at(1).toString(),
            "BriefLockEntity(id: 2, type0: " + lock("Type0") + ", index0: " + lock("Index0") +
                ", skill0: " + lock("Skill0") + ")");
  const auto path = [](const char* column) { return storedText("zelk.dbc_taxi_path", column, 1); };
  EXPECT_EQ(TaxiPathRepository().getTaxiPaths().at(0).toString(),
            "TaxiPathEntity(id: 1, fromTaxiNode: " + path("FromTaxiNode") + ", toTaxiNode: " + path("ToTaxiNode") +
                ", cost: " + path("Cost") + ")");
  // A row with no columns at all still gives a record: numbers read as 0 and the name as empty
  // text.
  EXPECT_EQ(BriefMapInfoEntity::fromJson(RowMap{}).toString(),
            "BriefMapInfoEntity(id: 0, instanceType: 0, pvp: 0, mapNameLangZhCN: )");
  // Row 7 carries a planted text in its zhCN name while the Name column keeps its generated value,
  // so swapping the two fields would show.
  const auto properties = ItemRandomPropertiesRepository().getBriefItemRandomProperties(
      ItemRandomPropertiesFilter{.id = "7", .name = ""}, 1);
  EXPECT_EQ(properties.at(0).toString(), "BriefItemRandomPropertiesEntity(id: 7, name: " +
                                             storedText("zelk.dbc_item_random_properties", "Name", 7) +
                                             ", nameLangZhCN: 暴风城之门)");
}

// Every field of every list row and loaded record shows its own column's
// value: a field read from another column, or a select item or join that
// names the wrong one, fails here.
TEST_F(ReferenceLookupDbTest, EveryFieldReadsItsOwnColumn) {
  constexpr std::int64_t row = 13;  // no planted text, on page 1
  for (const auto& c : lookupCases()) {
    SCOPED_TRACE(c.entity);
    if (c.hasAll) {
      // The cells are empty if row 13 is not found, and the ASSERT stops before they are
      // dereferenced.
      const auto cells = c.recordCells(row);
      ASSERT_TRUE(cells);
      for (const auto& [column, text] : *cells) EXPECT_EQ(text, storedText(c.table, column, row)) << column;
    }
    if (!c.hasPage) continue;
    const auto cells = c.briefCells(row);
    ASSERT_TRUE(cells);
    const std::map<std::string, std::string> shown(cells->begin(), cells->end());
    int compared = 0;
    // The item is copied because the alias is cut off below.
    for (std::string item : c.selectItems) {
      if (item.find('(') != std::string::npos) continue;  // a computed column
      std::string name;
      if (const auto as = item.find(" as "); as != std::string::npos) {
        // Splits at the alias, whose separator is four characters long: t.Col as label gives the
        // shown name label and the source t.Col. Without an alias the column's own name is the
        // shown name.
        name = item.substr(as + 4);
        item = item.substr(0, as);
      }
      const auto [table, column] = test::resolveColumn(c, item);
      if (name.empty()) name = column;
      // Creature spell data reads its four availability columns, which its list row does not keep.
      if (std::string(c.entity) == "CreatureSpellData" && name.rfind("Availability", 0) == 0) {
        EXPECT_FALSE(shown.count(name)) << item;
        continue;
      }
      ASSERT_TRUE(shown.count(name)) << item;
      // A joined row is the row of the same ID: the join columns hold it.
      EXPECT_EQ(shown.at(name), storedText(table, column, row)) << item;
      ++compared;
    }
    // Computed columns and the availability columns are skipped, so this makes sure that at least
    // one real comparison took place.
    EXPECT_GT(compared, 0);
  }
}

// The value that stands for NULL belongs to the field, not to its type: a missing
// creatureModelScale reads as 1.0, a missing minimapIconScale as 0.0. The display info scale is
// checked in both the full record and the list row, which are separate types.
TEST_F(ReferenceLookupDbTest, NullColumnsReadAsTheirMissingValues) {
  auto& admin = scratch_->admin();
  admin.exec(
      "UPDATE zelk.dbc_creature_display_info SET CreatureModelScale = NULL, TextureVariation0 = NULL, "
      "SizeClass = NULL WHERE ID = 5");
  admin.exec("UPDATE zelk.dbc_map SET MinimapIconScale = NULL, MapName_lang_zhCN = NULL WHERE ID = 5");
  const auto infos = CreatureDisplayInfoRepository().getCreatureDisplayInfos();
  const auto info = *std::find_if(infos.begin(), infos.end(), [](const auto& e) { return e.id == 5; });
  EXPECT_EQ(info.creatureModelScale, 1.0);
  EXPECT_EQ(info.textureVariation0, "");
  EXPECT_EQ(info.sizeClass, 0);
  const auto brief =
      CreatureDisplayInfoRepository().getBriefCreatureDisplayInfos(CreatureDisplayInfoFilter{.id = "5"}, 1).at(0);
  EXPECT_EQ(brief.creatureModelScale, 1.0);
  const auto maps = MapInfoRepository().getMapInfos();
  const auto map = *std::find_if(maps.begin(), maps.end(), [](const auto& e) { return e.id == 5; });
  EXPECT_EQ(map.minimapIconScale, 0.0);
  EXPECT_EQ(map.mapNameLangZhCN, "");
  // toJson gives the missing value, not NULL.
  for (const auto& [column, value] : map.toJson()) EXPECT_FALSE(quib::isNull(value)) << column;
}

// The IDs are compared unsorted, unlike in the general test, so the load itself must deliver them
// in ascending order.
TEST_F(ReferenceLookupDbTest, ModelDataLoadsAscendingWhateverTheStoredOrder) {
  const auto ids = test::idsOf(CreatureModelDataRepository().getCreatureModelDatas());
  EXPECT_EQ(ids, range(1, kRows));
}

TEST_F(ReferenceLookupDbTest, HandHeldItemFilterKeepsTheNineInventoryTypes) {
  // Making the type equal to the ID lets the returned IDs name the accepted types directly.
  scratch_->admin().exec("UPDATE zelk.dbc_item SET InventoryType = ID");
  const std::vector<std::int64_t> handHeld{13, 14, 15, 17, 21, 22, 23, 25, 26};
  DbcItemRepository items;
  const DbcItemFilter held{.id = "", .handEquippableOnly = true};
  EXPECT_EQ(items.countDbcItems(held), 9);
  EXPECT_EQ(test::idsOf(items.getBriefDbcItems(held, 1)), handHeld);
  // Type 16 lies between accepted types, so a filter written as a range would fail here. The ID
  // and the type condition must both hold.
  EXPECT_EQ(items.countDbcItems(DbcItemFilter{.id = "16", .handEquippableOnly = true}), 0);
  EXPECT_EQ(items.countDbcItems(DbcItemFilter{.id = "17", .handEquippableOnly = true}), 1);
  EXPECT_EQ(items.countDbcItems(), kRows);
}

// With the type set to the ID, rows 1 to 4 drop out. Row 6 with -1 stays, which a test for greater
// than 4 would lose. Row 7 drops out because a comparison with NULL is not true in SQL, leaving
// 115 of 120 and a page that starts 5, 6, 8.
TEST_F(ReferenceLookupDbTest, NonInstanceMapFilterLeavesOutInstanceTypesOneToFour) {
  scratch_->admin().exec("UPDATE zelk.dbc_map SET InstanceType = ID");
  scratch_->admin().exec("UPDATE zelk.dbc_map SET InstanceType = -1 WHERE ID = 6");
  scratch_->admin().exec("UPDATE zelk.dbc_map SET InstanceType = NULL WHERE ID = 7");
  MapInfoRepository maps;
  EXPECT_EQ(maps.countMapInfos(std::nullopt, true), kRows - 5);  // 1-4 and the NULL one
  const auto page = test::idsOf(maps.getBriefMapInfos(std::nullopt, 1, true));
  ASSERT_EQ(page.size(), 50u);
  EXPECT_EQ(page.front(), 5);
  EXPECT_EQ(page[1], 6);
  EXPECT_EQ(page[2], 8);
  EXPECT_EQ(maps.countMapInfos(MapInfoFilter{.id = "2", .name = ""}, true), 0);
  EXPECT_TRUE(maps.getBriefMapInfos(MapInfoFilter{.id = "2", .name = ""}, 1, true).empty());
  EXPECT_EQ(maps.countMapInfos(MapInfoFilter{.id = "2", .name = ""}), 1);
  EXPECT_EQ(maps.countMapInfos(), kRows);
  // Unfiltered, the NULL type of row 7 is shown as 0, although the filter above does not treat it
  // as 0.
  EXPECT_EQ(maps.getBriefMapInfos(MapInfoFilter{.id = "7", .name = ""}, 1).at(0).instanceType, 0);
}

// Template n points to faction n until changed, and page[n - 1] is template n. The three updates
// cover an empty zhCN name, one made of spaces, and a faction that does not exist.
TEST_F(ReferenceLookupDbTest, FactionTemplatesShowTheirFactionsName) {
  auto& admin = scratch_->admin();
  admin.exec("UPDATE zelk.dbc_faction SET Name_lang_zhCN = '', Name_lang_enUS = 'Stormwind' WHERE ID = 5");
  admin.exec("UPDATE zelk.dbc_faction SET Name_lang_zhCN = '  ' WHERE ID = 6");
  admin.exec("UPDATE zelk.dbc_faction_template SET Faction = 999 WHERE ID = 4");
  DbcFactionTemplateRepository templates;
  const auto page = templates.getBriefDbcFactionTemplates(DbcFactionTemplateFilter{}, 1);
  ASSERT_GE(page.size(), 6u);
  EXPECT_EQ(page[3].faction, 999);
  // The template stays in the list although faction 999 has no row; its name is just empty.
  EXPECT_EQ(page[3].displayName(), "");
  // An empty zhCN name falls back to the enUS one, but the two spaces of the next row count as a
  // name and are kept.
  EXPECT_EQ(page[4].displayName(), "Stormwind");
  EXPECT_EQ(page[5].displayName(), "  ");
  EXPECT_EQ(page[2].displayName(), storedText("zelk.dbc_faction", "Name_lang_zhCN", 3));
  // The name search looks at both names of the template's faction; the faction
  // list itself searches the zhCN name only.
  EXPECT_EQ(test::idsOf(templates.getBriefDbcFactionTemplates(
                DbcFactionTemplateFilter{.id = "", .faction = "", .name = "Stormwind"}, 1)),
            std::vector<std::int64_t>{5});
  EXPECT_EQ(DbcFactionRepository().countDbcFactions(DbcFactionFilter{.id = "", .name = "Stormwind"}), 0);
  // A template without its faction is counted without a name and matches none.
  EXPECT_EQ(templates.countDbcFactionTemplates(DbcFactionTemplateFilter{.id = "", .faction = "999", .name = ""}), 1);
  EXPECT_EQ(templates.countDbcFactionTemplates(DbcFactionTemplateFilter{.id = "4", .faction = "", .name = "t"}), 0);
  // The faction text matches the whole number: 5 finds one template, not 15 or 50 as well.
  EXPECT_EQ(templates.countDbcFactionTemplates(DbcFactionTemplateFilter{.id = "", .faction = "5", .name = ""}), 1);
}

// An ID that leads to no joined row must leave the list row in place with an empty name. This
// holds for the missing model 999, for spell 0 and for spell 999.
TEST_F(ReferenceLookupDbTest, JoinedNamesOfDisplayInfoAndSpellData) {
  auto& admin = scratch_->admin();
  admin.exec("UPDATE zelk.dbc_creature_display_info SET ModelID = 999 WHERE ID = 3");
  admin.exec("UPDATE zelk.dbc_creature_spell_data SET Spells2 = 0, Spells3 = 999 WHERE ID = 2");
  const auto infos = CreatureDisplayInfoRepository().getBriefCreatureDisplayInfos(CreatureDisplayInfoFilter{}, 1);
  EXPECT_EQ(infos.at(1).modelName, storedText("zelk.dbc_creature_model_data", "ModelName", 2));
  EXPECT_EQ(infos.at(2).modelId, 999);
  EXPECT_EQ(infos.at(2).modelName, "");
  // Row 3 exists, but with no model row there is no name to match, so a name search drops it.
  EXPECT_EQ(
      CreatureDisplayInfoRepository().countCreatureDisplayInfos(CreatureDisplayInfoFilter{.id = "3", .modelName = "t"}),
      0);
  const auto spells = CreatureSpellDataRepository().getBriefCreatureSpellDatas(CreatureSpellDataFilter{}, 1);
  const auto& row = spells.at(1);
  const std::string name = storedText("zelk.dbc_spell", "Name_lang_zhCN", 2);
  // The names are numbered from 1 and the spells from 0: spellName1 belongs to spells0. Both of
  // the first two slots hold spell 2, so its name appears twice.
  EXPECT_EQ(row.toString(), "BriefCreatureSpellDataEntity(id: 2, spells0: 2, spells1: 2, spells2: 0, spells3: 999, "
                            "spellName1: " + name + ", spellName2: " + name + ", spellName3: , spellName4: )");
}

// Each path is one list row however many points it has. The counts follow from the filling rule,
// id % 3 + 1: path 1 gives 2, path 3 gives 1 and path 14 gives 3.
TEST_F(ReferenceLookupDbTest, WaypointPathsListTheirPointCounts) {
  WaypointDataRepository waypoints;
  const auto page = waypoints.getBriefWaypointDatas(WaypointDataFilter{}, 1);
  ASSERT_EQ(page.size(), 50u);
  EXPECT_EQ(page[0].id, 1);
  EXPECT_EQ(page[0].points, 2);
  EXPECT_EQ(page[2].points, 1);
  EXPECT_EQ(waypoints.countWaypointDatas(WaypointDataFilter{.id = "12"}), 1);
  EXPECT_EQ(waypoints.getBriefWaypointDatas(WaypointDataFilter{.id = "14"}, 1).at(0).points, 3);
  EXPECT_EQ(waypoints.countWaypointDatas(WaypointDataFilter{.id = "500"}), 0);
}

TEST_F(ReferenceLookupDbTest, ArtKitPathLooksInTheFirstTextureAndTheFirstModelOnly) {
  auto& admin = scratch_->admin();
  // The doubled escapes store single backslashes, so the row holds only\in\model and the search
  // for in\model has to find its backslash literally.
  admin.exec("UPDATE zelk.dbc_game_object_art_kit SET AttachModel0 = 'only\\\\in\\\\model' WHERE ID = 20");
  admin.exec(
      "UPDATE zelk.dbc_game_object_art_kit SET TextureVariation1 = 'second', AttachModel2 = 'third' WHERE ID = 21");
  GameObjectArtKitRepository kits;
  EXPECT_EQ(test::idsOf(kits.getBriefGameObjectArtKits(GameObjectArtKitFilter{.id = "", .path = "in\\model"}, 1)),
            std::vector<std::int64_t>{20});
  // Row 21 has the texts in the second texture and the third model, which the search must not look
  // at.
  EXPECT_EQ(kits.countGameObjectArtKits(GameObjectArtKitFilter{.id = "", .path = "second"}), 0);
  EXPECT_EQ(kits.countGameObjectArtKits(GameObjectArtKitFilter{.id = "", .path = "third"}), 0);
  // Row 20 has the path, but the ID asks for row 19, and both conditions must hold.
  EXPECT_EQ(kits.countGameObjectArtKits(GameObjectArtKitFilter{.id = "19", .path = "in\\model"}), 0);
}

TEST_F(ReferenceLookupDbTest, LightContinentIsAnExactNumber) {
  LightRepository lights;
  // Computes the continent number that row n was filled with, so the test does not depend on how
  // the values are made up.
  const auto continent = [](std::int64_t n) { return storedText("zelk.dbc_light", "ContinentID", n); };
  EXPECT_EQ(test::idsOf(lights.getBriefLights(LightFilter{.id = "", .continentId = continent(1)}, 1)),
            std::vector<std::int64_t>{1});
  // A text that is no number finds nothing; it must not be dropped as if no continent had been
  // given.
  EXPECT_EQ(lights.countLights(LightFilter{.id = "", .continentId = "x"}), 0);
  // Part of a number matches nothing.
  EXPECT_EQ(lights.countLights(LightFilter{.id = "", .continentId = continent(1).substr(0, 2)}), 0);
  EXPECT_EQ(lights.countLights(LightFilter{.id = "2", .continentId = continent(2)}), 1);
  EXPECT_EQ(lights.countLights(LightFilter{.id = "2", .continentId = continent(3)}), 0);
}

// Calls the methods by name because their plurals do not follow one pattern, as in
// getAllItemVisuals beside getZoneIntroMusics. The row counts show that each reads a filled table.
TEST_F(ReferenceLookupDbTest, IrregularNamesReadTheirTables) {
  EXPECT_EQ(ItemVisualsRepository().countItemVisuals(), kRows);
  EXPECT_EQ(ItemVisualsRepository().getAllItemVisuals().size(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(ItemRandomPropertiesRepository().countItemRandomProperties(), kRows);
  EXPECT_EQ(ItemRandomPropertiesRepository().getAllItemRandomProperties().size(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(ItemRandomSuffixRepository().countItemRandomSuffixes(), kRows);
  EXPECT_EQ(SoundProviderPreferencesRepository().countSoundProviderPreferences(), kRows);
  EXPECT_EQ(SoundProviderPreferencesRepository().getAllSoundProviderPreferences().size(),
            static_cast<std::size_t>(kRows));
  EXPECT_EQ(ItemBagFamilyRepository().countItemBagFamilies(), kRows);
  EXPECT_EQ(ItemVisualEffectRepository().countItemVisualEffects(), kRows);
  // No other row's comment contains the one generated for row 13, hence a count of 1.
  const std::string comment = storedText("creature_immunities", "Comment", 13);
  EXPECT_EQ(CreatureImmunityRepository().countCreatureImmunities(CreatureImmunityFilter{.id = "", .comment = comment}),
            1);
  EXPECT_EQ(ZoneIntroMusicRepository().getZoneIntroMusics().size(), static_cast<std::size_t>(kRows));
}

// Every identifier of every lookup description names an existing column: a
// typo in a declaration fails here, not in a user's picker.
TEST_F(ReferenceLookupDbTest, EveryDeclaredColumnExists) {
  auto& admin = scratch_->admin();
  // Looks the table up in the schema it lives in: zelk for a name with that prefix, whose five
  // characters are cut off, and the scratch database otherwise. An unknown table gives an empty
  // set, so each of its columns is reported.
  auto columnsOf = [&](const std::string& table) {
    std::string schema = scratch_->name();
    std::string name = table;
    if (table.rfind("zelk.", 0) == 0) {
      schema = "zelk";
      name = table.substr(5);
    }
    std::set<std::string> out;
    for (const auto& row : admin.query("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '" +
                                       schema + "' AND TABLE_NAME = '" + name + "'")) {
      out.insert(*row.at(0));
    }
    return out;
  };
  // Problems are collected and reported together, so one run shows every wrong name.
  std::vector<std::string> problems;
  for (const auto& c : lookupCases()) {
    // Reduces a select item to the column it reads before looking it up. The alias goes first,
    // then a surrounding call: count(wd.id) has its bracket at 5 and 12 characters, so 5 are taken
    // from position 6, giving wd.id. The closing bracket must therefore be the last character once
    // the alias is gone.
    auto check = [&](std::string text) {
      if (const auto as = text.find(" as "); as != std::string::npos) text = text.substr(0, as);
      if (const auto open = text.find('('); open != std::string::npos)
        text = text.substr(open + 1, text.size() - open - 2);
      const auto [table, column] = test::resolveColumn(c, text);
      // The set compares exact spelling, so a name that differs in case is reported even though
      // MySQL itself would accept it.
      if (!columnsOf(table).count(column)) problems.push_back(c.entity + ": " + table + "." + column);
    };
    for (const auto& item : c.selectItems) check(item);
    for (const auto& [table, columns] : c.joins) {
      for (const auto& column : columns) check(column);
    }
    // Filter columns and the remaining declared ones do not appear in the select list or the
    // joins, so they are checked separately.
    for (const auto& column : c.conditionColumns) check(column);
    for (const auto& column : c.otherColumns) check(column);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
