// The item list view model against the server and the fixture: the three
// filters with the locale switch on and off, paging, copy and delete with the
// page correction and their activity-log entries.
#include <gtest/gtest.h>

#include <string>

#include "app_creature_item/creature_item_db.hpp"
#include "app_editor_list/editor_list_support.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "di/subsystem_registration.hpp"
#include "view_model/item/item_template_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class ItemTemplateListViewModelDbTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    test::ensureApplication();
    icons_ = std::make_unique<test::ItemIconSchema>();
    CreatureItemDbTest::SetUp();
    vm = std::make_unique<ItemTemplateListViewModel>(repository, bus);
  }
  void TearDown() override {
    CreatureItemDbTest::TearDown();
    icons_.reset();
  }
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("item_template") + " WHERE " + where);
  }
  std::shared_ptr<ItemTemplateRepository> repository = std::make_shared<ItemTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  test::ActivityRecorder recorder{*bus};
  std::unique_ptr<test::ItemIconSchema> icons_;
  std::unique_ptr<ItemTemplateListViewModel> vm;
};

TEST_F(ItemTemplateListViewModelDbTest, FiltersWithTheLocaleSwitch) {
  const struct {
    bool locale;
    const char* entry;
    const char* name;
    const char* description;
    const char* where;  // the rows expected, counted beside the code
    const char* shownName;
  } cases[] = {
      {true, " 25 ", "", "", "entry = 25", "破损的短剑"},
      {false, "25", "", "", "entry = 25", "Worn Shortsword"},
      {true, "25x", "", "", "entry = 0", nullptr},
      {true, "   ", "", "", "entry = 0", nullptr},
      {true, "", "短剑", "", "entry = 25", "破损的短剑"},
      {false, "", "短剑", "", "0 = 1", nullptr},
      {false, "", "Worn", "", "name LIKE '%Worn%'", nullptr},
      {true, "", "_", "", "name LIKE '%\\_%'", nullptr},
      {false, "", "", "%", "description LIKE '%\\%%'", nullptr},
  };
  for (const auto& c : cases) {
    setLocale(c.locale);
    vm->entryController().init(QString::fromUtf8(c.entry));
    vm->nameController().init(QString::fromUtf8(c.name));
    vm->descriptionController().init(QString::fromUtf8(c.description));
    ASSERT_EQ(settle(vm->search()), "");
    const std::string label = std::string(c.entry) + "|" + c.name + "|" + c.description;
    EXPECT_EQ(vm->error.value(), std::nullopt) << label;
    EXPECT_EQ(std::to_string(vm->total.value()), count(c.where)) << label;
    EXPECT_EQ(std::to_string(vm->items.value().size()), count(c.where)) << label;
    if (c.shownName && !vm->items.value().empty()) {
      EXPECT_EQ(vm->items.value().front().displayName(), c.shownName) << label;
    }
    if (!c.locale) {
      for (const auto& row : vm->items.value()) EXPECT_EQ(row.localeName, "") << label;
    }
  }
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(std::to_string(vm->total.value()), count("1 = 1"));
  EXPECT_EQ(vm->descriptionController().collect(), QString());
}

TEST_F(ItemTemplateListViewModelDbTest, PagesInEntryOrder) {
  setLocale(true);
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(std::to_string(vm->items.value().front().entry), scalar("SELECT MIN(entry) FROM " + table("item_template")));
  ASSERT_EQ(settle(vm->paginate(2)), "");
  EXPECT_EQ(std::to_string(vm->items.value().size() + 50), count("1 = 1"));
  EXPECT_EQ(std::to_string(vm->items.value().back().entry), scalar("SELECT MAX(entry) FROM " + table("item_template")));
  // A page beyond the end shows the last page, under the total.
  const auto lastPage = vm->items.value();
  ASSERT_EQ(settle(vm->paginate(9)), "");
  EXPECT_EQ(vm->page.value(), 2);
  ASSERT_EQ(vm->items.value().size(), lastPage.size());
  EXPECT_EQ(vm->items.value().back().entry, lastPage.back().entry);
  EXPECT_EQ(std::to_string(vm->total.value()), count("1 = 1"));
}

TEST_F(ItemTemplateListViewModelDbTest, CopyStaysOnItsPageAndLogsTheSource) {
  ASSERT_EQ(settle(vm->initSignals()), "");
  const std::int64_t before = vm->total.value();
  const std::string next = scalar("SELECT MAX(entry) + 1 FROM " + table("item_template"));
  ASSERT_EQ(settle(vm->copy(25)), "");
  EXPECT_EQ(vm->total.value(), before + 1);
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(count("entry = " + next + " AND name = 'Worn Shortsword'"), "1");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].module, "item_template");
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::copy);
  EXPECT_EQ(recorder.entries[0].entityName, "破损的短剑");  // as the list shows it

  EXPECT_EQ(settle(vm->copy(999999)), "record not found");
  EXPECT_FALSE(vm->busy.value());
}

TEST_F(ItemTemplateListViewModelDbTest, DeleteCorrectsThePage) {
  const std::string t = table("item_template");
  exec("DELETE FROM " + t + " WHERE entry > (SELECT entry FROM (SELECT entry FROM " + t +
       " ORDER BY entry LIMIT 1 OFFSET 50) x)");
  ASSERT_EQ(count("1 = 1"), "51");
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  const auto last = vm->items.value().front();
  const int version = vm->queryVersion.value();
  ASSERT_EQ(settle(vm->destroy(last.entry)), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->queryVersion.value(), version + 1);
  EXPECT_EQ(vm->items.value().size(), 50u);
  EXPECT_EQ(count("entry = " + std::to_string(last.entry)), "0");
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::delete_);
  EXPECT_EQ(recorder.entries[0].entityName, last.name);

  // On page 1 of a one-page list the page stays.
  const std::int64_t first = vm->items.value().front().entry;
  ASSERT_EQ(settle(vm->destroy(first)), "");
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->total.value(), 49);
  EXPECT_EQ(settle(vm->destroy(first)), "item_template record not found");
}

TEST_F(ItemTemplateListViewModelDbTest, TheLocatorMakesANewOnePerPage) {
  auto& locator = ServiceLocator::instance();
  locator.registerSingleton(bus);
  registerItemServices(locator, di::Group::Repositories);
  registerItemServices(locator, di::Group::InteractionViewModels);
  auto first = locator.create<ItemTemplateListViewModel>();
  auto second = locator.create<ItemTemplateListViewModel>();
  ASSERT_NE(first.get(), second.get());
  ASSERT_EQ(settle(first->initSignals()), "");
  EXPECT_EQ(std::to_string(first->total.value()), count("1 = 1"));
}

}  // namespace
