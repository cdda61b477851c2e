// Nothing is lost: every row of every DBC table, filled by the import of
// synthetic files whose values sit at the edges of each column's type (bit 31
// set, the signed extremes, reals such as 0.1, 1.14286 and 3.4e38, texts with
// quotes, backslashes, CR/LF and multi-byte UTF-8), is loaded through its
// repository and written back unchanged; the table's checksum stays the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dbc_table_db_support.hpp"
#include "support/fresh_write.hpp"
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
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "repository/table_repository.hpp"

namespace zelk::test {
namespace {

// The generic update by key, for the tables whose repository only reads.
template <class Entity>
class RowWriter : public TableRepository<Entity, std::int64_t> {
 public:
  // The spec takes the name as a view and the key column is fixed to ID, so the caller must keep
  // the text alive as long as the writer.
  explicit RowWriter(std::string_view table)
      : TableRepository<Entity, std::int64_t>(TableSpec{.table = table, .keyColumn = "ID"}) {}
  // The record's own ID serves as the key, so the row is written onto itself and the key does not
  // change.
  void write(const Entity& record) const { this->updateRecord(record.id, record, test::freshWrite()); }
};

// One table with its load and write-back hidden behind a function, so that repositories with
// different types and method names can be run by a single loop.
struct RoundTrip {
  std::string table;
  // Loads every row, writes each back; returns how many it loaded.
  std::function<std::size_t()> rewrite;
};

// Repo and Entity are deduced from the two member pointers, which makes the compiler check that
// the load and the update belong to the same repository and record type. The table name is not
// tied to them and must be matched by hand.
template <class Repo, class Entity>
RoundTrip through(std::string table, std::vector<Entity> (Repo::*load)() const,
                  void (Repo::*update)(std::int64_t, const Entity&, WriteContext&) const) {
  // The lambda outlives this call, so the pointers are captured by value; the repository is
  // created when the trip runs, after the fixture has connected the database.
  return {table, [load, update] {
            Repo repo;
            const auto rows = (repo.*load)();
            for (const auto& row : rows) (repo.*update)(row.id, row, test::freshWrite());
            // The count is returned because a load that found nothing would write nothing, and the
            // checksum would stay the same without proving anything.
            return rows.size();
          }};
}

// For repositories without an update of their own, or with one that refuses the synthetic rows.
// The load still goes through the repository; only the write takes the generic way, with the same
// entity type, so a column lost in the record's mapping would still show.
template <class Repo, class Entity>
RoundTrip readOnly(std::string table, std::vector<Entity> (Repo::*load)() const) {
  return {table, [table, load] {
            // The temporary repository lives until the end of this statement, which is enough
            // because the rows are returned by value.
            const auto rows = (Repo().*load)();
            const std::string name = "zelk." + table;  // the spec only views it: it outlives the writer
            const RowWriter<Entity> writer(name);
            for (const auto& row : rows) writer.write(row);
            return rows.size();
          }};
}

// Building the list touches no database, so the test can take the table names from it before the
// import. A new table repository is covered once it has an entry here: through if its update
// accepts the rows as they are, readOnly otherwise.
std::vector<RoundTrip> roundTrips() {
  return {
      through("dbc_spell", &SpellRepository::getSpells, &SpellRepository::updateSpell),
      readOnly("dbc_spell_icon", &SpellIconRepository::getSpellIcons),
      readOnly("dbc_spell_focus_object", &SpellFocusObjectRepository::getSpellFocusObjects),
      readOnly("dbc_gem_properties", &GemPropertyRepository::getGemProperties),
      readOnly("dbc_item_set", &ItemSetRepository::getItemSets),
      through("dbc_glyph_properties", &GlyphPropertyRepository::getGlyphProperties,
              &GlyphPropertyRepository::updateGlyphProperty),
      through("dbc_currency_types", &CurrencyTypeRepository::getCurrencyTypes,
              &CurrencyTypeRepository::updateCurrencyType),
      readOnly("dbc_spell_item_enchantment_condition",
               &SpellItemEnchantmentConditionRepository::getSpellItemEnchantmentConditions),
      readOnly("dbc_item_extended_cost", &ItemExtendedCostRepository::getItemExtendedCosts),
      readOnly("dbc_spell_item_enchantment", &SpellItemEnchantmentRepository::getSpellItemEnchantments),
      through("dbc_quest_sort", &QuestSortRepository::getQuestSorts, &QuestSortRepository::updateQuestSort),
      through("dbc_quest_info", &QuestInfoRepository::getQuestInfos, &QuestInfoRepository::updateQuestInfo),
      through("dbc_quest_faction_reward", &QuestFactionRewardRepository::getQuestFactionRewards,
              &QuestFactionRewardRepository::updateQuestFactionReward),
      through("dbc_scaling_stat_distribution", &ScalingStatDistributionRepository::getScalingStatDistributions,
              &ScalingStatDistributionRepository::updateScalingStatDistribution),
      // The synthetic levels repeat, which the repository's own update refuses.
      readOnly("dbc_scaling_stat_values", &ScalingStatValueRepository::getScalingStatValues),
      through("dbc_achievement", &AchievementRepository::getAchievements, &AchievementRepository::updateAchievement),
      readOnly("dbc_achievement_category", &AchievementCategoryRepository::getAchievementCategories),
      readOnly("dbc_achievement_criteria", &AchievementCriteriaRepository::getAllAchievementCriteria),
      through("dbc_area_table", &AreaTableRepository::getAreaTables, &AreaTableRepository::updateAreaTable),
      through("dbc_talent", &TalentRepository::getTalents, &TalentRepository::updateTalent),
      readOnly("dbc_talent_tab", &TalentTabRepository::getTalentTabs),
      through("dbc_emotes_text", &EmoteTextRepository::getEmoteTexts, &EmoteTextRepository::updateEmoteText),
      readOnly("dbc_emotes_text_data", &EmoteTextDataRepository::getEmoteTextDatas),
  };
}

TEST_F(DbcTableDbTest, EveryRowSurvivesALoadAndAnUnchangedUpdate) {
  // The number of records written to each synthetic file, and so the number of rows each load must
  // return.
  constexpr int kRecords = 12;
  const auto trips = roundTrips();
  std::vector<std::string> tables;
  for (const auto& trip : trips) tables.push_back(trip.table);
  // One import fills all the tables. It is asserted because without rows or a connection the loop
  // below would only report follow-up errors.
  ASSERT_NO_FATAL_FAILURE(importTables(tables, kRecords));
  // Reals that a double does not hold exactly, in every float column of the spell.
  admin_.exec("update zelk.dbc_spell set `Speed` = 1.14286, `EffectBonusCoefficient0` = 0.1 where `ID` = 2");
  // A value read from the column and written back must end up as the same stored real; a loss of
  // digits on the way would change the checksum.
  admin_.exec("update zelk.dbc_area_table set `MinElevation` = 1.14286 where `ID` = 3");

  for (const auto& trip : trips) {
    SCOPED_TRACE(trip.table);
    // Taken after the two updates above, so their values are part of the state that must be kept.
    const std::string before = checksum(trip.table);
    // The helper gives an empty text when the server returns no usable row; two empty texts would
    // compare as equal and hide that.
    ASSERT_NE(before, "");
    // An empty table has the checksum 0, so this makes sure there is content to compare.
    ASSERT_NE(before, "0");
    EXPECT_EQ(trip.rewrite(), static_cast<std::size_t>(kRecords));
    // The checksum is computed from the contents of the rows, so one altered value in one column
    // is enough to fail here; the trace names the table.
    EXPECT_EQ(checksum(trip.table), before);
  }
}

}  // namespace
}  // namespace zelk::test
