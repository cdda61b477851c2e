// Lists without a client table: the SQL of a page and a count that go without
// one (its join left out, its columns NULL), which tables a list may go
// without, the scopes that collect the tables a read went without, and the
// note that names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quib/query_builder/quib.hpp"
#include "quib/recording_driver.hpp"
#include "repository/lookup_query.hpp"
#include "repository/loot/loot_template_repository.hpp"
#include "repository/missing_client_tables.hpp"

namespace {

using namespace zelk;

constexpr const char* kDisplay = "zelk.dbc_item_display_info";

std::string pageSql(const LookupSpec<LootTemplateFilter>& spec, const LootTemplateFilter* filter,
                    const AbsentClientTables& absent, bool locale = true) {
  quib::Quib quib(std::make_shared<quib::test::RecordingDriver>());
  return lookupPageQuery(quib, spec, filter, 1, locale, absent).toSelect().sql;
}

TEST(MissingClientTables, APageWithoutTheDisplayTableListsItsRowsWithoutIcons) {
  const auto spec = lootListSpec("creature_loot_template", LootListShape::Standard, true, true);
  const std::string with = pageSql(spec, nullptr, {});
  EXPECT_NE(with.find("didi.InventoryIcon0 as itemIcon"), std::string::npos) << with;
  EXPECT_NE(with.find("left join zelk.dbc_item_display_info as didi"), std::string::npos) << with;

  const std::string without = pageSql(spec, nullptr, {kDisplay});
  EXPECT_EQ(without.find("dbc_item_display_info"), std::string::npos) << without;
  EXPECT_EQ(without.find("didi"), std::string::npos) << without;
  EXPECT_NE(without.find("NULL as itemIcon"), std::string::npos) << without;
  // Everything else is as before: the item, its zhCN name, the order and the window.
  std::string expected = with;
  expected.replace(expected.find("didi.InventoryIcon0 as itemIcon"), std::string("didi.InventoryIcon0 as itemIcon").size(),
                   "NULL as itemIcon");
  const std::string join = " left join zelk.dbc_item_display_info as didi on it.displayid = didi.ID";
  ASSERT_NE(expected.find(join), std::string::npos) << expected;
  expected.erase(expected.find(join), join.size());
  EXPECT_EQ(without, expected);
}

TEST(MissingClientTables, WhatAListMayGoWithout) {
  const auto loot = lootListSpec("creature_loot_template", LootListShape::Standard, true, true);
  LootTemplateFilter byName;
  byName.name = "剑";

  LookupSpec<NoFilter> matched;
  matched.table = "item_enchantment_template";
  matched.alias = "iet";
  matched.briefColumns = {"iet.entry", "random_ench.Name_lang_zhCN as name"};
  matched.joins = {{.table = "zelk.dbc_item_random_suffix as random_ench",
                    .left = "iet.ench",
                    .right = "random_ench.ID",
                    .matchedOnly = true}};
  matched.pageOrder = "iet.ench";

  LookupSpec<NoFilter> chained;
  chained.table = "zelk.dbc_creature_display_info";
  chained.alias = "cdi";
  chained.briefColumns = {"cdi.ID", "cmd.ModelName", "cmdx.Extra as extra"};
  chained.joins = {{"zelk.dbc_creature_model_data as cmd", "cdi.ModelID", "cmd.ID"},
                   {"zelk.dbc_model_extra as cmdx", "cmd.ExtraID", "cmdx.ID"}};
  chained.pageOrder = "cdi.ID";

  EXPECT_TRUE(lookupCanGoWithout(loot, static_cast<const LootTemplateFilter*>(nullptr), true, {kDisplay}));
  EXPECT_TRUE(lookupCanGoWithout(loot, &byName, true, {kDisplay}));
  // Not a join of the list, or the list's own table: no row could be listed.
  EXPECT_FALSE(lookupCanGoWithout(loot, &byName, true, {"zelk.dbc_spell"}));
  EXPECT_FALSE(lookupCanGoWithout(chained, static_cast<const NoFilter*>(nullptr), false,
                                  {"zelk.dbc_creature_display_info"}));
  // A join that chooses the rows cannot go.
  EXPECT_FALSE(
      lookupCanGoWithout(matched, static_cast<const NoFilter*>(nullptr), false, {"zelk.dbc_item_random_suffix"}));
  // A join on a join left out goes with it.
  EXPECT_TRUE(lookupCanGoWithout(chained, static_cast<const NoFilter*>(nullptr), false,
                                 {"zelk.dbc_creature_model_data"}));
  quib::Quib quib(std::make_shared<quib::test::RecordingDriver>());
  const std::string sql =
      lookupPageQuery(quib, chained, static_cast<const NoFilter*>(nullptr), 1, false, {"zelk.dbc_creature_model_data"})
          .toSelect()
          .sql;
  EXPECT_EQ(sql, "select cdi.ID, NULL as ModelName, NULL as extra from zelk.dbc_creature_display_info as cdi "
                 "order by cdi.ID asc limit ? offset ?");
}

TEST(MissingClientTables, EachTableIsNotedOnceWhereTheReaderAsked) {
  noteMissingClientTable(nullptr, kDisplay);  // nobody asked: nothing happens
  AbsentClientTables noted;
  noteMissingClientTable(&noted, kDisplay);
  noteMissingClientTable(&noted, "zelk.dbc_spell");
  noteMissingClientTable(&noted, kDisplay);
  EXPECT_EQ(noted, (AbsentClientTables{kDisplay, "zelk.dbc_spell"}));
}

TEST(MissingClientTables, TheNoteNamesEachTableByItsFile) {
  EXPECT_EQ(missingClientTablesNote({}), std::nullopt);
  EXPECT_EQ(missingClientTablesNote({kDisplay}), "缺少客户端数据表 ItemDisplayInfo，请导入 DBC 后显示图标");
  EXPECT_EQ(missingClientTablesNote({"zelk.dbc_spell", "zelk.dbc_spell_icon"}),
            "缺少客户端数据表 Spell，请导入 DBC 后显示名称\n缺少客户端数据表 SpellIcon，请导入 DBC 后显示图标");
  EXPECT_EQ(clientTableName("zelk.dbc_item_display_info as didi1"), kDisplay);
  EXPECT_EQ(clientTableName("ZELK.`dbc_spell`"), "zelk.dbc_spell");
}

}  // namespace
