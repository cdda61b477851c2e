// The creature list view model against the server and the fixture: filters
// (the name with the locale switch on and off), paging, copy and delete with
// the page correction, and their activity-log entries.
#include <gtest/gtest.h>

#include <string>

#include "app_creature_item/creature_item_db.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "di/subsystem_registration.hpp"
#include "view_model/creature/creature_template_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the creature list view model through a real repository on a scratch database and checks
// what it shows against SQL run over the admin connection. Each test builds its own database,
// repository, event bus, recorder and view model, so copies and deletes do not reach the next
// test. Operations go through settle, whose result is compared with an empty text for success or
// with the failure's text. Activity entries travel over the bus to the recorder, so tests drain
// pending events before they read them.
class CreatureTemplateListViewModelDbTest : public test::CreatureItemDbTest {
 protected:
  // The base set-up registers the locale settings and connects the database before the view model
  // is built on top of them.
  void SetUp() override {
    test::ensureCoreApplication();
    CreatureItemDbTest::SetUp();
    vm = std::make_unique<CreatureTemplateListViewModel>(repository, bus);
  }
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("creature_template") + " WHERE " + where);
  }
  // Members are constructed before SetUp runs, so the repository exists before there is a
  // connection. The bus must stay declared above the recorder, which takes a reference to it while
  // the members are initialised.
  std::shared_ptr<CreatureTemplateRepository> repository = std::make_shared<CreatureTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::unique_ptr<CreatureTemplateListViewModel> vm;
};

TEST_F(CreatureTemplateListViewModelDbTest, OpensOnTheFirstPageOfTheWholeTable) {
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(std::to_string(vm->total.value()), count("1 = 1"));
  ASSERT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(std::to_string(vm->items.value().front().entry),
            scalar("SELECT MIN(entry) FROM " + table("creature_template")));
  EXPECT_FALSE(vm->loading.value());

  ASSERT_EQ(settle(vm->paginate(2)), "");
  // Page one holds 50 rows, so this sum fits only a fixture table of 51 to 100 creatures.
  EXPECT_EQ(std::to_string(vm->items.value().size() + 50), count("1 = 1"));
  EXPECT_EQ(std::to_string(vm->items.value().front().entry),
            scalar("SELECT entry FROM " + table("creature_template") + " ORDER BY entry LIMIT 1 OFFSET 50"));
}

TEST_F(CreatureTemplateListViewModelDbTest, FiltersByEntryAndByNameWithTheLocaleSwitch) {
  // A null shownName skips the name check. The spaces around 54 must not stop the match, and the
  // Chinese text finds creature 30 only while the locale switch is on.
  const struct {
    bool locale;
    const char* entry;
    const char* name;
    std::int64_t total;
    std::int64_t first;
    const char* shownName;
  } cases[] = {
      {true, " 54 ", "", 1, 54, "科瑞娜·斯蒂利"},
      {false, "54", "", 1, 54, "Corina Steele"},
      {true, "", "蜘蛛", 1, 30, nullptr},
      {false, "", "蜘蛛", 0, 0, nullptr},
      {false, "", "Waypoint", 1, 1, "Waypoint (Only GM can see it)"},
  };
  for (const auto& c : cases) {
    setLocale(c.locale);
    // Both filters are set in each pass because the view model is reused and would otherwise keep
    // the previous case's text.
    vm->entryController().init(QString::fromUtf8(c.entry));
    vm->nameController().init(QString::fromUtf8(c.name));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(vm->total.value(), c.total) << c.entry << c.name << c.locale;
    ASSERT_EQ(static_cast<std::int64_t>(vm->items.value().size()), c.total);
    // An empty page has no front row to look at.
    if (c.total == 0) continue;
    EXPECT_EQ(vm->items.value().front().entry, c.first);
    if (c.shownName) {
      EXPECT_EQ(vm->items.value().front().displayName(), c.shownName);
    }
  }
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(std::to_string(vm->total.value()), count("1 = 1"));
  EXPECT_EQ(vm->entryController().collect(), QString());
}

TEST_F(CreatureTemplateListViewModelDbTest, CopyAddsARowAndLogsTheSource) {
  // The entry names the source as the list shows it: the zhCN name while
  // locales are on.
  const struct {
    bool locale;
    const char* logged;
  } cases[] = {{true, "科瑞娜·斯蒂利"}, {false, "Corina Steele"}};
  for (const auto& c : cases) {
    setLocale(c.locale);
    recorder.entries.clear();
    ASSERT_EQ(settle(vm->search()), "");
    const std::int64_t before = vm->total.value();
    // Read before the copy and again in each pass, since the first pass already adds a row and
    // raises the maximum.
    const std::string next = scalar("SELECT MAX(entry) + 1 FROM " + table("creature_template"));
    ASSERT_EQ(settle(vm->copy(54)), "");
    EXPECT_EQ(vm->total.value(), before + 1);
    // The stored name stays the English one in both passes; only the logged name follows the
    // locale switch.
    EXPECT_EQ(count("entry = " + next + " AND name = 'Corina Steele'"), "1");
    EXPECT_EQ(vm->lastCopiedTo(), std::optional<std::string>(next));
    EXPECT_EQ(vm->page.value(), 1);
    test::drainEvents();
    ASSERT_EQ(recorder.entries.size(), 1u) << c.locale;
    EXPECT_EQ(recorder.entries[0].module, "creature_template");
    EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::copy);
    EXPECT_EQ(recorder.entries[0].entityName, c.logged);
  }

  // The same failure has two texts: the exception's own through settle, and a Chinese message in
  // the error value. The busy flag must also drop after a failure.
  EXPECT_EQ(settle(vm->copy(999999)), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_FALSE(vm->busy.value());
  test::drainEvents();
  EXPECT_EQ(recorder.entries.size(), 1u);  // nothing for the failed copy
}

TEST_F(CreatureTemplateListViewModelDbTest, DeletingTheOnlyRowOfTheLastPageStepsBack) {
  const std::string t = table("creature_template");
  // OFFSET 50 picks the 51st entry, and deleting all above it leaves 51 rows. The derived table x
  // is needed because MySQL refuses a direct subquery on the table being changed.
  exec("DELETE FROM " + t + " WHERE entry > (SELECT entry FROM (SELECT entry FROM " + t +
       " ORDER BY entry LIMIT 1 OFFSET 50) x)");
  // Blanking the name of the last row makes the log entry fall back on the entry number.
  exec("UPDATE " + t + " SET name = '' WHERE entry = (SELECT m FROM (SELECT MAX(entry) m FROM " + t + ") x)");
  ASSERT_EQ(count("1 = 1"), "51");
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  const std::int64_t last = vm->items.value().front().entry;
  ASSERT_EQ(settle(vm->destroy(last)), "");
  // With 50 rows left there is no page 2, so the view model must go back to page 1 and load it in
  // full.
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->total.value(), 50);
  EXPECT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(count("entry = " + std::to_string(last)), "0");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::delete_);
  EXPECT_EQ(recorder.entries[0].entityName, std::to_string(last));  // no name: the entry

  EXPECT_EQ(settle(vm->destroy(last)), "creature_template record not found");
  EXPECT_EQ(vm->total.value(), 50);
}

TEST_F(CreatureTemplateListViewModelDbTest, TheLocatorMakesANewOnePerPage) {
  auto& locator = ServiceLocator::instance();
  // The bus goes in before the creature services, and both view models are then created from the
  // same locator.
  locator.registerSingleton(bus);
  registerCreatureServices(locator, di::Group::Repositories);
  registerCreatureServices(locator, di::Group::InteractionViewModels);
  auto first = locator.create<CreatureTemplateListViewModel>();
  auto second = locator.create<CreatureTemplateListViewModel>();
  ASSERT_NE(first.get(), second.get());
  ASSERT_EQ(settle(first->initSignals()), "");
  EXPECT_EQ(std::to_string(first->total.value()), count("1 = 1"));
  // Loading the first leaves the second at its initial total, so the two do not share list state.
  EXPECT_EQ(second->total.value(), 0);
}

}  // namespace
