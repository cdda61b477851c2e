// The DBC table repositories against the real server: each table's key limit
// (for a new record, a copy and the re-key of a store), and what single
// tables add: the fixed quest faction rewards, the unique character level,
// the exploration bit, the talent spell search, the key texts compared as
// typed, and the texts of the copy of a missing row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dbc_table_db_support.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "repository/dbc_achievement/talent_repository.hpp"
#include "repository/dbc_item/gem_property_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"
#include "support/fresh_write.hpp"

namespace zelk::test {
namespace {

// Runs the repositories' create, copy, store and update against tables whose few rows are chosen
// to reach a limit or a conflict. A create only proposes a record with a free key and stores
// nothing, so its result can be asked for repeatedly; copy and store write a row and return the
// key it got. Refusals arrive as exceptions, which failure turns into their message for
// comparison. In each test the order of steps matters, because later keys and levels follow from
// the rows already there.
template <class F>
std::string failure(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

template <class Rows>
std::vector<std::int64_t> rowIds(const Rows& rows) {
  std::vector<std::int64_t> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

// One table of the limit test. The operations are wrapped in std::function so that repositories of
// different types fit into one list.
struct LimitCase {
  std::string table;
  // The highest key still handed out: a create that reaches it succeeds, the next one fails.
  std::int64_t limit;
  // The text expected from create, copy and store alike once the limit is taken.
  std::string message;
  std::function<std::int64_t()> create;              // the new record's ID
  std::function<std::int64_t(std::int64_t)> copy;    // the copy's ID
  std::function<std::int64_t(std::int64_t)> store;   // stores a record under the ID; the stored key
};

template <class Repo>
LimitCase limitCase(std::string table, std::int64_t limit, std::string message) {
  // Each call builds its own repository, so nothing is carried over between steps except the rows
  // in the table.
  return {table, limit, message, [] { return Repo().createDbcRecordForTest().id; },
          [](std::int64_t id) { return Repo().copyDbcRecordForTest(id); },
          [](std::int64_t id) {
            // Apart from the key the record keeps its initial values, as only the key matters
            // here.
            auto record = typename Repo::EntityType{};
            record.id = id;
            return Repo().storeDbcRecordForTest(record);
          }};
}

// The generic operations under one name for the table-driven limit test.
template <class Base>
struct Generic : Base {
  // Base is a template parameter, so its members are found only through this->; a bare call would
  // not look into it.
  auto createDbcRecordForTest() const { return this->createDbcRecord(); }
  std::int64_t copyDbcRecordForTest(std::int64_t id) const { return this->copyDbcRecord(id, test::freshWrite()); }
  std::int64_t storeDbcRecordForTest(const typename Base::EntityType& r) const { return this->storeDbcRecord(r, test::freshWrite()); }
};

TEST_F(DbcTableDbTest, NewKeysStopAtEachTablesLimitAlsoWhenAStoreIsReKeyed) {
  const std::vector<LimitCase> cases{
      limitCase<Generic<QuestSortRepository>>("dbc_quest_sort", 32768,
                                              "quest sort ID exceeds the QuestSortID referenceable range"),
      limitCase<Generic<QuestInfoRepository>>("dbc_quest_info", 65535,
                                              "quest info ID exceeds the QuestInfoID referenceable range"),
      limitCase<Generic<ScalingStatDistributionRepository>>(
          "dbc_scaling_stat_distribution", 32767,
          "ScalingStatDistribution ID exceeds the range referenceable by item templates"),
      limitCase<Generic<AchievementRepository>>("dbc_achievement", 65535,
                                                "no free smallint unsigned ID left in Achievement.dbc"),
      limitCase<Generic<TalentRepository>>("dbc_talent", 2147483647, "primary key exhausted: zelk.dbc_talent.ID"),
  };
  // The tables are collected first because one import creates them all, before the first case
  // runs.
  std::vector<std::string> tables;
  for (const auto& c : cases) tables.push_back(c.table);
  ASSERT_NO_FATAL_FAILURE(emptyTables(tables));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const std::string insert = "insert into zelk." + c.table + " (`ID`) values ";
    // The empty table starts at 1. This record is not stored, as the row count at the end
    // confirms.
    EXPECT_EQ(c.create(), 1);
    // Keys 5 and limit - 1 leave a large gap, which is not used: for quest sorts the rows 5 and
    // 32767 lead to 32768, the highest key plus one.
    admin_.exec(insert + "(5), (" + std::to_string(c.limit - 1) + ")");
    EXPECT_EQ(c.create(), c.limit);
    EXPECT_EQ(c.store(5), c.limit);  // a taken key moves to the next free one
    // The store above took the limit itself, so from here on there is no next key, although 1 to 4
    // are still unused.
    EXPECT_EQ(failure([&] { c.create(); }), c.message);
    EXPECT_EQ(failure([&] { c.copy(5); }), c.message);
    // The retry hands out no key that create would refuse; nothing is stored.
    EXPECT_EQ(failure([&] { c.store(5); }), c.message);
    // The three rows are 5, limit - 1 and the limit; none of the refused calls left one behind.
    EXPECT_EQ(rowCount(c.table), 3);
    // The source row is looked up before a new key is sought: at the limit a missing source is
    // still reported as missing.
    EXPECT_EQ(failure([&] { c.copy(6); }), "record not found");
  }
}

TEST_F(DbcTableDbTest, QuestFactionRewardsTakeTheFreeFixedKey) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_quest_faction_reward"}));
  QuestFactionRewardRepository repo;
  EXPECT_EQ(repo.createQuestFactionReward().id, 1);
  admin_.exec("insert into zelk.dbc_quest_faction_reward (`ID`) values (2)");
  // Still 1, because the first create stored nothing and the insert took only 2.
  EXPECT_EQ(repo.createQuestFactionReward().id, 1);
  // This stores key 1, so both fixed keys are now taken and the next create has nothing to offer.
  EXPECT_EQ(repo.storeQuestFactionReward(repo.createQuestFactionReward(), test::freshWrite()), 1);
  EXPECT_EQ(failure([&] { repo.createQuestFactionReward(); }),
            "fixed quest faction reward records 1 and 2 already exist");
  // A store is not bound to the two fixed keys: 1 is taken, so the record moves to the next key,
  // 3.
  EXPECT_EQ(repo.storeQuestFactionReward(QuestFactionRewardEntity{.id = 1, .difficulty9 = 7}, test::freshWrite()), 3);
  EXPECT_EQ(rowIds(repo.getBriefQuestFactionRewards(QuestFactionRewardFilter{.id = "3"}, 1)),
            std::vector<std::int64_t>{3});
  EXPECT_EQ(repo.getBriefQuestFactionRewards(std::nullopt, 1).back().difficulty9, 7);
}

TEST_F(DbcTableDbTest, ScalingStatValuesKeepTheirLevelUnique) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_scaling_stat_values"}));
  // Two rows share level 70 on purpose: the raw insert can do what the repository refuses, and the
  // tie shows that rows of one level are listed by ID.
  admin_.exec("insert into zelk.dbc_scaling_stat_values (`ID`, `Charlevel`) values (1, 80), (2, 70), (3, 70)");
  ScalingStatValueRepository repo;
  EXPECT_EQ(rowIds(repo.getBriefScalingStatValues(std::nullopt, 1)), (std::vector<std::int64_t>{2, 3, 1}));
  EXPECT_EQ(rowIds(repo.getScalingStatValues()), (std::vector<std::int64_t>{2, 3, 1}));
  EXPECT_EQ(rowIds(repo.getBriefScalingStatValues(ScalingStatValueFilter{.charlevel = "70"}, 1)),
            (std::vector<std::int64_t>{2, 3}));
  // Both filters must hold: level 70 alone finds two rows, together with ID 2 one.
  EXPECT_EQ(repo.countScalingStatValues(ScalingStatValueFilter{.id = "2", .charlevel = "70"}), 1);

  const auto fresh = repo.createScalingStatValue();
  EXPECT_EQ(fresh.id, 4);
  // The proposed level is the highest one plus one, 80 + 1, just as the key is 3 + 1.
  EXPECT_EQ(fresh.charlevel, 81);
  // Key 9 is free, so it is the level alone that causes the refusal.
  EXPECT_EQ(failure([&] { repo.storeScalingStatValue(ScalingStatValueEntity{.id = 9, .charlevel = 80}, test::freshWrite()); }),
            "Charlevel 80 already exists");
  auto level80 = *repo.getScalingStatValue(1);
  level80.primaryBudget = 5;
  repo.updateScalingStatValue(1, level80, test::freshWrite());  // its own row is no conflict
  // copyWith changes a copy, so level80 keeps its level. Level 70 belongs to other rows, and row 1
  // stays as the update before left it.
  EXPECT_EQ(failure([&] { repo.updateScalingStatValue(1, copyWith(level80, [](auto& r) { r.charlevel = 70; }), test::freshWrite()); }),
            "Charlevel 70 already exists");
  // An exact copy would repeat level 80, so the copy takes the next level, 81. The budget of 5
  // shows that the other values come from the stored row.
  const auto copied = repo.copyScalingStatValue(1, test::freshWrite());
  EXPECT_EQ(copied, 4);
  EXPECT_EQ(repo.getScalingStatValue(4)->charlevel, 81);
  EXPECT_EQ(repo.getScalingStatValue(4)->primaryBudget, 5);
}

TEST_F(DbcTableDbTest, AreasTakeAFreshExplorationBit) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_area_table"}));
  AreaTableRepository repo;
  EXPECT_EQ(repo.createAreaTable().areaBit, 1);
  admin_.exec(
      "insert into zelk.dbc_area_table (`ID`, `AreaBit`, `ParentAreaID`, `AreaName_lang_zhCN`, `MinElevation`) "
      "values (40, 17, 3, '暴风城', -500), (2, 4, 0, '', 0)");
  // The key and the bit are counted separately, each from its own maximum: 40 + 1 and 17 + 1,
  // though both maxima happen to be in the same row.
  const auto fresh = repo.createAreaTable();
  EXPECT_EQ(fresh.id, 41);
  EXPECT_EQ(fresh.areaBit, 18);
  // The copy gets the same key and bit as the proposal above, which was never stored. Parent and
  // name are carried over; the bit is not, as two areas would then share one.
  const auto copied = repo.copyAreaTable(40, test::freshWrite());
  const auto copy = *repo.getAreaTable(copied);
  EXPECT_EQ(copied, 41);
  EXPECT_EQ(copy.areaBit, 18);
  EXPECT_EQ(copy.parentAreaId, 3);
  EXPECT_EQ(copy.areaNameLangZhCN, "暴风城");
  EXPECT_FALSE(repo.isAreaBitAvailable(17));
  // The second argument names the area being edited, whose own bit is no conflict. It excuses that
  // row only: bit 4 belongs to area 2 and stays taken.
  EXPECT_TRUE(repo.isAreaBitAvailable(17, 40));
  EXPECT_FALSE(repo.isAreaBitAvailable(4, 40));
  EXPECT_TRUE(repo.isAreaBitAvailable(0));
  const auto rows = repo.getBriefAreaTables(AreaTableFilter{.name = "暴风"}, 1);
  EXPECT_EQ(rowIds(rows), (std::vector<std::int64_t>{40, 41}));
  EXPECT_EQ(rows[0].minElevation, -500.0);
}

TEST_F(DbcTableDbTest, TalentSpellSearchComparesEveryRankWithOneNumber) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_talent"}));
  // The spell 133 sits in a different rank column in each of the first three rows, so a search
  // that skipped one of these columns would lose a row. Row 4 has no spell at all.
  admin_.exec(
      "insert into zelk.dbc_talent (`ID`, `SpellRank0`, `SpellRank4`, `SpellRank8`) values "
      "(1, 133, 0, 0), (2, 0, 133, 0), (3, 5, 0, 133), (4, 0, 0, 0)");
  TalentRepository repo;
  struct Case {
    std::string id, spell;
    std::vector<std::int64_t> found;
  };
  // An empty text means no filter, while blanks are a filter that finds nothing. "0" finds all
  // four rows because each has at least one rank of 0, and a key text narrows the spell search
  // further.
  for (const auto& c : std::vector<Case>{{"", "133", {1, 2, 3}},
                                         {"", " 133 ", {1, 2, 3}},
                                         {"", "abc", {}},  // not every talent with an empty rank
                                         {"", "0", {1, 2, 3, 4}},
                                         {"", "  ", {}},
                                         {"3", "133", {3}},
                                         {"", "", {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.id + " / " + c.spell);
    const TalentFilter filter{.id = c.id, .spell = c.spell};
    EXPECT_EQ(rowIds(repo.getBriefTalents(filter, 1)), c.found);
    // The count must apply the same conditions as the page; the few rows fit on one page, so the
    // two numbers can be compared.
    EXPECT_EQ(repo.countTalents(filter), static_cast<std::int64_t>(c.found.size()));
  }
}

TEST_F(DbcTableDbTest, KeyTextsAreParsedOrComparedAsTypedByTable) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_gem_properties", "dbc_item_set", "dbc_emotes_text"}));
  // The rows with ID 0 are there to catch key texts that end up being read as 0.
  admin_.exec("insert into zelk.dbc_gem_properties (`ID`, `Type`) values (0, 1), (12, 6)");
  admin_.exec("insert into zelk.dbc_item_set (`ID`, `Name_lang_zhCN`) values (0, 'x'), (12, '50%_套'), (13, '505_套')");
  GemPropertyRepository gems;
  // This text reaches the server as typed, and MySQL reads the leading digits as the number 12.
  EXPECT_EQ(rowIds(gems.getBriefGemProperties(GemPropertyFilter{.id = "12abc"}, 1)), std::vector<std::int64_t>{12});
  EXPECT_EQ(gems.countGemProperties(GemPropertyFilter{.id = "abc"}), 1);  // the server reads it as 0
  EXPECT_EQ(gems.getGemProperty(12)->type, 6);
  ItemSetRepository sets;
  // Item sets parse the key text instead: blanks are ignored and 0xC is 12.
  EXPECT_EQ(rowIds(sets.getBriefItemSets(ItemSetFilter{.id = " 0xC "}, 1)), std::vector<std::int64_t>{12});
  // As wildcards the two signs would also match '505_套'; taken literally they are only in row 12.
  EXPECT_EQ(rowIds(sets.getBriefItemSets(ItemSetFilter{.name = "50%_"}, 1)), std::vector<std::int64_t>{12});
  EXPECT_EQ(sets.countItemSets(ItemSetFilter{.id = "abc"}), 1);

  EmoteTextRepository emotes;
  // This repository names the table in its message, unlike the plain "record not found" of the
  // copies in the limit test.
  EXPECT_EQ(failure([&] { emotes.copyEmoteText(9, test::freshWrite()); }), "zelk.dbc_emotes_text record not found");
}

}  // namespace
}  // namespace zelk::test
