// The SQL of the list and picker reads of the quest, game object, text and loot repositories, over a
// recording driver, with the locale switch on and off: the zhCN join only while locales are on (on the
// count only for a name that searches it), LIKE texts escaped, ids parsed, pages of 50.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib/recording_driver.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"

namespace zelk {
namespace {

using quib::Value;
using quib::test::RecordingDriver;

// Integer binding. Filters carry ids as text, so an expected i(12) for the filter " 12 " also
// shows that the text was parsed to a number before it was bound.
Value i(std::int64_t v) { return Value{v}; }
// Spells out std::string so that the value is text, not whatever a bare const char* would convert
// to. Expected LIKE patterns are written as C++ literals: "%50\\%\\_%" is %50\%\_% at run time.
Value s(const char* v) { return Value{std::string(v)}; }
// First binding in every expected statement that joins a locale table: the placeholder of the
// join's on clause stands before those of the where clause, and bindings follow the order of the
// question marks.
const Value zh = s("zhCN");

// One repository call and the single statement it must send. The cases fill it as an aggregate, by
// position, so a new or moved member means changing every case list below.
struct SqlCase {
  const char* name;
  // Position of the locale switch during the call. Some cases set it to true for reads whose SQL
  // has no locale join at all, which shows that the switch leaves those reads alone.
  bool locale;
  // The lambdas capture the test's repositories by reference, so they may run only while those
  // locals live; run() calls them before the test body ends. What the read returns is dropped, as
  // only the recorded statement counts.
  std::function<void()> call;
  // Compared as a whole string, so a changed alias, join order or space fails the case even where
  // the database would treat both statements alike.
  std::string sql;
  // Values in the order of the question marks. For a joined, filtered page that is the locale, the
  // id, one pattern for each searched column, then limit and offset.
  std::vector<Value> bindings;
};

// The repositories are built without arguments, so the connection and the locale switch have to be
// in the process-wide Database and ServiceLocator before a test calls them. The fixture puts them
// there for each test and resets them afterwards.
class WorldListSqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new driver for each test, so no statement recorded by an earlier test can be in the log.
    driver_ = std::make_shared<RecordingDriver>();
    Database::instance().connect(driver_, nullptr);
    // Registers the very object that run() switches later. With a different instance in the
    // locator, setEnabled in run() would not reach the code that looks the settings up there.
    ServiceLocator::instance().registerSingleton(settings_);
  }
  // GoogleTest calls this after a fatal assertion in the test body too, so the shared state is
  // reset on failure as well.
  void TearDown() override {
    Database::instance().disconnect();
    // The last case may have left locales off, and nothing here takes the object out of the
    // locator. Switching it on again keeps that last value from reaching later users of the same
    // object.
    settings_->setEnabled(true);
  }

  // Plays the cases one after another on the same driver: set the switch, empty the log, call,
  // compare. The switch has to be set before the call, since the SQL is built during it.
  void run(const std::vector<SqlCase>& cases) {
    for (const auto& c : cases) {
      // Adds the case name to each failure message below; without it a mismatch would not say
      // which entry of the list it belongs to.
      SCOPED_TRACE(c.name);
      settings_->setEnabled(c.locale);
      // Drops the previous case's statement, so that log[0] is the one this case sent.
      driver_->log.clear();
      c.call();
      // Exactly one statement: a page read must not send a count of its own, nor a count read the
      // rows. The fatal form protects the access to log[0], and since it returns from run(), the
      // remaining cases of the list are skipped after such a failure.
      ASSERT_EQ(driver_->log.size(), 1u);
      // Not fatal, so wrong SQL and wrong bindings of one case are reported together.
      EXPECT_EQ(driver_->log[0].sql, c.sql);
      EXPECT_EQ(driver_->log[0].bindings, c.bindings);
    }
  }

  std::shared_ptr<RecordingDriver> driver_;
  // Made with the fixture object, which GoogleTest builds anew for each test, so it exists before
  // SetUp registers it.
  std::shared_ptr<LocaleQuerySettings> settings_ = std::make_shared<LocaleQuerySettings>();
};

// Pages start at 1 and hold 50 rows, so the offset is (page - 1) * 50: page 1 binds 0, page 2
// binds 50 and page 3 binds 100. A count that needs no locale table runs on the bare table without
// aliases, while the pages keep their alias even with locales off.
TEST_F(WorldListSqlTest, QuestGameObjectAndPageTextLists) {
  QuestTemplateRepository quests;
  GameObjectTemplateRepository objects;
  PageTextRepository pages;
  // Columns common to both forms of the quest page. With locales on the two locale columns follow
  // them, with locales off the from clause does.
  const std::string questColumns =
      "select qt.ID, qt.LogTitle, qt.QuestDescription, qt.QuestType, qt.QuestLevel, "
      "qt.MinLevel";
  // Id texts: " 12 " binds 12, "0x10" binds 16 and "abc" binds 0, so an unreadable id still
  // filters instead of widening the list. Titles: "50%_" becomes %50\%\_%, and a single backslash
  // is doubled. With locales on the pattern is bound twice, for the base and the locale column,
  // and the parentheses around the or keep it from swallowing the id condition.
  run({
      {"quest page, locales on, both filters",
       true,
       [&] { quests.getBriefQuestTemplates(QuestTemplateFilter{.id = " 12 ", .title = "50%_"}, 1); },
       questColumns +
           ", qtl.Title as localeTitle, qtl.Details as localeDetails from quest_template as qt left join "
           "quest_template_locale as qtl on qt.ID = qtl.ID and qtl.locale = ? where qt.ID = ? and (qt.LogTitle like ? "
           "or qtl.Title like ?) order by qt.ID asc limit ? offset ?",
       {zh, i(12), s("%50\\%\\_%"), s("%50\\%\\_%"), i(50), i(0)}},
      {"quest page, locales off, no filter",
       false,
       [&] { quests.getBriefQuestTemplates(QuestTemplateFilter{}, 3); },
       questColumns + " from quest_template as qt order by qt.ID asc limit ? offset ?",
       {i(50), i(100)}},
      {"quest count, locales off",
       false,
       [&] { quests.countQuestTemplates(QuestTemplateFilter{.id = "abc", .title = "a\\b"}); },
       "select COUNT(*) as aggregate from quest_template where ID = ? and LogTitle like ?",
       {i(0), s("%a\\\\b%")}},
      {"quest count, locales on, title",
       true,
       [&] { quests.countQuestTemplates(QuestTemplateFilter{.title = "狼"}); },
       "select COUNT(*) as aggregate from quest_template as qt left join quest_template_locale as qtl on qt.ID = "
       "qtl.ID and qtl.locale = ? where (qt.LogTitle like ? or qtl.Title like ?)",
       {zh, s("%狼%"), s("%狼%")}},
      {"quest count, locales on, id alone runs without the join",
       true,
       [&] { quests.countQuestTemplates(QuestTemplateFilter{.id = "0x10"}); },
       "select COUNT(*) as aggregate from quest_template where ID = ?",
       {i(16)}},
      {"game object page, locales on",
       true,
       [&] { objects.getBriefGameObjectTemplates(GameObjectTemplateFilter{.name = "门"}, 2); },
       "select gt.entry, gt.name, gt.type, gt.size, gtl.name as localeName from gameobject_template as gt left join "
       "gameobject_template_locale as gtl on gt.entry = gtl.entry and gtl.locale = ? where (gt.name like ? or "
       "gtl.name like ?) order by gt.entry asc limit ? offset ?",
       {zh, s("%门%"), s("%门%"), i(50), i(50)}},
      {"game object count, locales off",
       false,
       [&] { objects.countGameObjectTemplates(GameObjectTemplateFilter{.entry = "5", .name = "x"}); },
       "select COUNT(*) as aggregate from gameobject_template where entry = ? and name like ?",
       {i(5), s("%x%")}},
      {"page text page, locales on",
       true,
       [&] { pages.getBriefPageTexts(PageTextFilter{.id = "7"}, 1); },
       "select pt.ID, pt.Text, pt.NextPageID, ptl.Text as localeText from page_text as pt left join page_text_locale "
       "as ptl on pt.ID = ptl.ID and ptl.locale = ? where pt.ID = ? order by pt.ID asc limit ? offset ?",
       {zh, i(7), i(50), i(0)}},
      {"page text count, locales on, text",
       true,
       [&] { pages.countPageTexts(PageTextFilter{.text = "书"}); },
       "select COUNT(*) as aggregate from page_text as pt left join page_text_locale as ptl on pt.ID = ptl.ID and "
       "ptl.locale = ? where (pt.Text like ? or ptl.Text like ?)",
       {zh, s("%书%"), s("%书%")}},
  });
}

// These reads differ in how far the switch reaches. NPC and broadcast texts never join a locale
// table, gossip menus search it, and points of interest join it on the page only to show the name,
// since their where clause stays on the base name.
TEST_F(WorldListSqlTest, TextLists) {
  NpcTextRepository texts;
  GossipMenuRepository menus;
  BroadcastTextRepository broadcasts;
  PointOfInterestRepository points;
  // A gossip text search binds its pattern four times with locales on (two base, two locale
  // columns) and twice with them off. Its count still joins npc_text with locales off, because the
  // searched text is not in gossip_menu; a menu id alone needs no join. The points of interest
  // count keeps its alias without any join.
  run({
      {"npc text page searches entry 0",
       true,
       [&] { texts.getBriefNpcTexts(NpcTextFilter{.text = "_"}, 3); },
       "select ID, text0_0 as text0, text0_1 as text1 from npc_text where (text0_0 like ? or text0_1 like ?) order by "
       "ID asc limit ? offset ?",
       {s("%\\_%"), s("%\\_%"), i(50), i(100)}},
      {"npc text count",
       true,
       [&] { texts.countNpcTexts(NpcTextFilter{.id = "x"}); },
       "select COUNT(*) as aggregate from npc_text where ID = ?",
       {i(0)}},
      {"gossip page, locales on, text",
       true,
       [&] { menus.getBriefGossipMenus(GossipMenuFilter{.menuId = "4", .text = "你好"}, 1); },
       "select gm.MenuID, gm.TextID, nt.text0_0 as text00, nt.text0_1 as text01, ntl.Text0_0 as textLocale00, "
       "ntl.Text0_1 as textLocale01 from gossip_menu as gm left join npc_text_locale as ntl on gm.TextID = ntl.ID "
       "and ntl.Locale = ? left join npc_text as nt on gm.TextID = nt.ID where gm.MenuID = ? and (nt.text0_0 like ? "
       "or nt.text0_1 like ? or ntl.Text0_0 like ? or ntl.Text0_1 like ?) order by gm.MenuID asc, gm.TextID asc "
       "limit ? offset ?",
       {zh, i(4), s("%你好%"), s("%你好%"), s("%你好%"), s("%你好%"), i(50), i(0)}},
      {"gossip count, locales off, text",
       false,
       [&] { menus.countGossipMenus(GossipMenuFilter{.text = "a"}); },
       "select COUNT(*) as aggregate from gossip_menu as gm left join npc_text as nt on gm.TextID = nt.ID where "
       "(nt.text0_0 like ? or nt.text0_1 like ?)",
       {s("%a%"), s("%a%")}},
      {"gossip count, locales on, text",
       true,
       [&] { menus.countGossipMenus(GossipMenuFilter{.text = "a"}); },
       "select COUNT(*) as aggregate from gossip_menu as gm left join npc_text_locale as ntl on gm.TextID = ntl.ID "
       "and ntl.Locale = ? left join npc_text as nt on gm.TextID = nt.ID where (nt.text0_0 like ? or nt.text0_1 like "
       "? or ntl.Text0_0 like ? or ntl.Text0_1 like ?)",
       {zh, s("%a%"), s("%a%"), s("%a%"), s("%a%")}},
      {"gossip count, locales on, menu id alone",
       true,
       [&] { menus.countGossipMenus(GossipMenuFilter{.menuId = "9"}); },
       "select COUNT(*) as aggregate from gossip_menu where MenuID = ?",
       {i(9)}},
      {"gossip page, locales off",
       false,
       [&] { menus.getBriefGossipMenus(GossipMenuFilter{}, 2); },
       "select gm.MenuID, gm.TextID, nt.text0_0 as text00, nt.text0_1 as text01 from gossip_menu as gm left join "
       "npc_text as nt on gm.TextID = nt.ID order by gm.MenuID asc, gm.TextID asc limit ? offset ?",
       {i(50), i(50)}},
      {"broadcast text page shows the female text for an empty male one",
       true,
       [&] { broadcasts.getBriefBroadcastTexts(BroadcastTextFilter{.text = "%"}, 2); },
       "select ID, LanguageID, coalesce(nullif(MaleText, ''), FemaleText) as MaleText from broadcast_text where "
       "(MaleText like ? or FemaleText like ?) order by ID asc limit ? offset ?",
       {s("%\\%%"), s("%\\%%"), i(50), i(50)}},
      {"broadcast text count",
       true,
       [&] { broadcasts.countBroadcastTexts(BroadcastTextFilter{.id = "3"}); },
       "select COUNT(*) as aggregate from broadcast_text where ID = ?",
       {i(3)}},
      {"points of interest page, locales on",
       true,
       [&] { points.getBriefPointsOfInterest(PointOfInterestFilter{.name = "旅店"}, 1); },
       "select poi.ID, poi.Name, poil.Name as localeName from points_of_interest as poi left join "
       "points_of_interest_locale as poil on poi.ID = poil.ID and poil.locale = ? where poi.Name like ? order by "
       "poi.ID asc limit ? offset ?",
       {zh, s("%旅店%"), i(50), i(0)}},
      {"points of interest count never joins",
       true,
       [&] { points.countPointsOfInterest(PointOfInterestFilter{.name = "旅店"}); },
       "select COUNT(*) as aggregate from points_of_interest as poi where poi.Name like ?",
       {s("%旅店%")}},
  });
}

// The tab reads take a numeric entry and order by item alone, as the entry is fixed. The picker
// and reference reads take a text filter, may span entries, and so order by entry first and item
// second.
TEST_F(WorldListSqlTest, LootLists) {
  CreatureLootTemplateRepository creature;
  // Has its own alias, extra columns and the name localeName, so its SQL is written out in full
  // below and not put together from the shared pieces.
  SpellLootTemplateRepository spell;
  ReferenceLootTemplateRepository reference;
  const std::string lootColumns =
      "select lt.Entry, lt.Item, lt.Reference, lt.Chance, lt.QuestRequired, lt.GroupId, lt.MinCount, lt.MaxCount, "
      "it.name as itemName";
  // Kept apart from the first columns because the locale column goes between the two when locales
  // are on.
  const std::string itemColumns = ", it.Quality as itemQuality, didi.InventoryIcon0 as itemIcon";
  const std::string localeColumn = ", itl.Name as itemLocaleName";
  // The zhCN row of the joined item sits between the item join and the display join.
  const std::string itemJoin = " left join item_template as it on lt.Item = it.entry";
  // Hangs on it.entry, so it can only follow the item join. Its placeholder is the first in the
  // statement, which puts zh ahead of the entry in the bindings.
  const std::string localeJoin = " left join item_template_locale as itl on it.entry = itl.ID and itl.locale = ?";
  // Needs it.displayid, so it too must follow the item join. The table is named with its schema,
  // unlike the world tables.
  const std::string displayJoin = " left join zelk.dbc_item_display_info as didi on it.displayid = didi.ID";
  // The pair for pages with locales off. Pages with locales on list the three joins singly, to get
  // the locale join in the middle.
  const std::string itemJoins = itemJoin + displayJoin;
  // An empty entry adds no where clause and binds nothing, unlike an unreadable one in the quest
  // list, which binds 0. The creature picker drops the name in rows and count alike, so the two
  // agree. The reference list does search it, and its count then joins just the tables that the
  // condition names.
  run({
      {"loot tab page, locales on",
       true,
       [&] { creature.getBriefCreatureLootTemplates(12, 2); },
       lootColumns + localeColumn + itemColumns + " from creature_loot_template as lt" + itemJoin + localeJoin +
           displayJoin + " where lt.Entry = ? order by lt.Item asc limit ? offset ?",
       {zh, i(12), i(50), i(50)}},
      {"loot tab page, locales off",
       false,
       [&] { creature.getBriefCreatureLootTemplates(12, 1); },
       lootColumns + itemColumns + " from creature_loot_template as lt" + itemJoins +
           " where lt.Entry = ? order by lt.Item asc limit ? offset ?",
       {i(12), i(50), i(0)}},
      {"loot tab count",
       true,
       [&] { creature.countCreatureLootTemplates(12); },
       "select COUNT(*) as aggregate from creature_loot_template where Entry = ?",
       {i(12)}},
      {"loot picker rows",
       false,
       [&] { creature.getBriefLootTemplateRows(LootTemplateFilter{.entry = " 7 ", .name = "x"}, 1); },
       lootColumns + itemColumns + " from creature_loot_template as lt" + itemJoins +
           " where lt.Entry = ? order by lt.Entry asc, lt.Item asc limit ? offset ?",
       {i(7), i(50), i(0)}},
      {"loot picker count ignores the name",
       true,
       [&] { creature.countLootTemplateRows(LootTemplateFilter{.entry = "", .name = "x"}); },
       "select COUNT(*) as aggregate from creature_loot_template",
       {}},
      {"spell loot page",
       true,
       [&] { spell.getBriefSpellLootTemplates(133, 1); },
       "select slt.Entry, slt.Item, slt.Reference, slt.Chance, slt.QuestRequired, slt.LootMode, slt.GroupId, "
       "slt.MinCount, slt.MaxCount, slt.Comment, it.name as itemName, itl.Name as localeName, it.Quality as "
       "quality, didi.InventoryIcon0 as icon from spell_loot_template as slt left join item_template as it on "
       "slt.Item = it.entry left join item_template_locale as itl on it.entry = itl.ID and itl.locale = ? left join "
       "zelk.dbc_item_display_info as didi on it.displayid = didi.ID where slt.Entry = ? order by slt.Item asc "
       "limit ? offset ?",
       {zh, i(133), i(50), i(0)}},
      {"reference list, locales on, name",
       true,
       [&] { reference.getBriefReferenceLootTemplates(LootTemplateFilter{.entry = "", .name = "50%_off"}, 1); },
       lootColumns + localeColumn + itemColumns + " from reference_loot_template as lt" + itemJoin + localeJoin +
           displayJoin + " where (it.name like ? or itl.Name like ?) order by lt.Entry asc, lt.Item asc limit ? offset ?",
       {zh, s("%50\\%\\_off%"), s("%50\\%\\_off%"), i(50), i(0)}},
      {"reference count, locales off, name",
       false,
       [&] { reference.countReferenceLootTemplates(LootTemplateFilter{.entry = "3", .name = "a"}); },
       "select COUNT(*) as aggregate from reference_loot_template as lt" + itemJoin +
           " where lt.Entry = ? and it.name like ?",
       {i(3), s("%a%")}},
      {"reference count, locales on, name: the item and its zhCN row, not the display info",
       true,
       [&] { reference.countReferenceLootTemplates(LootTemplateFilter{.name = "a"}); },
       "select COUNT(*) as aggregate from reference_loot_template as lt" + itemJoin + localeJoin +
           " where (it.name like ? or itl.Name like ?)",
       {zh, s("%a%"), s("%a%")}},
      {"reference count without a name counts the table alone",
       true,
       [&] { reference.countReferenceLootTemplates(LootTemplateFilter{.entry = "3"}); },
       "select COUNT(*) as aggregate from reference_loot_template where Entry = ?",
       {i(3)}},
  });
}

}  // namespace
}  // namespace zelk
