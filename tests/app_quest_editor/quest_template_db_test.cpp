// The quest list and detail view models against the server and the fixture:
// the ID and title filters with the locale switch, paging, copy and delete
// with the page correction; a new quest, load, save, a taken ID stored under
// the next free one, renumbering, refused saves, and every fixture quest saved
// unchanged leaving the table as it was.
#include <gtest/gtest.h>

#include <string>

#include "app_quest_editor/quest_db.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Both factories pass the same repository and bus to each view model they build, so a test can
// open several view models in turn over one set of data. gtest creates a new fixture object per
// test, and with it a new repository.
class QuestTemplateDbTest : public test::QuestDbTest {
 protected:
  std::unique_ptr<QuestTemplateListViewModel> list() {
    return std::make_unique<QuestTemplateListViewModel>(repository, bus);
  }
  std::unique_ptr<QuestTemplateDetailViewModel> detail() {
    return std::make_unique<QuestTemplateDetailViewModel>(repository, bus);
  }
  // The count comes back as text, which is why the tests wrap sizes in std::to_string and compare
  // with "1" or "51" rather than with numbers.
  std::string quests(const std::string& where) { return count("quest_template", where); }

  std::shared_ptr<QuestTemplateRepository> repository = std::make_shared<QuestTemplateRepository>();
};

TEST_F(QuestTemplateDbTest, TheListFiltersByIdAndTitleWithTheLocaleSwitch) {
  auto vm = list();
  // Each case pairs filter input with an independent SQL condition, so the expected count comes
  // from the table itself and not from a fixed number. " 1 " must match ID 1 once trimmed, "1x"
  // counts like ID 0, and a typed "%" has to find only titles that contain a percent sign, not
  // every title.
  const struct {
    bool locale;
    const char* id;
    const char* title;
    const char* where;  // the rows expected, counted beside the code
    const char* shownTitle;
  } cases[] = {
      {true, " 1 ", "", "ID = 1", "坎瑞萨德的任务"},
      {false, "1", "", "ID = 1", "Kanrethad's Quest"},
      {true, "1x", "", "ID = 0", nullptr},
      {true, "", "坎瑞萨德", "ID = 1", "坎瑞萨德的任务"},
      {false, "", "坎瑞萨德", "0 = 1", nullptr},
      {false, "", "Claw", "LogTitle LIKE '%Claw%'", nullptr},
      {false, "", "%", "LogTitle LIKE '%\\%%'", nullptr},
  };
  // One view model runs through all the cases, so both filters are set each time, even to empty
  // text; otherwise the previous case's filter would still apply.
  for (const auto& c : cases) {
    // The locale has to be switched before the search, because it decides which titles are
    // searched: "坎瑞萨德" finds quest 1 with it on and nothing with it off.
    setLocale(c.locale);
    vm->idController().init(QString::fromUtf8(c.id));
    vm->titleController().init(QString::fromUtf8(c.title));
    ASSERT_EQ(settle(vm->search()), "");
    const std::string label = std::string(c.id) + "|" + c.title;
    EXPECT_EQ(vm->error.value(), std::nullopt) << label;
    EXPECT_EQ(std::to_string(vm->total.value()), quests(c.where)) << label;
    // The list size equals the total only while the matches fit on one page of 50 rows.
    EXPECT_EQ(std::to_string(vm->items.value().size()), quests(c.where)) << label;
    // The counts above are checked with EXPECT, which lets the test run on, so an empty list can
    // get here and front() must not be called on it.
    if (c.shownTitle && !vm->items.value().empty()) {
      EXPECT_EQ(vm->items.value().front().displayTitle(), c.shownTitle) << label;
    }
  }
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(vm->titleController().collect(), QString());
  EXPECT_EQ(std::to_string(vm->total.value()), quests("1 = 1"));
}

TEST_F(QuestTemplateDbTest, TheListPagesInIdOrderAndCorrectsThePageAfterADelete) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(vm->items.value().front().id, 1);
  ASSERT_EQ(settle(vm->paginate(2)), "");
  // This sum holds for a table of 51 to 100 rows, where page 2 is the last page and holds all that
  // page 1 left over.
  EXPECT_EQ(std::to_string(vm->items.value().size() + 50), quests("1 = 1"));

  // Down to 51 rows: deleting the one row of page 2 moves back to page 1.
  exec("DELETE FROM " + table("quest_template") + " WHERE ID > 57");
  ASSERT_EQ(quests("1 = 1"), "51");
  // The rows were deleted behind the view model's back, so page 2 is read again; 51 rows leave
  // exactly one on it.
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  // Taken as a copy, because the delete reloads the items while the ID and title are still needed
  // for the checks below.
  const auto last = vm->items.value().front();
  ASSERT_EQ(settle(vm->destroy(last.id)), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(activity().back(), "quest_template delete " + last.logTitle);
  // Deleting the same ID again has to report a failure instead of passing silently, and busy must
  // drop after a failure as well.
  EXPECT_EQ(settle(vm->destroy(last.id)), "quest_template record not found");
  EXPECT_FALSE(vm->busy.value());
}

TEST_F(QuestTemplateDbTest, ACopyTakesTheNextIdAndIsLoggedUnderTheSource) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  // Read before the copy is made; afterwards MAX(ID) would already include the new row and the
  // result would be one too high.
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  const std::string satellites = count("quest_template_addon", "1 = 1");
  ASSERT_EQ(settle(vm->copy(2)), "");
  // The doubled quote is SQL's escape for the title Sharptalon's Claw. The new row carries the
  // source's stored English title, although the log entry shows the translated one.
  EXPECT_EQ(quests("ID = " + next + " AND LogTitle = 'Sharptalon''s Claw'"), "1");
  // Only quest_template is copied.
  EXPECT_EQ(count("quest_template_addon", "1 = 1"), satellites);
  EXPECT_EQ(vm->page.value(), 1);
  // Under the title the list shows for the source.
  EXPECT_EQ(activity(), std::vector<std::string>{"quest_template copy 沙普塔隆的爪子"});
  EXPECT_EQ(settle(vm->copy(999999)), "record not found");
}

TEST_F(QuestTemplateDbTest, ANewQuestTakesTheNextIdAndTheDefaults) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  // The form already proposes an ID, but the stored key stays empty until the first save. That
  // difference decides whether persist creates a row or updates one.
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(vm->idController().editingController().text().toStdString(), next);
  EXPECT_EQ(vm->questTypeController().collect(), 2);
  EXPECT_EQ(vm->form().intController("questLevel").collect(), 1);
  EXPECT_EQ(vm->form().intController("minLevel").collect(), 0);
  EXPECT_EQ(vm->logTitleController().collect(), QString());

  vm->logTitleController().init(QStringLiteral("新任务"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  EXPECT_EQ(rows("quest_template", "ID, QuestType, QuestLevel, LogTitle", "ID = " + next),
            std::vector<std::string>{next + "|2|1|新任务"});
  vm->form().intController("minLevel").init(7);
  // The first save set the stored key, so this second save on the same view model must update that
  // row and not create another; the log shows one create followed by one update.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(quests("ID = " + next + " AND MinLevel = 7"), "1");
  // Logged under the title the list shows.
  EXPECT_EQ(activity(), (std::vector<std::string>{"quest_template create 新任务", "quest_template update 新任务"}));
}

TEST_F(QuestTemplateDbTest, ATakenIdOfANewQuestIsStoredUnderTheNextFreeOne) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  // ID 1 exists in the table. A new quest gives way and moves to the next free ID, while a loaded
  // quest that is renumbered to a taken ID is refused, as the refused saves below show.
  vm->idController().init(1);
  ASSERT_EQ(settle(vm->persist()), "");
  // The stored ID reaches the form, the key and the log.
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  EXPECT_EQ(vm->idController().editingController().text().toStdString(), next);
  EXPECT_EQ(activity(), std::vector<std::string>{"quest_template create " + next});  // no title: the ID
  EXPECT_EQ(quests("ID = 1 AND LogTitle = 'Kanrethad''s Quest'"), "1");
}

TEST_F(QuestTemplateDbTest, RenumberingMovesOnlyTheQuestRow) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  // The form now holds 900 while the stored key is still 1, so the save has to find the row by the
  // old key, write the new ID and then move the key to 900.
  vm->idController().init(900);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(900));
  EXPECT_EQ(quests("ID = 900"), "1");
  EXPECT_EQ(quests("ID = 1"), "0");
  EXPECT_EQ(count("quest_template_locale", "ID = 1"), "7");
  // The translations stayed under 1: the list shows 900's own title.
  EXPECT_EQ(activity().back(), "quest_template update Kanrethad's Quest");
}

TEST_F(QuestTemplateDbTest, RefusedLoadsAndSavesWriteNothing) {
  auto missing = detail();
  EXPECT_EQ(settle(missing->initSignals(999999)), "record not found");
  EXPECT_EQ(missing->storedKey.value(), std::nullopt);

  const std::string before = checksum("quest_template");
  // load is the quest to open, or nullopt for a new one. A taken ID fails only for the loaded
  // quest 2; the new quests fail because 0 and -4 are not accepted as assigned keys.
  const struct {
    std::optional<std::int64_t> load;
    const char* field;
    const char* text;
    const char* failure;  // nullptr: the field's own format error
  } cases[] = {
      {2, "minLevel", "abc", nullptr},
      {2, "poiX", "-", nullptr},
      {2, "id", "1", "duplicate key in quest_template"},
      {std::nullopt, "id", "0", "primary key must be assigned before store"},
      {std::nullopt, "id", "-4", "primary key must be assigned before store"},
  };
  for (const auto& c : cases) {
    auto vm = detail();
    ASSERT_EQ(settle(vm->initSignals(c.load)), "");
    // The text is entered as a user would type it, so malformed input such as "abc" or a lone "-"
    // stays in the field until persist has to refuse it.
    test::typeInto(vm->form(), c.field, c.text);
    const std::string failure = settle(vm->persist());
    EXPECT_NE(failure, "") << c.field << " " << c.text;
    if (c.failure) {
      EXPECT_EQ(failure, c.failure) << c.text;
    }
    EXPECT_FALSE(vm->busy.value());
    // A refused save leaves the key as it was after loading: 2 for the loaded quest, empty for a
    // new one.
    EXPECT_EQ(vm->storedKey.value(), c.load);
  }
  EXPECT_EQ(checksum("quest_template"), before);
  EXPECT_TRUE(activity().empty());
}

TEST_F(QuestTemplateDbTest, EveryFixtureQuestSavedUnchangedLeavesTheTableAsItWas) {
  const std::string before = checksum("quest_template");
  // Each quest goes through a full load and save, so a value that the form cannot carry, such as a
  // NULL turned into empty text, shows up in the checksum. The checksum is compared once at the
  // end and does not tell which quest changed.
  for (const auto id : ids("quest_template", "ID")) {
    auto vm = detail();
    ASSERT_EQ(settle(vm->initSignals(id)), "") << id;
    ASSERT_EQ(settle(vm->persist()), "") << id;
  }
  EXPECT_EQ(checksum("quest_template"), before);
}

}  // namespace
