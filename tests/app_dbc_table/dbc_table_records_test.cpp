// The records of the DBC mirror tables: the reading rules of the spell record,
// the read defaults that are not 0, the display texts of the list rows, and
// the registration of their repositories. (Each record against its DBC
// definition: the DBC record check of app_reference.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "di/subsystem_registration.hpp"
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_criteria_repository.hpp"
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
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_repository.hpp"

namespace zelk::test {
namespace {

// Checks the records in memory, without a database server. A RowMap plays the part of a row read
// from a table: fromJson turns it into an entity, and toJson, toString, hashCode and the
// comparisons are then tried on that entity. Later tests cover the defaults that missing or null
// columns take and the texts that list rows build from their fields. The last test fills a
// ServiceLocator and builds the repositories from it, which needs the registration functions to
// run before the first get.
TEST(DbcTableRecords, SpellReadsEachKindByItsRule) {
  EXPECT_EQ(SpellEntity::fromJson(RowMap{}), SpellEntity{});
  // Column names are matched with their case: the extra key "id" with 99 must not replace the 1
  // under "ID". The values are deliberately of other kinds than the fields, an unsigned key, reals
  // for integers and integers for a real and a text.
  const auto spell = SpellEntity::fromJson(RowMap{{"ID", quib::Value(std::uint64_t{1})},
                                                  {"Category", quib::Value(7.9)},
                                                  {"Mechanic", quib::Value(-7.9)},
                                                  {"Speed", quib::Value(std::int64_t{5})},
                                                  {"Name_lang_zhCN", quib::Value(std::int64_t{12})},
                                                  {"Name_lang_enUS", quib::Value()},
                                                  {"id", quib::Value(std::int64_t{99})}});
  EXPECT_EQ(spell.id, 1);
  // Reals are cut towards zero: 7.9 gives 7 and -7.9 gives -7, where rounding down would give -8.
  EXPECT_EQ(spell.category, 7);
  EXPECT_EQ(spell.mechanic, -7);
  EXPECT_EQ(spell.speed, 5.0);
  EXPECT_EQ(spell.nameLangZhCN, "12");
  EXPECT_EQ(spell.nameLangEnUS, "");
  // Text is not parsed into a number, even when it looks like one; the reader throws instead of
  // falling back to 0.
  EXPECT_THROW(SpellEntity::fromJson(RowMap{{"Category", quib::Value(std::string("7"))}}), FieldTypeError);
  EXPECT_THROW(SpellEntity::fromJson(RowMap{{"Speed", quib::Value(std::string("1.5"))}}), FieldTypeError);
}

TEST(DbcTableRecords, SpellKeepsEveryColumnThroughItsMapAndPrintsInColumnOrder) {
  SpellEntity spell{};
  spell.id = 5;
  spell.attributes = -2147483648;  // bit 31 of a mask, as the import stores it
  spell.effectBonusCoefficient2 = 1.14286;
  spell.descriptionLangUnk3 = "多字节 \"x\"\r\n";
  spell.spellDifficultyID = 9;
  const auto json = spell.toJson();
  // This has to be an ASSERT, since front() and back() below are undefined on an empty result. A
  // new column in the record changes the number.
  ASSERT_EQ(json.size(), 234u);
  EXPECT_EQ(json.front().first, "ID");
  // The map uses the column name, which can differ from the field name: toString below prints the
  // same last value as spellDifficultyID.
  EXPECT_EQ(json.back().first, "Difficulty");
  // Equality after the round trip covers the awkward values set above: the lowest 32-bit integer,
  // a fraction, and a text with quotes, a line break and multi-byte characters.
  EXPECT_EQ(SpellEntity::fromJson(json), spell);
  EXPECT_EQ(SpellEntity::fromJson(json).hashCode(), spell.hashCode());

  const auto text = SpellEntity{.id = 5}.toString();
  // rfind with start position 0 can only match at the beginning, so this is a prefix test; a match
  // gives 0.
  EXPECT_EQ(text.rfind("SpellEntity(id: 5, category: 0, ", 0), 0u) << text;
  // A whole real is printed with its decimal, 0.0 and not 0.
  EXPECT_NE(text.find(", speed: 0.0, "), std::string::npos);
  EXPECT_TRUE(text.ends_with(", spellDescriptionVariableID: 0, spellDifficultyID: 0)")) << text;

  auto withNan = spell;
  withNan.speed = std::nan("");
  // An object equals itself even with a NaN inside, but its copy does not, because a NaN differs
  // from every number including another NaN. Code that looks for changes with == would therefore
  // see one in an untouched copy; sameStoredValues does not.
  EXPECT_TRUE(withNan == withNan);
  EXPECT_FALSE(withNan == copyWith(withNan, [](auto&) {}));
  // As stored: a NaN's copy holds the same values, the other zero does not.
  EXPECT_TRUE(sameStoredValues(withNan, copyWith(withNan, [](auto&) {})));
  // The speed of spell is 0.0, which == treats as equal to -0.0; the stored values count as
  // different.
  EXPECT_FALSE(sameStoredValues(spell, copyWith(spell, [](auto& s) { s.speed = -0.0; })));
}

TEST(DbcTableRecords, MissingValuesTakeTheTablesOwnDefaults) {
  // StatID4 is present but null and the other columns are absent; both cases take the field's
  // default, which is -1 for a stat type, 0 for a bonus and 80 for maxlevel.
  const auto distribution = ScalingStatDistributionEntity::fromJson(RowMap{{"StatID4", quib::Value()}});
  EXPECT_EQ(distribution.statId4, -1);
  EXPECT_EQ(distribution.bonus4, 0);
  EXPECT_EQ(distribution.maxlevel, 80);
  // The list record has its own reader, so its defaults are checked separately and must agree with
  // the full record.
  EXPECT_EQ(BriefScalingStatDistributionEntity::fromJson(RowMap{}).maxlevel, 80);
  const auto achievement = AchievementEntity::fromJson(RowMap{{"Faction", quib::Value()}});
  EXPECT_EQ(achievement.faction, -1);
  EXPECT_EQ(achievement.instanceId, -1);
  EXPECT_EQ(achievement.supercedes, 0);
  EXPECT_EQ(AchievementCategoryEntity::fromJson(RowMap{}).parent, -1);
  EXPECT_EQ(BriefAchievementCategoryEntity::fromJson(RowMap{}).parent, -1);
}

TEST(DbcTableRecords, ListRowsShowTheirTexts) {
  BriefSpellEntity spell{};
  spell.name = "Fireball";
  EXPECT_EQ(spell.displayName(), "Fireball");
  // Only an empty locale name falls back to the plain name; a single space is already a text and
  // is shown as it is.
  spell.localeName = " ";
  EXPECT_EQ(spell.displayName(), " ");
  EXPECT_EQ((BriefSpellFocusObjectEntity{.id = 1, .nameLangEnUS = "Anvil"}.displayName()), "Anvil");

  struct ItemsCase {
    std::vector<std::int64_t> items, counts;
    std::string text;
  };
  // An item of 0 drops its slot whatever its count, as with the 9 in the first case. A count of 0
  // does not drop the item, a negative item is still shown, and a row without items gives "-".
  for (const auto& c : std::vector<ItemsCase>{{{19322, 0, 40753, 0, 0}, {2, 9, 10, 0, 0}, "19322x2, 40753x10"},
                                              {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, "-"},
                                              {{0, 0, 0, 5, 0}, {0, 0, 0, 0, 0}, "5x0"},
                                              {{-1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, "-1x1"}}) {
    // The record has separate fields and not an array, so each case must supply five items and
    // five counts to be indexed here.
    BriefItemExtendedCostEntity row{};
    row.itemID0 = c.items[0], row.itemID1 = c.items[1], row.itemID2 = c.items[2], row.itemID3 = c.items[3];
    row.itemID4 = c.items[4];
    row.itemCount0 = c.counts[0], row.itemCount1 = c.counts[1], row.itemCount2 = c.counts[2];
    row.itemCount3 = c.counts[3], row.itemCount4 = c.counts[4];
    EXPECT_EQ(row.displayItems(), c.text);
  }

  // 0 has a text of its own, while numbers without a name, 9 and -1, are shown as digits.
  BriefSpellItemEnchantmentEntity enchantment{.effect0 = 0, .effect1 = 9, .effect2 = -1};
  EXPECT_EQ(enchantment.effect0Label(), "无效果");
  EXPECT_EQ(enchantment.effect1Label(), "9");
  EXPECT_EQ(enchantment.effect2Label(), "-1");
  EXPECT_EQ(spellItemEnchantmentEffectLabel(8), "棱彩插槽");

  // Starting from an empty RowMap gives the stat types their default of -1, so the unset slots
  // stay out of the text.
  BriefScalingStatDistributionEntity stats = BriefScalingStatDistributionEntity::fromJson(RowMap{});
  EXPECT_EQ(stats.displayStats(), "-");
  stats.statId0 = 7, stats.bonus0 = 10;
  stats.statId3 = 4, stats.bonus3 = 5;
  stats.statId5 = 0, stats.bonus5 = 0;  // type 0 counts only with a bonus
  stats.statId6 = 2, stats.bonus6 = 5;  // a type without a name shows its number
  stats.statId7 = -3, stats.bonus7 = 8;
  // Slot 5 has type 0 without a bonus and slot 7 has a negative type, so both are left out
  // although slot 7 has a bonus of 8.
  EXPECT_EQ(stats.displayStats(), "耐力(10), 力量(5), 2(5)");
  stats.bonus5 = 5;
  // With a bonus, type 0 now counts: slots 0, 3, 5 and 6 make four entries, and slot 7 is still
  // left out.
  EXPECT_EQ(statEntries(stats.statIds(), stats.bonuses()).size(), 4u);
}

// The locale editors reach a repository through its locale base and must
// address the repository's own table.
template <class Repository>
void expectLocalesAddressOwnTable(ServiceLocator& locator) {
  // Binding to the base reference also makes the compiler check that the repository can be used as
  // a locale repository.
  const DbcLocaleRepositoryMixin& locales = locator.get<Repository>();
  EXPECT_EQ(locales.dbcLocaleTableName(), Repository::spec().table) << Repository::spec().table;
}

// Each repository is registered by its subsystem and builds: its SQL
// identifiers pass the checks made at construction.
TEST(DbcTableRecords, EverySubsystemRegistersItsRepositories) {
  ServiceLocator locator;
  for (auto reg : {registerSpellServices, registerDbcItemServices, registerDbcStatServices,
                   registerDbcAchievementServices}) {
    // Only the repository group is registered, so building one must not depend on services of
    // another group.
    reg(locator, di::Group::Repositories);
  }
  // The one comparison with a written-out name; it shows that the schema is part of it. The helper
  // below compares each repository with its own spec.
  EXPECT_EQ(locator.get<SpellRepository>().dbcLocaleTableName(), "zelk.dbc_spell");
  expectLocalesAddressOwnTable<SpellRepository>(locator);
  expectLocalesAddressOwnTable<ItemSetRepository>(locator);
  expectLocalesAddressOwnTable<SpellItemEnchantmentRepository>(locator);
  expectLocalesAddressOwnTable<AchievementRepository>(locator);
  expectLocalesAddressOwnTable<AreaTableRepository>(locator);
  expectLocalesAddressOwnTable<QuestInfoRepository>(locator);
  expectLocalesAddressOwnTable<QuestSortRepository>(locator);
  // The returned references are not needed: a repository that is not registered or whose
  // constructor throws fails the test here.
  locator.get<SpellIconRepository>();
  locator.get<SpellFocusObjectRepository>();
  locator.get<GemPropertyRepository>();
  locator.get<ItemSetRepository>();
  locator.get<ItemExtendedCostRepository>();
  locator.get<SpellItemEnchantmentRepository>();
  locator.get<SpellItemEnchantmentConditionRepository>();
  locator.get<QuestSortRepository>();
  locator.get<QuestInfoRepository>();
  locator.get<QuestFactionRewardRepository>();
  locator.get<ScalingStatDistributionRepository>();
  locator.get<ScalingStatValueRepository>();
  locator.get<AchievementRepository>();
  locator.get<AchievementCategoryRepository>();
  locator.get<AchievementCriteriaRepository>();
  locator.get<AreaTableRepository>();
  locator.get<TalentRepository>();
  locator.get<TalentTabRepository>();
  locator.get<EmoteTextRepository>();
  locator.get<EmoteTextDataRepository>();
}

}  // namespace
}  // namespace zelk::test
