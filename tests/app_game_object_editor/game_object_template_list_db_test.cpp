// The game object list against the server and the fixture: paging, the entry
// and name filters (escaped patterns, the zhCN name while locales are on), and
// copy and delete with their log names and the page after a delete.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_game_object_editor/game_object_db.hpp"
#include "view_model/game_object/game_object_template_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// The view model is replaceable while the repository stays for the whole test, so a test can start
// over with a fresh list on the same data. The shown tests compare the text settle() gives back
// with "" for success and with the error message for a refusal.
class GameObjectTemplateListDbTest : public test::GameObjectDbTest {
 protected:
  // The base set-up has to come first, as the view model is built from members the base class
  // provides.
  void SetUp() override {
    GameObjectDbTest::SetUp();
    vm = std::make_unique<GameObjectTemplateListViewModel>(repository, bus);
  }
  std::vector<std::int64_t> shownEntries() const {
    std::vector<std::int64_t> out;
    for (const auto& row : vm->items.value()) out.push_back(row.entry);
    return out;
  }
  // The entries the filter shows, after a search.
  std::vector<std::int64_t> search(const char* entry, const char* name) {
    // Both filters are set on each call, so nothing carries over from the search before; passing
    // "" clears that filter.
    vm->entryController().init(QString::fromUtf8(entry));
    vm->nameController().init(QString::fromUtf8(name));
    EXPECT_EQ(settle(vm->search()), "");
    // Holds only while the matches fit on one page: a filter matching more than 50 rows would fail
    // here, since total counts them all.
    EXPECT_EQ(vm->total.value(), std::int64_t(vm->items.value().size()));
    return shownEntries();
  }

  std::shared_ptr<GameObjectTemplateRepository> repository = std::make_shared<GameObjectTemplateRepository>();
  std::unique_ptr<GameObjectTemplateListViewModel> vm;
};

TEST_F(GameObjectTemplateListDbTest, PagesOfFiftyInEntryOrderWithTheWholeCount) {
  const std::int64_t count = std::stoll(scalar("SELECT COUNT(*) FROM " + table("gameobject_template")));
  // Page 2 must have a row for front() below. The size check there also needs page 2 to be the
  // last one, so it fits 51 to 100 rows: 73 rows would leave 23.
  ASSERT_GT(count, 50);
  for (const bool locale : {false, true}) {
    setLocale(locale);
    // A new view model for each pass, as the previous one was left on page 2.
    vm = std::make_unique<GameObjectTemplateListViewModel>(repository, bus);
    ASSERT_EQ(settle(vm->initSignals()), "");
    EXPECT_EQ(vm->total.value(), count);
    ASSERT_EQ(vm->items.value().size(), 50u);
    EXPECT_EQ(vm->items.value().front().entry, 4);
    EXPECT_EQ(vm->items.value().front().typeLabel(), "陷阱");
    ASSERT_EQ(settle(vm->paginate(2)), "");
    EXPECT_EQ(std::int64_t(vm->items.value().size()), count - 50);
    // Fifty distinct entries starting at 4 come before this row, so in ascending order it is 54 or
    // higher.
    EXPECT_GT(vm->items.value().front().entry, 50);
  }
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->entryController().collect(), QString());
}

TEST_F(GameObjectTemplateListDbTest, FiltersOnEntryAndAnEscapedName) {
  // The four backslashes are two in the SQL text and one in the stored name. Row 900002 is a
  // decoy: '50abcx' would match "50%_x" if % and _ still worked as wildcards.
  exec("INSERT INTO " + table("gameobject_template") +
       " (entry, name) VALUES (900001, 'a50%_xb'), (900002, '50abcx'), (900003, 'back\\\\slash')");
  // The last case shows that the two filters are combined: entry 32 exists, but "Lion" belongs to
  // 31, so nothing is left.
  const struct {
    const char* entry;
    const char* name;
    std::vector<std::int64_t> shown;
  } cases[] = {
      {"31", "", {31}},
      {"abc", "", {}},          // letters count as entry 0
      {" 31", "", {31}},        // parsed as an integer, blanks and all
      {"", "50%_x", {900001}},  // % and _ are plain characters
      {"", "back\\slash", {900003}},
      {"", "Lion Statue", {31}},
      {"33", "Chest", {33}},
      {"32", "Lion", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(search(c.entry, c.name), c.shown) << c.entry << " / " << c.name;
}

TEST_F(GameObjectTemplateListDbTest, TheZhCnNameIsShownAndSearchedWhileLocalesAreOn) {
  // With its own name emptied, entry 34 can only get a display name from the locale table.
  exec("UPDATE " + table("gameobject_template") + " SET name = '' WHERE entry = 34");
  // Entry 31 gets the same word under deDE, so a join that ignored the locale would find two rows
  // instead of one. The upsert lets the statement work whether or not the fixture already has
  // these rows.
  exec("INSERT INTO " + table("gameobject_template_locale") +
       " (entry, locale, name) VALUES (34, 'zhCN', '古老的水罐'), (31, 'deDE', '水罐')"
       " ON DUPLICATE KEY UPDATE name = VALUES(name)");
  setLocale(false);
  EXPECT_EQ(search("", "水罐"), std::vector<std::int64_t>{});
  EXPECT_EQ(search("34", ""), std::vector<std::int64_t>{34});
  EXPECT_EQ(vm->items.value().front().displayName(), "");
  setLocale(true);
  // The same view model is used throughout, so the changed setting must take effect with the next
  // search.
  EXPECT_EQ(search("", "水罐"), std::vector<std::int64_t>{34});  // only the zhCN row joins
  EXPECT_EQ(vm->items.value().front().displayName(), "古老的水罐");
  EXPECT_EQ(vm->items.value().front().size, 1.0);
}

TEST_F(GameObjectTemplateListDbTest, CopyAndDeleteLogTheSourceAndMoveOffAnEmptiedLastPage) {
  exec("UPDATE " + table("gameobject_template") + " SET name = '' WHERE entry = 30");
  const std::int64_t count = std::stoll(scalar("SELECT COUNT(*) FROM " + table("gameobject_template")));
  // Read before the copy, which is expected to take the entry after this one.
  const std::string maxEntry = scalar("SELECT MAX(entry) FROM " + table("gameobject_template"));
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(31)), "");
  const std::string copied = std::to_string(std::stoll(maxEntry) + 1);
  EXPECT_EQ(scalar("SELECT name FROM " + table("gameobject_template") + " WHERE entry = " + copied), "Old Lion Statue");
  EXPECT_EQ(vm->total.value(), count + 1);

  // Leave exactly one row on the last page, then delete that row.
  const std::int64_t extra = (51 - (count + 1) % 50) % 50;
  // With count + 1 = 74, extra is 51 - 24 = 27 and the total 101, so page 3 holds one row. A
  // remainder of 1 gives extra = 50 % 50 = 0, as the last page is already right.
  const std::int64_t total = count + 1 + extra;
  const int lastPage = int((total + 49) / 50);
  for (std::int64_t i = 0; i < extra; ++i) {
    exec("INSERT INTO " + table("gameobject_template") + " (entry, name) VALUES (" + std::to_string(800000 + i) +
         ", 'x')");
  }
  // The rows were inserted behind the view model's back, so its total is stale until it searches
  // again.
  ASSERT_EQ(settle(vm->search()), "");
  ASSERT_EQ(vm->total.value(), total);
  ASSERT_EQ(settle(vm->paginate(lastPage)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  ASSERT_EQ(settle(vm->destroy(vm->items.value().front().entry)), "");
  EXPECT_EQ(vm->page.value(), lastPage - 1);
  EXPECT_EQ(vm->items.value().size(), 50u);

  ASSERT_EQ(settle(vm->destroy(30)), "");  // an empty name logs the entry
  EXPECT_EQ(settle(vm->destroy(30)), "gameobject_template record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  const auto log = activity();
  // Copy, delete of the last row and delete of 30; the refused second delete adds no line. The
  // middle one depends on which row came last, so its text is not checked.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "gameobject_template copy 陈旧的石狮子");  // named as the list shows the row
  EXPECT_EQ(log[2], "gameobject_template delete 30");
}

}  // namespace
