// The SQL that the lookup repositories send, checked over a recording driver:
// the shape of every special query (joins only where needed, grouped counts,
// the instance exclusion, the hand-held inventory types), the bound values, and
// the refusals that come before any SQL.
#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/recording_driver.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_model_data_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/waypoint_data_repository.hpp"
#include "repository/reference_item/dbc_item_repository.hpp"
#include "repository/reference_item/item_display_info_repository.hpp"
#include "repository/reference_object/game_object_art_kit_repository.hpp"
#include "repository/reference_world/dbc_faction_template_repository.hpp"
#include "repository/reference_world/light_repository.hpp"
#include "repository/reference_world/map_info_repository.hpp"

namespace {

using namespace zelk;
using quib::Value;
using quib::test::RecordingDriver;

// These two build the expected bindings: IDs, limits and offsets as 64-bit integers, LIKE patterns
// as text.
Value i(std::int64_t v) { return Value{v}; }
Value s(const char* v) { return Value{std::string(v)}; }

// The repositories take no connection as an argument; they reach the shared Database instance.
// Connecting a recording driver there captures their statements without a server, and each test
// gets a new driver with an empty log.
class LookupQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_shared<RecordingDriver>();
    Database::instance().connect(driver_, nullptr);
  }
  // The instance outlives the test, so it is disconnected here; otherwise later tests in the same
  // process would still find this driver.
  void TearDown() override { Database::instance().disconnect(); }

  std::shared_ptr<RecordingDriver> driver_;
};

// call runs one repository read, sql is the complete statement expected from it, and bindings are
// its values in the order of the question marks, with limit and offset last on page reads.
struct SqlCase {
  const char* name;
  std::function<void()> call;
  std::string sql;
  std::vector<Value> bindings;
};

TEST_F(LookupQueryTest, EachReadSendsItsStatement) {
  // The repositories are declared before the cases because the lambdas capture them by reference
  // and run only in the loop at the end.
  CreatureDisplayInfoRepository displayInfo;
  CreatureSpellDataRepository spellData;
  CreatureModelDataRepository modelData;
  WaypointDataRepository waypoints;
  GameObjectArtKitRepository artKits;
  DbcItemRepository items;
  ItemDisplayInfoRepository itemDisplay;
  MapInfoRepository maps;
  DbcFactionTemplateRepository templates;
  LightRepository lights;
  // One join per spell slot. The slots count from 0 and the aliases from 1, so ds_1 belongs to
  // Spells0 and ds_4 to Spells3.
  const std::string spellJoins =
      " left join zelk.dbc_spell as ds_1 on dcsd.Spells0 = ds_1.ID left join zelk.dbc_spell as ds_2 on dcsd.Spells1 = "
      "ds_2.ID left join zelk.dbc_spell as ds_3 on dcsd.Spells2 = ds_3.ID left join zelk.dbc_spell as ds_4 on "
      "dcsd.Spells3 = ds_4.ID";
  // Statements are compared character for character, so spacing and the order of conditions count.
  // Pages hold 50 rows: page 3 binds limit 50 and offset (3 - 1) * 50 = 100. ID texts become
  // numbers: " 42 " binds 42, "0x10" binds 16 and "abc" binds 0, while a number beyond 64 bits
  // gives the condition (1 = 0) with nothing bound. An empty filter field adds no condition.
  // Counts leave out a join they do not need, and grouped waypoints are counted through a subquery
  // so that the result is paths and not points.
  const std::vector<SqlCase> cases = {
      {"display info count without a filter",
       [&] { displayInfo.countCreatureDisplayInfos(); },
       "select COUNT(*) as aggregate from zelk.dbc_creature_display_info",
       {}},
      {"display info count by id runs without the join",
       [&] { displayInfo.countCreatureDisplayInfos(CreatureDisplayInfoFilter{.id = " 42 ", .modelName = ""}); },
       "select COUNT(*) as aggregate from zelk.dbc_creature_display_info where ID = ?",
       {i(42)}},
      {"display info count by an id beyond 64 bits matches nothing",
       [&] { displayInfo.countCreatureDisplayInfos(CreatureDisplayInfoFilter{.id = "\u3000" "18446744073709551616"}); },
       "select COUNT(*) as aggregate from zelk.dbc_creature_display_info where (1 = 0)",
       {}},
      {"display info count by model name joins the model data",
       [&] { displayInfo.countCreatureDisplayInfos(CreatureDisplayInfoFilter{.id = "0x10", .modelName = "a_b%"}); },
       "select COUNT(*) as aggregate from zelk.dbc_creature_display_info as cdi left join "
       "zelk.dbc_creature_model_data as cmd on cdi.ModelID = cmd.ID where cdi.ID = ? and cmd.ModelName like ?",
       {i(16), s("%a\\_b\\%%")}},
      {"display info page 3",
       [&] { displayInfo.getBriefCreatureDisplayInfos(CreatureDisplayInfoFilter{}, 3); },
       "select cdi.ID, cdi.ModelID, cdi.CreatureModelScale, cdi.SizeClass, cdi.BloodID, cmd.ModelName as modelName "
       "from zelk.dbc_creature_display_info as cdi left join zelk.dbc_creature_model_data as cmd on cdi.ModelID = "
       "cmd.ID order by cdi.ID asc limit ? offset ?",
       {i(50), i(100)}},
      {"display info load-all in the server's order",
       [&] { displayInfo.getCreatureDisplayInfos(); },
       "select * from zelk.dbc_creature_display_info",
       {}},
      {"model data load-all ordered by ID",
       [&] { modelData.getCreatureModelDatas(); },
       "select * from zelk.dbc_creature_model_data order by ID asc",
       {}},
      {"spell data page searches the four spell names",
       [&] { spellData.getBriefCreatureSpellDatas(CreatureSpellDataFilter{.id = "", .spell = "火"}, 1); },
       "select dcsd.ID, dcsd.Spells0, dcsd.Spells1, dcsd.Spells2, dcsd.Spells3, dcsd.Availability0, "
       "dcsd.Availability1, dcsd.Availability2, dcsd.Availability3, ds_1.Name_lang_zhCN as spellName1, "
       "ds_2.Name_lang_zhCN as spellName2, ds_3.Name_lang_zhCN as spellName3, ds_4.Name_lang_zhCN as spellName4 "
       "from zelk.dbc_creature_spell_data as dcsd" +
           spellJoins +
           " where (ds_1.Name_lang_zhCN like ? or ds_2.Name_lang_zhCN like ? or ds_3.Name_lang_zhCN like ? or "
           "ds_4.Name_lang_zhCN like ?) order by ID asc limit ? offset ?",
       {s("%火%"), s("%火%"), s("%火%"), s("%火%"), i(50), i(0)}},
      {"spell data count by id alone",
       [&] { spellData.countCreatureSpellDatas(CreatureSpellDataFilter{.id = "abc", .spell = ""}); },
       "select COUNT(*) as aggregate from zelk.dbc_creature_spell_data where ID = ?",
       {i(0)}},
      {"waypoint count counts paths",
       [&] { waypoints.countWaypointDatas(WaypointDataFilter{.id = "12"}); },
       "SELECT COUNT(*) as aggregate FROM (select 1 from waypoint_data where id = ? group by id) as quib_sub",
       {i(12)}},
      {"waypoint page groups by path",
       [&] { waypoints.getBriefWaypointDatas(WaypointDataFilter{}, 2); },
       "select id, count(point) as points from waypoint_data group by id order by id asc limit ? offset ?",
       {i(50), i(50)}},
      {"art kit path looks in two columns",
       [&] { artKits.countGameObjectArtKits(GameObjectArtKitFilter{.id = "3", .path = "x"}); },
       "select COUNT(*) as aggregate from zelk.dbc_game_object_art_kit where ID = ? and (TextureVariation0 like ? "
       "or AttachModel0 like ?)",
       {i(3), s("%x%"), s("%x%")}},
      {"hand-held items",
       [&] { items.getBriefDbcItems(DbcItemFilter{.id = "12", .handEquippableOnly = true}, 1); },
       "select ID, ClassID, SubclassID, DisplayInfoID, InventoryType from zelk.dbc_item where ID = ? and "
       "InventoryType in (?, ?, ?, ?, ?, ?, ?, ?, ?) order by ID asc limit ? offset ?",
       {i(12), i(13), i(14), i(15), i(17), i(21), i(22), i(23), i(25), i(26), i(50), i(0)}},
      {"items without a filter have no inventory condition",
       [&] { items.countDbcItems(); },
       "select COUNT(*) as aggregate from zelk.dbc_item",
       {}},
      {"item display info",
       [&] { itemDisplay.getBriefItemDisplayInfos(ItemDisplayInfoFilter{.id = "7", .name = "sword"}, 1); },
       "select ID, ModelName0, InventoryIcon0 from zelk.dbc_item_display_info where ID = ? and ModelName0 like ? "
       "order by ID asc limit ? offset ?",
       {i(7), s("%sword%"), i(50), i(0)}},
      {"maps without instances",
       [&] { maps.countMapInfos(MapInfoFilter{.id = "", .name = "岛"}, true); },
       "select COUNT(*) as aggregate from zelk.dbc_map where MapName_lang_zhCN like ? and InstanceType not in (?, ?, "
       "?, ?)",
       {s("%岛%"), i(1), i(2), i(3), i(4)}},
      {"maps with instances",
       [&] { maps.getBriefMapInfos(std::nullopt, 1); },
       "select ID, MapName_lang_zhCN, InstanceType, PVP from zelk.dbc_map order by ID asc limit ? offset ?",
       {i(50), i(0)}},
      {"faction templates always join on the page",
       [&] {
         // The page selects both faction names and so needs the join whatever the filter holds;
         // the count in the next case has an empty name and does without it. The one name is bound
         // twice, once for each language column, and the parentheses keep that OR from loosening
         // the ID and faction conditions.
         templates.getBriefDbcFactionTemplates(DbcFactionTemplateFilter{.id = "1", .faction = "2", .name = "n"}, 2);
       },
       "select dft.ID, dft.Faction, dft.Flags, dft.FactionGroup, dft.FriendGroup, dft.EnemyGroup, df.Name_lang_zhCN "
       "as factionNameZhCN, df.Name_lang_enUS as factionNameEnUS from zelk.dbc_faction_template as dft left join "
       "zelk.dbc_faction as df on dft.Faction = df.ID where dft.ID = ? and dft.Faction = ? and (df.Name_lang_zhCN "
       "like ? or df.Name_lang_enUS like ?) order by dft.ID asc limit ? offset ?",
       {i(1), i(2), s("%n%"), s("%n%"), i(50), i(50)}},
      {"faction template count joins only for a name",
       [&] { templates.countDbcFactionTemplates(DbcFactionTemplateFilter{.id = "1", .faction = "x", .name = ""}); },
       "select COUNT(*) as aggregate from zelk.dbc_faction_template as dft where dft.ID = ? and dft.Faction = ?",
       {i(1), i(0)}},
      {"light continent is an exact number",
       [&] { lights.countLights(LightFilter{.id = "", .continentId = "1"}); },
       "select COUNT(*) as aggregate from zelk.dbc_light where ContinentID = ?",
       {i(1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one driver, so its log is emptied before each call; the statement under test
    // is then log[0].
    driver_->log.clear();
    c.call();
    // Exactly one statement may be sent per read. This is an ASSERT because log[0] does not exist
    // when nothing was sent.
    ASSERT_EQ(driver_->log.size(), 1u);
    EXPECT_EQ(driver_->log[0].sql, c.sql);
    EXPECT_EQ(driver_->log[0].bindings, c.bindings);
  }
}

TEST_F(LookupQueryTest, RowsBecomeListRowsInTheirOrder) {
  using quib::test::row;
  // The prepared rows are queued before the read, which then receives them as its result. The
  // first row has NULL for the Chinese name, so the display name falls back to the English one;
  // the second has both, and the Chinese name wins. The second row also lacks a Faction column and
  // must still become a list row.
  driver_->results.push_back(
      {row({{"ID", i(2)}, {"Faction", i(5)}, {"factionNameZhCN", Value{}}, {"factionNameEnUS", s("Stormwind")}}),
       row({{"ID", i(3)}, {"factionNameZhCN", s("暴风城")}, {"factionNameEnUS", s("Stormwind")}})});
  const auto rows = DbcFactionTemplateRepository().getBriefDbcFactionTemplates(std::nullopt, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[0].faction, 5);
  EXPECT_EQ(rows[0].displayName(), "Stormwind");
  EXPECT_EQ(rows[1].displayName(), "暴风城");
}

// Uses no fixture, so nothing connects a driver for it. The explicit disconnect makes the outcome
// independent of the tests that ran before.
TEST(LookupQuery, NoConnectionFailsBeforeAnySql) {
  Database::instance().disconnect();
  // Written as try and catch because EXPECT_THROW checks only the type, and here the message text
  // matters too. The FAIL inside the block covers the case where nothing is thrown.
  try {
    MapInfoRepository().countMapInfos();
    FAIL() << "expected DatabaseNotConnectedException";
  } catch (const DatabaseNotConnectedException& e) {
    EXPECT_STREQ(e.what(), "database not connected; call Database.instance.connect() first");
  }
  EXPECT_THROW(CreatureModelDataRepository().getCreatureModelDatas(), DatabaseNotConnectedException);
}

// Table and column names cannot be bound as parameters and become part of the SQL text, so only a
// narrow form is let through: plain, dotted or backquoted names, an alias after "as", and for
// select items a simple call such as count(point).
TEST(LookupSpecCheck, IdentifiersOutsideThePlainFormAreRefused) {
  EXPECT_NO_THROW(checkLookupColumn("cdi.ID"));
  EXPECT_NO_THROW(checkLookupColumn("`entry`"));
  EXPECT_NO_THROW(checkLookupTable("zelk.dbc_faction as df"));
  EXPECT_NO_THROW(checkLookupSelectItem("cmd.ModelName as modelName"));
  EXPECT_NO_THROW(checkLookupSelectItem("count(point) as points"));
  // Each text breaks the form in its own way: empty, a second statement, a comment, letters
  // outside ASCII, a space without "as", and a stray parenthesis. Both checks have to refuse all
  // of them, although select items allow more than columns do.
  for (const char* bad : {"", "ID; drop table x", "ID -- x", "名称", "a b", "ID)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(checkLookupColumn(bad), std::invalid_argument);
    EXPECT_THROW(checkLookupSelectItem(bad), std::invalid_argument);
  }
  EXPECT_THROW(checkLookupTable("t as a b"), std::invalid_argument);
  // These two begin with an allowed call, so they show that the whole text is checked to its end:
  // neither a second item after the alias nor an expression after the call gets through.
  EXPECT_THROW(checkLookupSelectItem("count(x) as a,b"), std::invalid_argument);
  EXPECT_THROW(checkLookupSelectItem("sleep(1) + 1"), std::invalid_argument);
  // The table and the first column are valid, so the exception can only come from the second
  // column; checking the first entry of the list would not be enough.
  LookupSpec<NoFilter> spec{.table = "zelk.dbc_x", .briefColumns = {"ID", "Name; --"}};
  EXPECT_THROW(checkLookupSpec(spec), std::invalid_argument);
}

TEST(LookupSpecCheck, IdTexts) {
  // Two outcomes must be kept apart. Text that is not a whole number gives 0, which is still
  // compared with the ID column, whereas nullopt stands for a number that does not fit 64 bits,
  // for which the queries above use a condition that matches nothing.
  struct Case {
    const char* text;
    std::optional<std::int64_t> id;
  };
  // The limits are tested from both sides: 9223372036854775807 is the largest value that fits and
  // one more gives nullopt; the same goes for the smallest value. Hexadecimal needs digits after
  // the prefix, so "0x" alone gives 0, and a sign may come before it, so "-0x10" is -16.
  // Surrounding white space is dropped, including the wide, narrow and no-break Unicode spaces and
  // the byte order mark.
  const Case cases[] = {{"12", 12},
                        {" 12 ", 12},
                        {"+12", 12},
                        {"-12", -12},
                        {"0x1F", 31},
                        {"0X10", 16},
                        {"-0x10", -16},
                        {"abc", 0},
                        {"1.5", 0},
                        {"   ", 0},
                        {"0x", 0},
                        {"12a", 0},
                        {"--1", 0},
                        {"9223372036854775807", 9223372036854775807},
                        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                        {"9223372036854775808", std::nullopt},
                        {"-9223372036854775809", std::nullopt},
                        {"99999999999999999999999", std::nullopt},
                        {"0x10000000000000000", std::nullopt},
                        {"\t7\n", 7},
                        {"\u3000" "42\u3000", 42},
                        {"\u00a0" "5\u202f", 5},
                        {"\ufeff" "8\u2003", 8},
                        {"\u205f" "9\u2009", 9}};
  for (const auto& c : cases) EXPECT_EQ(parseIdText(c.text), c.id) << c.text;
}

TEST(LookupSpecCheck, ContainsPatternEscapesWildcards) {
  // Only the outer percent signs act as wildcards. The typed ones get a backslash, so the pattern
  // reads %50\%\_off% and matches the literal text 50%_off.
  EXPECT_EQ(containsPattern("50%_off"), "%50\\%\\_off%");
  // The backslash is the escape character itself and must be doubled, or it would swallow the
  // character after it: a\b becomes %a\\b%. The C++ literals here double each one once more.
  EXPECT_EQ(containsPattern("a\\b"), "%a\\\\b%");
  // Text without special characters passes through unchanged between the wildcards, multi-byte
  // characters included.
  EXPECT_EQ(containsPattern("暴风城"), "%暴风城%");
}

}  // namespace
