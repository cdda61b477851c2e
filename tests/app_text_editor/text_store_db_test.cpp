// The text stores and use cases against the server and the fixture: the gossip menu list's filters,
// paging and copy; gossip menu creation with its blank NPC text in one transaction; the option saves
// (first free number, the 32-option limit, locale rows following a moved key) and deletes; NPC text saves
// taking their locale rows along and deletes taking them away; the page text chain check and the re-key of a taken ID; and fixture rows
// written back unchanged.
#include <gtest/gtest.h>

#include "app_text_editor/text_editor_db.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "repository/text/gossip_menu_option_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "use_case/text/create_gossip_menu_use_case.hpp"
#include "use_case/text/destroy_npc_text_use_case.hpp"
#include "use_case/text/gossip_menu_option_use_cases.hpp"
#include "use_case/text/save_npc_text_use_case.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;
using Strings = std::vector<std::string>;

// The message of the innermost failure (a transaction wraps what its block raised).
template <class F>
std::string failureOf(F f) {
  // An empty result means that f threw nothing, so expecting "" asserts success. An exception not
  // derived from std::exception passes through and fails the test.
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The repositories are shared pointers because the use cases take them too: a test prepares and
// reads rows through the same objects that the use case under test works with. GoogleTest builds a
// new fixture object for each test, so no repository is carried over.
class TextStoreDbTest : public test::TextEditorDbTest {
 protected:
  std::shared_ptr<GossipMenuRepository> menus = std::make_shared<GossipMenuRepository>();
  std::shared_ptr<NpcTextRepository> texts = std::make_shared<NpcTextRepository>();
  std::shared_ptr<GossipMenuOptionRepository> options = std::make_shared<GossipMenuOptionRepository>();
  std::shared_ptr<GossipMenuOptionLocaleRepository> optionLocales = std::make_shared<GossipMenuOptionLocaleRepository>();
  std::shared_ptr<NpcTextLocaleRepository> textLocales = std::make_shared<NpcTextLocaleRepository>();
  std::shared_ptr<PageTextRepository> pages = std::make_shared<PageTextRepository>();
};

// A plain TEST without the database fixture, as nextFreeOptionId is static and works on nothing
// but the list of used numbers.
TEST(GossipOptionNumbers, TheFirstFreeNumberFromZeroTo31) {
  std::vector<std::int64_t> full;
  for (std::int64_t n = 0; n < 32; ++n) full.push_back(n);
  // In {0, 1, 3} the first gap is 2. The list {1, 40, 32} is unsorted and holds numbers above 31,
  // yet 0 is free and is taken. With 0 to 31 all used there is no number left and a
  // ValidationException is expected.
  const struct {
    std::vector<std::int64_t> used;
    std::int64_t next;  // -1: full
  } cases[] = {{{0, 1, 3}, 2}, {{}, 0}, {{1, 40, 32}, 0}, {full, -1}};
  for (const auto& c : cases) {
    if (c.next < 0) {
      EXPECT_THROW(GossipMenuOptionRepository::nextFreeOptionId(c.used), ValidationException);
    } else {
      EXPECT_EQ(GossipMenuOptionRepository::nextFreeOptionId(c.used), c.next);
    }
  }
}

TEST_F(TextStoreDbTest, GossipMenusAreFilteredPagedAndCopied) {
  const std::int64_t all = std::stoll(scalar("SELECT COUNT(*) FROM " + table("gossip_menu")));
  // The expected counts are queries, so they follow whatever the fixture holds. An empty string
  // sets no condition, while the non-numeric "abc" is not ignored but counts as menu 0.
  const struct {
    GossipMenuFilter filter;
    std::string expected;  // count as SQL
  } cases[] = {
      {{.menuId = "21", .text = ""}, "SELECT COUNT(*) FROM " + table("gossip_menu") + " WHERE MenuID = 21"},
      {{.menuId = "abc", .text = ""}, "SELECT COUNT(*) FROM " + table("gossip_menu") + " WHERE MenuID = 0"},
      {{.menuId = "", .text = "100%"}, "SELECT 0"},
      {{.menuId = "", .text = ""}, "SELECT COUNT(*) FROM " + table("gossip_menu")},
  };
  for (const auto& c : cases) EXPECT_EQ(std::to_string(menus->countGossipMenus(c.filter)), scalar(c.expected));
  // Order and page size must be the same with the locale setting off and on.
  for (bool on : {false, true}) {
    setLocale(on);
    const auto second = menus->getBriefGossipMenus({}, 2);
    ASSERT_FALSE(second.empty());
    // Pages count from 1 and hold 50 rows, so page 2 starts at offset (2 - 1) * 50 = 50. The order
    // by MenuID and then TextID makes that row definite, as one menu can have several texts.
    EXPECT_EQ(std::to_string(second.front().menuId),
              scalar("SELECT MenuID FROM " + table("gossip_menu") + " ORDER BY MenuID, TextID LIMIT 1 OFFSET 50"));
    EXPECT_LE(second.size(), 50u);
  }
  EXPECT_EQ(all, menus->countGossipMenus({}));

  // Read before the copy, which itself raises the maximum. The copy takes the highest MenuID plus
  // 1 and keeps its TextID.
  const std::string next = std::to_string(std::stoll(scalar("SELECT MAX(MenuID) FROM " + table("gossip_menu"))) + 1);
  const GossipMenuKey copy = menus->copyGossipMenu({.menuId = 21, .textId = 518}, test::freshWrite());
  EXPECT_EQ(std::to_string(copy.menuId), next);
  EXPECT_EQ(copy.textId, 518);
  // Menu 21 exists, but not with text 1: a gossip menu is found by the whole pair.
  EXPECT_EQ(failureOf([&] { menus->copyGossipMenu({.menuId = 21, .textId = 1}, test::freshWrite()); }), "record not found");
}

TEST_F(TextStoreDbTest, CreatingAMenuStoresItsBlankTextInTheSameTransaction) {
  CreateGossipMenuUseCase create(menus, texts, sink());
  // createNpcText and createGossipMenu only propose numbers and store no row. The use case writes
  // the blank text because the menu's textId equals reservedNpcTextId.
  const std::int64_t text = texts->createNpcText().id;
  const std::int64_t menu = menus->createGossipMenu().menuId;
  create.execute({.menu = {.menuId = menu, .textId = text}, .reservedNpcTextId = text}, test::freshWrite());
  EXPECT_EQ(rows("npc_text", "CONCAT('[', text0_0, ']'), BroadcastTextID0, Probability0, em7_5, VerifiedBuild", "ID = " + std::to_string(text), "ID"),
            Strings{"[],0,0,0,0"});
  EXPECT_EQ(rows("gossip_menu", "TextID", "MenuID = " + std::to_string(menu), "TextID"), Strings{std::to_string(text)});
  EXPECT_EQ(useCaseActivity(), Strings{"gossip_menu create 对话 " + std::to_string(menu) + "/" + std::to_string(text)});
  // Under the menu's key, as every other entry of a record.
  ASSERT_EQ(recorded->size(), 1u);
  EXPECT_EQ(recorded->front().entityKey, std::to_string(menu) + "/" + std::to_string(text));

  // A pair that exists: the blank text inserted before it is rolled back too; nothing is logged.
  const std::int64_t another = texts->createNpcText().id;
  // Puts the pair in place by hand, so that the menu insert is the step that fails, after the
  // blank text has gone in.
  exec("INSERT INTO " + table("gossip_menu") + " VALUES (21, " + std::to_string(another) + ")");
  EXPECT_NE(failureOf([&] { create.execute({.menu = {.menuId = 21, .textId = another}, .reservedNpcTextId = another}, test::freshWrite()); })
                .find("duplicate key in gossip_menu"),
            std::string::npos);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("npc_text") + " WHERE ID = " + std::to_string(another)), "0");
  EXPECT_EQ(useCaseActivity().size(), 1u);
  // An existing text chosen instead of the reserved one: only the menu row.
  create.execute({.menu = {.menuId = menu + 1, .textId = 518}, .reservedNpcTextId = another}, test::freshWrite());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("npc_text") + " WHERE ID = " + std::to_string(another)), "0");
}

TEST_F(TextStoreDbTest, OptionSavesKeepTheLimitAndTakeTheirLocaleRowsAlong) {
  SaveGossipMenuOptionUseCase save(options, optionLocales, sink());
  // A taken number is stored under the first free one of the menu, and logged so.
  GossipMenuOptionEntity fresh = options->createGossipMenuOption(0);
  // Still only a proposal: nothing is stored under this number until the save, so the save must
  // arrive at the same one.
  const std::int64_t firstFree = fresh.optionId;
  // Number 0 is already used in menu 0, so the save has to fall back to firstFree instead of
  // overwriting that option or failing.
  fresh.optionId = 0;
  const GossipMenuOptionKey stored = save.execute({.key = std::nullopt, .record = fresh}, test::freshWrite());
  EXPECT_EQ(stored.optionId, firstFree);
  EXPECT_EQ(useCaseActivity().back(), "gossip_menu_option create 选项 0/" + std::to_string(firstFree));

  // Moving option (0, 1) moves its eight locale rows with it.
  auto row = *options->getGossipMenuOption({.menuId = 0, .optionId = 1});
  const std::string before = scalar("SELECT COUNT(*) FROM " + table("gossip_menu_option_locale") +
                                    " WHERE MenuID = 0 AND OptionID = 1");
  // A move may use a number above 31. The range from 0 to 31 binds the numbers that are handed
  // out, while the limit on a menu is on how many options it has.
  row.optionId = 90;
  // The key names the row as it is stored and the record carries its new number; the difference
  // between them is what makes this save a move.
  save.execute({.key = GossipMenuOptionKey{.menuId = 0, .optionId = 1}, .record = row}, test::freshWrite());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gossip_menu_option_locale") + " WHERE MenuID = 0 AND OptionID = 90"),
            before);
  EXPECT_EQ(useCaseActivity().back(), "gossip_menu_option update 选项 0/90");

  // A menu with 32 options refuses a 33rd, and a move into it, before anything is written.
  for (int n = 0; n < 32; ++n) {
    // Uses the even numbers 0 to 62, so 32 rows exist while number 1 is free. Option 1 can then be
    // refused only for the count, not for a taken number.
    exec("INSERT INTO " + table("gossip_menu_option") + " (MenuID, OptionID) VALUES (77777, " + std::to_string(n * 2) + ")");
  }
  GossipMenuOptionEntity extra;
  extra.menuId = 77777;
  extra.optionId = 1;
  EXPECT_NE(failureOf([&] { save.execute({.key = std::nullopt, .record = extra}, test::freshWrite()); })
                .find("a gossip menu supports at most 32 options"),
            std::string::npos);
  // Caught by hand and not through failureOf, because current_exception() gives the exception only
  // while it is being handled, and zelkErrorMessage needs the exception itself to find the text
  // for the user.
  try {
    save.execute({.key = std::nullopt, .record = extra}, test::freshWrite());
  } catch (...) {
    EXPECT_EQ(zelkErrorMessage(std::current_exception()), "每个对话菜单最多只能有 32 个选项，该菜单已满，请先删除不用的选项");
  }
  // The row is still stored as 0/90. Changing only its menu makes it a newcomer to the full menu
  // 77777, so the limit applies to it as it does to a new option.
  row.menuId = 77777;
  EXPECT_NE(failureOf([&] { save.execute({.key = GossipMenuOptionKey{.menuId = 0, .optionId = 90}, .record = row}, test::freshWrite()); })
                .find("a gossip menu supports at most 32 options"),
            std::string::npos);
  // Still 32 after two refused creations and one refused move.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gossip_menu_option") + " WHERE MenuID = 77777"), "32");
}

TEST_F(TextStoreDbTest, DeletingAnOptionTakesItsLocaleRowsOrNothing) {
  DestroyGossipMenuOptionUseCase destroy(options, optionLocales, sink());
  destroy.execute({.menuId = 0, .optionId = 1}, test::freshWrite());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gossip_menu_option_locale") + " WHERE MenuID = 0 AND OptionID = 1"), "0");
  EXPECT_EQ(useCaseActivity(), Strings{"gossip_menu_option delete 选项 0/1"});
  // Locale rows of an option that is gone: the failed delete rolls their deletion back.
  exec("INSERT INTO " + table("gossip_menu_option_locale") + " VALUES (0, 1, 'zhCN', 'x', 'y')");
  // The option row is missing, so the delete raises an error after the locale rows were removed in
  // the same transaction. The count of 1 below shows that the row came back.
  EXPECT_NE(failureOf([&] { destroy.execute({.menuId = 0, .optionId = 1}, test::freshWrite()); }).find("gossip_menu_option record not found"),
            std::string::npos);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("gossip_menu_option_locale") + " WHERE MenuID = 0 AND OptionID = 1"), "1");
  EXPECT_EQ(useCaseActivity().size(), 1u);
}

TEST_F(TextStoreDbTest, DeletingANpcTextTakesItsLocaleRowsOrNothing) {
  DestroyNpcTextUseCase destroy(std::make_shared<DatabaseTransaction>(), texts, textLocales, sink());
  const auto count = [&](const char* name, std::int64_t id) {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE ID = " + std::to_string(id));
  };
  // Text 2 is the control: its translations must be as many at the end as they are now, so a
  // delete that reached beyond its own ID would show.
  const std::string otherLocales = count("npc_text_locale", 2);
  // Without translations to begin with, the "0" expected for them after the delete would prove
  // nothing.
  ASSERT_NE(count("npc_text_locale", 1), "0");
  // A text that is gone, with translations left behind: the failed delete takes their deletion back.
  exec("INSERT INTO " + table("npc_text_locale") + " (ID, Locale) VALUES (900088, 'zhCN')");
  // The order matters: the second case deletes text 1 again and fails because the first has
  // removed it. For 900088 "0/1" means no text, but its translation kept. ID 0 is refused by the
  // check for a positive ID.
  const struct {
    std::int64_t id;
    std::string failure;  // "" when deleted
    std::string texts;    // the npc_text and npc_text_locale rows of the ID afterwards
  } cases[] = {
      {1, "", "0/0"},
      {1, "npc_text record not found", "0/0"},
      {900088, "npc_text record not found", "0/1"},
      {0, "npc text id must be positive", "0/0"},
  };
  for (const auto& c : cases) {
    const std::string failure = failureOf([&] { destroy.execute(c.id, test::freshWrite()); });
    if (c.failure.empty()) {
      EXPECT_EQ(failure, "") << c.id;
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << c.id << ": " << failure;
    }
    EXPECT_EQ(count("npc_text", c.id) + "/" + count("npc_text_locale", c.id), c.texts) << c.id;
  }
  EXPECT_EQ(count("npc_text_locale", 2), otherLocales);
  // Four calls, one entry: the three failed deletes leave nothing in the log.
  EXPECT_EQ(useCaseActivity(), Strings{"npc_text delete NPC 文本 1"});
}

TEST_F(TextStoreDbTest, ANpcTextSavedUnderAnotherIdTakesItsLocaleRows) {
  SaveNpcTextUseCase save(texts, textLocales, sink());
  auto text = *texts->getNpcText(1);
  text.id = 999001;
  // The result is the ID the text now has, which a caller needs to go on with, since ID 1 is gone
  // afterwards.
  EXPECT_EQ(save.execute({.storedId = 1, .candidate = text}, test::freshWrite()), 999001);
  EXPECT_EQ(rows("npc_text_locale", "Locale", "ID = 999001", "Locale"), (Strings{"deDE", "frFR", "zhCN"}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("npc_text") + " WHERE ID = 1"), "0");
  // Onto a text that has locale rows: nothing moves.
  text.id = 2;
  // Text 2 exists, so the new ID is a duplicate key and the save fails as a whole. The checks
  // below still find the text under 999001.
  EXPECT_NE(failureOf([&] { save.execute({.storedId = 999001, .candidate = text}, test::freshWrite()); }).find("duplicate key in npc_text"),
            std::string::npos);
  // Named as the NPC text picker shows it: text0_0, or text0_1 where that is empty (as here).
  EXPECT_EQ(rows("npc_text", "text0_0", "ID = 999001", "ID"), Strings{""});
  EXPECT_EQ(rows("npc_text", "text0_1", "ID = 999001", "ID"), Strings{"Greetings, $n."});
  EXPECT_EQ(useCaseActivity(), Strings{"npc_text update Greetings, $n."});
}

TEST_F(TextStoreDbTest, ThePageChainMustEndWithoutACycleOrAMissingPage) {
  // Builds three chains: 900031 to 900032, which ends with 0; 900041 and 900042, which point at
  // each other; and 900051, which points at the absent page 900060.
  exec("INSERT INTO " + table("page_text") + " VALUES (900031, 'a', 900032, 0), (900032, 'b', 0, 0), "
       "(900041, 'c', 900042, 0), (900042, 'd', 900041, 0), (900051, 'e', 900060, 0)");
  const struct {
    std::int64_t id;
    std::int64_t next;
    std::string failure;
  } cases[] = {
      {900030, 0, ""},
      {900030, 900030, "NextPageID forms a circular reference"},
      {900030, 900031, ""},
      {900032, 900031, "NextPageID forms a circular reference"},
      {900030, 900041, "NextPageID forms a circular reference"},
      {900030, 900051, "page text 900060 referenced by NextPageID does not exist"},
  };
  // The check follows the chain from next and counts id as visited. For 900032 -> 900031 the page
  // 900031 leads back to 900032, a cycle. For 900030 -> 900041 the cycle lies wholly behind the
  // start and is refused too, which a comparison with the starting page alone would miss.
  for (const auto& c : cases) {
    EXPECT_EQ(failureOf([&] { pages->validateNextPage(c.id, c.next); }), c.failure) << c.id << " -> " << c.next;
  }
  // Page 900051 leads to a missing page, so copying it fails, and the count shows that no second
  // row with its text was stored.
  EXPECT_NE(failureOf([&] { pages->copyPageText(900051, test::freshWrite()); }), "");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("page_text") + " WHERE Text = 'e'"), "1");
}

TEST_F(TextStoreDbTest, APageTextUnderATakenIdIsStoredUnderTheNextOne) {
  // Only proposes the next number; the row is stored by the call below, which finds 15 taken and
  // must use this number.
  const std::int64_t next = pages->createPageText().id;
  EXPECT_EQ(pages->storePageText({.id = 15, .text = "new", .nextPageId = 0, .verifiedBuild = 0}, test::freshWrite()), next);
  EXPECT_EQ(rows("page_text", "Text", "ID = " + std::to_string(next), "ID"), Strings{"new"});
  // The number next is now in use, so the copy gets the one after it.
  EXPECT_EQ(pages->copyPageText(15, test::freshWrite()), next + 1);
}

TEST_F(TextStoreDbTest, FixtureRowsWrittenBackUnchangedLeaveTheTablesAlike) {
  // Compares the checksum of the whole table before and after the write. A column dropped, cut
  // short or changed between NULL and empty on its way through the entity would alter it.
  const auto same = [&](const std::string& name, auto write) {
    const std::string before = checksum(name);
    write();
    EXPECT_EQ(checksum(name), before) << name;
  };
  same("gossip_menu", [&] { menus->updateGossipMenu({21, 518}, *menus->getGossipMenu({21, 518}), test::freshWrite()); });
  same("gossip_menu_option", [&] {
    for (int n : {0, 1, 2}) options->updateGossipMenuOption({0, n}, *options->getGossipMenuOption({0, n}), test::freshWrite());
  });
  same("gossip_menu_option_locale", [&] {
    for (const auto& row : optionLocales->getGossipMenuOptionLocalesForOption({0, 0})) {
      optionLocales->updateGossipMenuOptionLocale(row.key(), row, test::freshWrite());
    }
  });
  same("npc_text", [&] {
    for (int id : {1, 2, 3}) texts->updateNpcText(id, *texts->getNpcText(id), test::freshWrite());
  });
  same("npc_text_locale", [&] {
    // The brief rows serve only for their keys. The full row is read again by key, as the update
    // must be given each column that it writes.
    for (const auto& brief : textLocales->getBriefNpcTextLocales(1)) {
      textLocales->updateNpcTextLocale(brief.key(), *textLocales->getNpcTextLocale(brief.key()), test::freshWrite());
    }
  });
  same("page_text", [&] { pages->updatePageText(15, *pages->getPageText(15), test::freshWrite()); });
  // Created here because the fixture has no repository for page text translations.
  PageTextLocaleRepository pageLocales;
  same("page_text_locale", [&] {
    for (const auto& brief : pageLocales.getBriefPageTextLocales(15, 1)) {
      pageLocales.updatePageTextLocale(brief.key(), *pageLocales.getPageTextLocale(brief.key()), test::freshWrite());
    }
  });
}

}  // namespace
