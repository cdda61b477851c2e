// The read-only DBC lookups against the real server: each one's filters
// (key texts, names matched literally in the columns it names and no other),
// its page order, and the export's count and load-all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbc_table_db_support.hpp"
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_criteria_repository.hpp"
#include "repository/dbc_achievement/emote_text_data_repository.hpp"
#include "repository/dbc_achievement/talent_tab_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"

namespace zelk::test {
namespace {

// Puts a few hand-picked rows into freshly emptied tables and checks which IDs the repositories
// return for a given filter. Each test first empties its tables through the fixture, which also
// connects the application's Database, and then inserts over the separate admin_ connection; a
// repository query before that set-up would have no connection. The rows come in pairs that a
// wrong filter would confuse, such as a text with a real percent sign next to one that only a
// wildcard would match. Results are reduced to their IDs, so one comparison covers both the
// selection and the order.
template <class Rows>
std::vector<std::int64_t> ids(const Rows& rows) {
  std::vector<std::int64_t> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

TEST_F(DbcTableDbTest, LookupsFilterOnTheirOwnColumns) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_spell_icon", "dbc_spell_focus_object", "dbc_talent_tab",
                                       "dbc_emotes_text_data", "dbc_spell_item_enchantment_condition"}));
  // C++ and then SQL each halve the backslashes, so the stored text is Interface\Icons\50%. Row 12
  // is the near miss: it would match too if the percent sign acted as a wildcard.
  admin_.exec(
      "insert into zelk.dbc_spell_icon (`ID`, `TextureFilename`) values (5, 'Interface\\\\Icons\\\\50%'), "
      "(12, 'Interface\\\\Icons\\\\505'), (31, NULL)");
  admin_.exec(
      "insert into zelk.dbc_spell_focus_object (`ID`, `Name_lang_enUS`, `Name_lang_zhCN`, `Name_lang_koKR`) values "
      "(1, 'Anvil', '', 'x'), (2, 'Forge', '熔炉', ''), (3, '', '', 'Anvil')");
  admin_.exec(
      "insert into zelk.dbc_talent_tab (`ID`, `Name_lang_zhCN`, `ClassMask`, `OrderIndex`) values (41, '火焰', 128, "
      "1), (61, 'a_b', 4, NULL)");
  admin_.exec("insert into zelk.dbc_emotes_text_data (`ID`, `Text_lang_zhCN`) values (0, NULL), (7, '%s 向你挥手')");
  admin_.exec("insert into zelk.dbc_spell_item_enchantment_condition (`ID`, `Logic4`) values (23, 255)");

  SpellIconRepository icons;
  EXPECT_EQ(ids(icons.getBriefSpellIcons(SpellIconFilter{.name = "Icons\\50%"}, 1)), std::vector<std::int64_t>{5});
  // Key texts may be hexadecimal: 0x1F is 31, the row whose texture is NULL and reads as an empty
  // text.
  EXPECT_EQ(ids(icons.getBriefSpellIcons(SpellIconFilter{.id = "0x1F"}, 1)), std::vector<std::int64_t>{31});
  EXPECT_EQ(icons.getBriefSpellIcons(SpellIconFilter{.id = "0x1F"}, 1).front().textureFilename, "");
  EXPECT_EQ(icons.countSpellIcons(SpellIconFilter{.id = "+5"}), 1);
  EXPECT_EQ(icons.getSpellIcons().size(), 3u);

  SpellFocusObjectRepository focus;
  EXPECT_EQ(ids(focus.getBriefSpellFocusObjects(SpellFocusObjectFilter{.name = "Anvil"}, 1)),
            std::vector<std::int64_t>{1});  // the koKR name is not searched
  // One character of the zhCN name is enough, so the search looks for a part of the text and not
  // the whole.
  const auto forge = focus.getBriefSpellFocusObjects(SpellFocusObjectFilter{.name = "熔"}, 1);
  ASSERT_EQ(ids(forge), std::vector<std::int64_t>{2});
  EXPECT_EQ(forge.front().displayName(), "熔炉");
  EXPECT_EQ(focus.getSpellFocusObjects()[0].nameLangKoKR, "x");

  TalentTabRepository tabs;
  // As a wildcard the underscore would stand for any one character and find row 41 as well; taken
  // literally it is only in 'a_b'.
  const auto tab = tabs.getBriefTalentTabs(TalentTabFilter{.name = "_"}, 1);
  ASSERT_EQ(ids(tab), std::vector<std::int64_t>{61});
  EXPECT_EQ(tab.front().orderIndex, 0);
  // A text that is no number finds nothing here because no talent tab has the ID 0; the emote
  // lines below do have one, and there the same text finds it.
  EXPECT_EQ(tabs.countTalentTabs(TalentTabFilter{.id = "abc"}), 0);

  EmoteTextDataRepository lines;
  EXPECT_EQ(ids(lines.getBriefEmoteTextDatas(EmoteTextDataFilter{.id = "abc"}, 1)), std::vector<std::int64_t>{0});
  EXPECT_EQ(ids(lines.getBriefEmoteTextDatas(EmoteTextDataFilter{.text = "%s"}, 1)), std::vector<std::int64_t>{7});
  // Without a filter the row with ID 0 comes first, and its NULL text reads as empty.
  EXPECT_EQ(lines.getBriefEmoteTextDatas(std::nullopt, 1).front().textLangZhCN, "");

  SpellItemEnchantmentConditionRepository conditions;
  EXPECT_EQ(ids(conditions.getBriefSpellItemEnchantmentConditions(
                SpellItemEnchantmentConditionFilter{.id = " 0x17 "}, 1)),
            std::vector<std::int64_t>{23});
  // 255 must come back as it is; read through a signed byte it would turn into -1.
  EXPECT_EQ(conditions.getSpellItemEnchantmentConditions().front().logic4, 255);
}

TEST_F(DbcTableDbTest, AchievementCategoriesListByDisplayOrderAndExportByKey) {
  ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_achievement_category", "dbc_achievement_criteria"}));
  admin_.exec(
      "insert into zelk.dbc_achievement_category (`ID`, `Parent`, `Name_lang_zhCN`, `Ui_order`) values "
      "(92, -1, '综合', 1), (96, NULL, '任务', 2), (14, 92, '一般', 1)");
  admin_.exec("insert into zelk.dbc_achievement_criteria (`ID`, `Achievement_ID`) values (3, 6), (1, 6)");
  AchievementCategoryRepository categories;
  const auto rows = categories.getBriefAchievementCategories(std::nullopt, 1);
  // 14 and 92 share Ui_order 1 and are listed by ID; 96 has Ui_order 2 and comes last, although it
  // was inserted before 14.
  EXPECT_EQ(ids(rows), (std::vector<std::int64_t>{14, 92, 96}));
  // The last row is 96, whose NULL parent reads as -1 and not as 0.
  EXPECT_EQ(rows.back().parent, -1);
  EXPECT_EQ(categories.countAchievementCategories(AchievementCategoryFilter{.name = "任"}), 1);
  EXPECT_EQ(ids(categories.getAchievementCategories()), (std::vector<std::int64_t>{14, 92, 96}));

  AchievementCriteriaRepository criteria;
  EXPECT_EQ(criteria.countAchievementCriteria(), 2);
  // The rows went in as 3, 1, so this order comes from the query and not from the insertion.
  EXPECT_EQ(ids(criteria.getAllAchievementCriteria()), (std::vector<std::int64_t>{1, 3}));
}

}  // namespace
}  // namespace zelk::test
