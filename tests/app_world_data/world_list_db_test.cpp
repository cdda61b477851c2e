// The list and picker reads against the server, with the fixture's rows: paging, LIKE texts whose %, _
// and \ match only themselves, and the zhCN name found and shown only while the locale switch is on
// (its count agreeing with the rows listed).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"
#include "world_db_fixture.hpp"

namespace zelk {
namespace {

using Shown = std::vector<std::pair<std::int64_t, std::string>>;  // id and the text the list shows

// Reduces the rows of a list to pairs of id and shown text, in list order, so that lists with
// different row types can go through the same checks. The callback must return such a pair for a
// row.
template <class Rows, class Text>
Shown shown(const Rows& rows, Text text) {
  Shown out;
  for (const auto& row : rows) out.emplace_back(text(row));
  return out;
}

// A list searched by a name that is also searched in its zhCN locale rows while locales are on.
struct NamedList {
  // Only labels the failure trace, while the other strings are used as SQL names.
  const char* name;
  std::string table, key, column;  // the base table, its key and its searched name column
  std::string localeTable, localeKey, localeColumn;
  // Takes the search text. The count and the page are given the same filter, so their results can
  // be held against each other.
  std::function<std::int64_t(const std::string&)> count;
  // Takes the search text and the page number, which starts at 1.
  std::function<Shown(const std::string&, int)> page;
};

// The base and locale columns are listed separately because they can differ: a quest's name is
// LogTitle in its own table and Title in the locale table. Each callback makes its repository when
// called, so building this list needs no open connection.
std::vector<NamedList> namedLists() {
  return {
      {"quest", "quest_template", "ID", "LogTitle", "quest_template_locale", "ID", "Title",
       [](const std::string& t) {
         return QuestTemplateRepository().countQuestTemplates(QuestTemplateFilter{.title = t});
       },
       [](const std::string& t, int p) {
         return shown(QuestTemplateRepository().getBriefQuestTemplates(QuestTemplateFilter{.title = t}, p),
                      [](const auto& r) {
                        return std::pair{r.id, r.displayTitle()};
                      });
       }},
      {"game object", "gameobject_template", "entry", "name", "gameobject_template_locale", "entry", "name",
       [](const std::string& t) {
         return GameObjectTemplateRepository().countGameObjectTemplates(GameObjectTemplateFilter{.name = t});
       },
       [](const std::string& t, int p) {
         return shown(
             GameObjectTemplateRepository().getBriefGameObjectTemplates(GameObjectTemplateFilter{.name = t}, p),
             [](const auto& r) {
               return std::pair{r.entry, r.displayName()};
             });
       }},
      {"page text", "page_text", "ID", "Text", "page_text_locale", "ID", "Text",
       [](const std::string& t) { return PageTextRepository().countPageTexts(PageTextFilter{.text = t}); },
       [](const std::string& t, int p) {
         return shown(PageTextRepository().getBriefPageTexts(PageTextFilter{.text = t}, p), [](const auto& r) {
           return std::pair{r.id, r.displayText()};
         });
       }},
  };
}

// Has no SetUp of its own. Each test opens the tables it needs, and the first one does so once per
// list.
class WorldListDbTest : public test::WorldDbTest {
 protected:
  // Sorted by key, so that ids[n] can be matched with the nth row of a list that is ordered by
  // key.
  std::vector<std::int64_t> keys(const std::string& name, const std::string& key) {
    std::vector<std::int64_t> out;
    for (const auto& row : admin().query("SELECT `" + key + "` FROM " + table(name) + " ORDER BY `" + key + "`")) {
      out.push_back(std::stoll(*row[0]));
    }
    return out;
  }
  // The literal goes into the statement unchanged, so the caller supplies the quotes and escapes
  // and can also pass NULL.
  void setText(const std::string& name, const std::string& key, const std::string& column, std::int64_t id,
               const std::string& literal) {
    admin().exec("UPDATE " + table(name) + " SET `" + column + "` = " + literal + " WHERE `" + key +
                 "` = " + std::to_string(id));
  }
};

TEST_F(WorldListDbTest, NamedListsSearchLiterallyAndInTheirLocaleRowsWhileLocalesAreOn) {
  for (const auto& list : namedLists()) {
    SCOPED_TRACE(list.name);
    // Every list gets a new scratch database, so texts changed for one cannot affect the next.
    open({list.table, list.localeTable});
    const auto ids = keys(list.table, list.key);
    // Four separate rows are used below: three get search texts and the fourth gets the zhCN name.
    ASSERT_GE(ids.size(), 4u);
    const auto total = static_cast<std::int64_t>(ids.size());
    setText(list.table, list.key, list.column, ids[0], "'50%_off'");
    // The decoy for the literal search. If % and _ acted as wildcards, 50%_ would match 505Xoff
    // too and the count would be 2.
    setText(list.table, list.key, list.column, ids[1], "'505Xoff'");
    // Escaped twice, once for C++ and once for MySQL, so the column ends up holding a, one
    // backslash and b.
    setText(list.table, list.key, list.column, ids[2], "'a\\\\b'");
    // The fixture may already have a zhCN row for this id, and the insert would then clash with
    // it.
    admin().exec("DELETE FROM " + table(list.localeTable) + " WHERE `" + list.localeKey +
                 "` = " + std::to_string(ids[3]) + " AND locale = 'zhCN'");
    admin().exec("INSERT INTO " + table(list.localeTable) + " (`" + list.localeKey + "`, locale, `" +
                 list.localeColumn + "`) VALUES (" + std::to_string(ids[3]) + ", 'zhCN', '暗影狼')");

    // The data stays the same in both passes. Only the switch changes, so any difference in the
    // results comes from it.
    for (const bool locale : {false, true}) {
      SCOPED_TRACE(locale ? "locales on" : "locales off");
      setLocale(locale);
      EXPECT_EQ(list.count(""), total);
      // A page holds at most 50 rows, and a shorter table fits on the first page.
      EXPECT_EQ(list.page("", 1).size(), std::min<std::size_t>(50, ids.size()));
      // The second page must go on exactly where the first ended: ids[50] is the 51st key. This
      // can be checked only when the table has more than 50 rows.
      if (total > 50) { EXPECT_EQ(list.page("", 2).front().first, ids[50]); }
      EXPECT_EQ(list.count("50%_"), 1);
      const auto found = list.page("50%_", 1);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].first, ids[0]);
      if (!locale) { EXPECT_EQ(found[0].second, "50%_off"); }  // a fixture zhCN row shows while locales are on
      EXPECT_EQ(list.count("a\\b"), 1);
      // The base text of this row is something else, so only the search in the locale rows can
      // find it.
      EXPECT_EQ(list.count("暗影狼"), locale ? 1 : 0);
      EXPECT_EQ(list.page("暗影狼", 1).size(), locale ? 1u : 0u);
      const auto page = list.page("", 1);
      for (const auto& [id, text] : page) {
        // Comparing the two booleans checks both directions: the zhCN text must show with locales
        // on and must not show with them off. The row is the fourth by key and so lies on the
        // first page.
        if (id == ids[3]) { EXPECT_EQ(text == "暗影狼", locale); }
      }
    }
    // Ends the connection to this scratch database before the next open replaces it.
    Database::instance().disconnect();
  }
}

TEST_F(WorldListDbTest, TextPickers) {
  open({"npc_text", "npc_text_locale", "gossip_menu", "broadcast_text", "points_of_interest",
        "points_of_interest_locale"});
  NpcTextRepository texts;
  const auto npcIds = keys("npc_text", "ID");
  // With text0_0 empty, the list has to fall back to text0_1 for its display text.
  setText("npc_text", "ID", "text0_0", npcIds[0], "''");
  setText("npc_text", "ID", "text0_1", npcIds[0], "'x_y 100%'");
  // The search does not reach this column, which is why the count for this text is 0 below.
  setText("npc_text", "ID", "text3_0", npcIds[1], "'only in entry 3'");
  // The text is found in the middle of x_y 100%, with _ and % again taken as plain characters.
  EXPECT_EQ(texts.countNpcTexts(NpcTextFilter{.text = "_y 100%"}), 1);
  EXPECT_EQ(texts.getBriefNpcTexts(NpcTextFilter{.text = "_y 100%"}, 1).front().displayText(), "x_y 100%");
  EXPECT_EQ(texts.countNpcTexts(NpcTextFilter{.text = "only in entry 3"}), 0);
  EXPECT_EQ(texts.countNpcTexts(NpcTextFilter{}), static_cast<std::int64_t>(npcIds.size()));

  // A menu shows its NPC text's entry 0, the zhCN one while locales are on.
  const auto menu = admin().query("SELECT MenuID, TextID FROM " + table("gossip_menu") + " ORDER BY MenuID, TextID");
  ASSERT_FALSE(menu.empty());
  const auto textId = std::stoll(*menu[0][1]);
  // Sets a known base text whose % also has to be matched literally in the search below.
  admin().exec("UPDATE " + table("npc_text") +
               " SET text0_0 = '问候 50%', text0_1 = '' WHERE ID = " + std::to_string(textId));
  admin().exec("DELETE FROM " + table("npc_text_locale") + " WHERE ID = " + std::to_string(textId));
  admin().exec("INSERT INTO " + table("npc_text_locale") + " (ID, Locale, Text0_0) VALUES (" + std::to_string(textId) +
               ", 'zhCN', '译文')");
  GossipMenuRepository menus;
  const auto total = static_cast<std::int64_t>(menu.size());
  for (const bool locale : {false, true}) {
    SCOPED_TRACE(locale ? "locales on" : "locales off");
    setLocale(locale);
    EXPECT_EQ(menus.countGossipMenus(GossipMenuFilter{}), total);
    // The filter takes the menu id as text, so the server's value is passed on without conversion.
    const auto rows = menus.getBriefGossipMenus(GossipMenuFilter{.menuId = *menu[0][0]}, 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().text(), locale ? "译文" : "问候 50%");
    const auto found = menus.countGossipMenus(GossipMenuFilter{.text = "译文"});
    // The count must agree with the rows listed. Only page 1 is read, so this relies on the
    // matches fitting on one page.
    EXPECT_EQ(
        found,
        locale ? static_cast<std::int64_t>(menus.getBriefGossipMenus(GossipMenuFilter{.text = "译文"}, 1).size()) : 0);
    EXPECT_EQ(found > 0, locale);
    // The base text stays searchable while the translation is shown. Several menus may use the
    // same NPC text, hence at least one.
    EXPECT_GE(menus.countGossipMenus(GossipMenuFilter{.text = "问候 50%"}), 1);
  }

  BroadcastTextRepository broadcasts;
  const auto broadcastIds = keys("broadcast_text", "ID");
  // The first row has no male text, so the list must show the female one in its place.
  setText("broadcast_text", "ID", "MaleText", broadcastIds[0], "NULL");
  setText("broadcast_text", "ID", "FemaleText", broadcastIds[0], "'她说'");
  // The second row has an empty male text and no female one, which must come out as an empty
  // string.
  setText("broadcast_text", "ID", "MaleText", broadcastIds[1], "''");
  setText("broadcast_text", "ID", "FemaleText", broadcastIds[1], "NULL");
  const auto page = broadcasts.getBriefBroadcastTexts(BroadcastTextFilter{}, 1);
  ASSERT_GE(page.size(), 2u);
  EXPECT_EQ(page[0].maleText, "她说");
  EXPECT_EQ(page[1].maleText, "");
  EXPECT_EQ(broadcasts.countBroadcastTexts(BroadcastTextFilter{.text = "她说"}), 1);
  // An id that is not a number matches nothing. It neither fails nor drops the filter and lists
  // everything.
  EXPECT_EQ(broadcasts.countBroadcastTexts(BroadcastTextFilter{.id = "abc"}), 0);

  PointOfInterestRepository points;
  const auto poiIds = keys("points_of_interest", "ID");
  admin().exec("DELETE FROM " + table("points_of_interest_locale") + " WHERE ID = " + std::to_string(poiIds[0]));
  admin().exec("INSERT INTO " + table("points_of_interest_locale") + " (ID, locale, Name) VALUES (" +
               std::to_string(poiIds[0]) + ", 'zhCN', '狮王之傲旅店')");
  setLocale(true);
  // The list starts with the lowest ID, which is the row that was given the zhCN name.
  EXPECT_EQ(points.getBriefPointsOfInterest(PointOfInterestFilter{}, 1).front().displayName(), "狮王之傲旅店");
  EXPECT_EQ(points.countPointsOfInterest(PointOfInterestFilter{.name = "狮王"}), 0);  // the zhCN name is not searched
  setLocale(false);
  EXPECT_NE(points.getBriefPointsOfInterest(PointOfInterestFilter{}, 1).front().displayName(), "狮王之傲旅店");
  EXPECT_EQ(points.countPointsOfInterest(PointOfInterestFilter{}), static_cast<std::int64_t>(poiIds.size()));
}

// Both tests need the joined item tables, so they are opened once in SetUp for the whole class.
class LootListDbTest : public test::WorldDbTest {
 protected:
  void SetUp() override {
    open({"creature_loot_template", "reference_loot_template", "spell_loot_template", "item_template",
          "item_template_locale"});
    // This database has a fixed name outside the scratch copy, so it may already exist when a test
    // starts. IF NOT EXISTS lets the setup run before every test.
    admin().exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin().exec(
        "CREATE TABLE IF NOT EXISTS zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, "
        "InventoryIcon0 TEXT)");
  }
};

TEST_F(LootListDbTest, RowsOfOneLootIdWithTheirItemJoinedIn) {
  CreatureLootTemplateRepository loot;
  const auto item = std::stoll(scalar("SELECT MIN(entry) FROM " + table("item_template")));
  // Makes 51 rows, one more than a page holds. The first uses a real item, the others the ids
  // 2000001 to 2000050, which are expected to be missing from item_template.
  for (int n = 0; n < 51; ++n) {
    admin().exec("INSERT INTO " + table("creature_loot_template") + " (Entry, Item) VALUES (990001, " +
                 std::to_string(n == 0 ? item : 2000000 + n) + ")");
  }
  admin().exec("DELETE FROM " + table("item_template_locale") + " WHERE ID = " + std::to_string(item));
  admin().exec("INSERT INTO " + table("item_template_locale") + " (ID, locale, Name) VALUES (" + std::to_string(item) +
               ", 'zhCN', '物品甲')");
  // Read from the server, as the base name depends on the fixture.
  const auto name = scalar("SELECT name FROM " + table("item_template") + " WHERE entry = " + std::to_string(item));

  EXPECT_EQ(loot.countCreatureLootTemplates(990001), 51);
  EXPECT_EQ(loot.countCreatureLootTemplates(990002), 0);
  // A loot id without rows gives an empty page, not an error.
  EXPECT_TRUE(loot.getBriefCreatureLootTemplates(990002, 1).empty());
  for (const bool locale : {false, true}) {
    setLocale(locale);
    const auto first = loot.getBriefCreatureLootTemplates(990001, 1);
    ASSERT_EQ(first.size(), 50u);
    // The real item comes first because the rows are ordered by item id and its id is below
    // 2000001.
    EXPECT_EQ(first[0].item, item);
    EXPECT_EQ(first[0].displayName(), locale ? "物品甲" : name);
    EXPECT_EQ(first[1].displayName(), "");  // an item missing from item_template
    // The quality of a missing item is 0, so the loot row is still listed without its item.
    EXPECT_EQ(first[1].itemQuality, 0);
    const auto second = loot.getBriefCreatureLootTemplates(990001, 2);
    ASSERT_EQ(second.size(), 1u);
    // The one row left for page 2 is the largest item id, 2000000 + 50.
    EXPECT_EQ(second[0].item, 2000050);
  }
  // The entry filter is text, and spaces around the number are ignored.
  EXPECT_EQ(loot.countLootTemplateRows(LootTemplateFilter{.entry = " 990001 "}), 51);
  EXPECT_EQ(loot.getBriefLootTemplateRows(LootTemplateFilter{.entry = "990001"}, 2).size(), 1u);
  // An empty filter covers the whole table, the fixture's rows as well as the 51 added here.
  EXPECT_EQ(loot.countLootTemplateRows(LootTemplateFilter{}), std::stoll(count("creature_loot_template")));

  SpellLootTemplateRepository spell;
  admin().exec("INSERT INTO " + table("spell_loot_template") + " (Entry, Item, Comment) VALUES (990001, " +
               std::to_string(item) + ", '注解')");
  const auto spellRows = spell.getBriefSpellLootTemplates(990001, 1);
  ASSERT_EQ(spellRows.size(), 1u);
  EXPECT_EQ(spellRows[0].comment, "注解");
  // The loop above ended with locales on, and they still are, so the zhCN name is expected.
  EXPECT_EQ(spellRows[0].displayName(), "物品甲");
  EXPECT_EQ(spell.countSpellLootTemplates(990001), 1);
}

TEST_F(LootListDbTest, ReferenceListSearchesTheItemNameLiterally) {
  ReferenceLootTemplateRepository reference;
  const auto items = admin().query("SELECT entry FROM " + table("item_template") + " ORDER BY entry LIMIT 2");
  ASSERT_EQ(items.size(), 2u);
  admin().exec("UPDATE " + table("item_template") + " SET name = '50%_off' WHERE entry = " + *items[0][0]);
  // The second item is the decoy that 50%_ would also match if its characters were wildcards.
  admin().exec("UPDATE " + table("item_template") + " SET name = '505Xoff' WHERE entry = " + *items[1][0]);
  // Both items go under one loot id, so that only the name filter can tell them apart.
  admin().exec("INSERT INTO " + table("reference_loot_template") + " (Entry, Item) VALUES (990001, " + *items[0][0] +
               "), (990001, " + *items[1][0] + ")");
  for (const bool locale : {false, true}) {
    setLocale(locale);
    EXPECT_EQ(reference.countReferenceLootTemplates(LootTemplateFilter{.name = "50%_"}), 1);
    const auto rows = reference.getBriefReferenceLootTemplates(LootTemplateFilter{.name = "50%_"}, 1);
    ASSERT_EQ(rows.size(), 1u);
    // A count of 1 could also come from the wrong item, so the id is checked as well.
    EXPECT_EQ(std::to_string(rows[0].item), *items[0][0]);
    // Filtering by entry alone brings back both rows, which shows that the decoy is listed and was
    // left out above by its name.
    EXPECT_EQ(reference.countReferenceLootTemplates(LootTemplateFilter{.entry = "990001"}), 2);
  }
  EXPECT_EQ(reference.countReferenceLootTemplates(LootTemplateFilter{}), std::stoll(count("reference_loot_template")));
}

}  // namespace
}  // namespace zelk
