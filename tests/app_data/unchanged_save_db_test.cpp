// A save that changes nothing writes nothing and logs nothing, on every form
// machine: the main form, a tab's row dialog, a one-row tab and a tab whose
// use case logs its own writes. A change is logged once, and saving it again
// unchanged adds nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"

namespace zelk {
namespace {

using test::settle;

class UnchangedSaveDbTest : public test::WritePathDbTest {
 protected:
  void SetUp() override {
    WritePathDbTest::SetUp();
    copyTables();
    connectEditor();
    useWriteReceipts();
  }
};

// One row of the table the test loops over. The callbacks get the fixture as an argument and
// capture nothing, so the list can be built before a form is open. What they share goes through
// the fixture: open leaves the view model in vm, and for the last two forms the record's ID in
// next, so it has to run before the other three.
struct Form {
  const char* name;
  std::function<void(UnchangedSaveDbTest&)> open;  // a stored record, loaded
  std::function<void(UnchangedSaveDbTest&)> change;
  std::function<QFuture<void>(UnchangedSaveDbTest&)> save;
  std::function<std::string(UnchangedSaveDbTest&)> stored;  // the stored row, as text
  // Compared as the whole list of logged actions, so both the table name and the action have to
  // match, and a second entry fails too.
  const char* logged;                                       // the entry of the change
};

TEST_F(UnchangedSaveDbTest, ASaveThatChangesNothingWritesAndLogsNothing) {
  using Detail = QuestTemplateDetailViewModel;
  using Items = CreatureQuestItemLinkedListViewModel;
  using Reward = QuestOfferRewardLinkedDetailViewModel;
  using NpcText = NpcTextLinkedDetailViewModel;
  const std::vector<Form> forms = {
      {.name = "main form",
       .open =
           [](UnchangedSaveDbTest& t) {
             auto vm = std::make_shared<Detail>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals(1)), "");
             t.vm = vm;
           },
       .change = [](UnchangedSaveDbTest& t) { test::the<Detail>(t).form().intController("minLevel").init(61); },
       .save = [](UnchangedSaveDbTest& t) { return test::the<Detail>(t).persist(); },
       .stored = [](UnchangedSaveDbTest& t) { return t.rows("quest_template", "ID, MinLevel", "ID = 1").at(0); },
       .logged = "quest_template update"},
      {.name = "tab row dialog",
       .open =
           [](UnchangedSaveDbTest& t) {
             auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(3)), "");
             EXPECT_EQ(settle(vm->edit({.creatureEntry = 3, .idx = 0})), "");
             t.vm = vm;
           },
       .change = [](UnchangedSaveDbTest& t) { test::the<Items>(t).itemIdController().init(17); },
       .save = [](UnchangedSaveDbTest& t) { return test::the<Items>(t).persist(); },
       .stored =
           [](UnchangedSaveDbTest& t) {
             // Only the selected columns are compared, so the column that change touches has to be
             // among them: ItemId here, set to 17.
             return t.rows("creature_questitem", "Idx, ItemId", "CreatureEntry = 3 AND Idx = 0").at(0);
           },
       .logged = "creature_questitem update"},
      {.name = "one-row tab",
       .open =
           [](UnchangedSaveDbTest& t) {
             // The lowest ID stands in for a known record. It is kept as text because stored
             // splices it into its WHERE clause; setLinkKey needs it as a number.
             t.next = t.scalar("SELECT MIN(ID) FROM " + t.table("quest_offer_reward"));
             auto vm = std::make_shared<Reward>(std::make_shared<QuestOfferRewardRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(std::stoll(t.next))), "");
             // The tab has to hold a stored row here, since the entry expected later is an update.
             EXPECT_TRUE(vm->storedKey.value());
             t.vm = vm;
           },
       .change = [](UnchangedSaveDbTest& t) { test::the<Reward>(t).form().intController("emote1").init(31); },
       .save = [](UnchangedSaveDbTest& t) { return test::the<Reward>(t).persist(); },
       .stored = [](UnchangedSaveDbTest& t) { return t.rows("quest_offer_reward", "ID, Emote1", "ID = " + t.next).at(0); },
       .logged = "quest_offer_reward update"},
      {.name = "tab through its use case (NPC text)",
       .open =
           [](UnchangedSaveDbTest& t) {
             t.next = t.scalar("SELECT MIN(ID) FROM " + t.table("npc_text"));
             auto vm = std::make_shared<NpcText>(t.npcTextServices(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(std::stoll(t.next))), "");
             EXPECT_TRUE(vm->storedKey.value());
             t.vm = vm;
           },
       .change =
           [](UnchangedSaveDbTest& t) { test::the<NpcText>(t).form().stringController("text00").init(QStringLiteral("改过")); },
       .save = [](UnchangedSaveDbTest& t) { return test::the<NpcText>(t).persist(); },
       .stored = [](UnchangedSaveDbTest& t) { return t.rows("npc_text", "ID, text0_0", "ID = " + t.next).at(0); },
       .logged = "npc_text update"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    // The recorder outlives each form; without this the previous form's update entry would fail
    // the empty check below.
    recorder.entries.clear();
    form.open(*this);
    const std::string before = form.stored(*this);

    // settle gives the failure text, empty on success. A failed save ends the test here, so the
    // remaining forms are not tried.
    ASSERT_EQ(settle(form.save(*this)), "");
    EXPECT_EQ(form.stored(*this), before);
    EXPECT_EQ(activity(), std::vector<std::string>{});

    form.change(*this);
    ASSERT_EQ(settle(form.save(*this)), "");
    const std::string changed = form.stored(*this);
    // Each value that change sets has to differ from the stored one, e.g. a quest already at
    // MinLevel 61 would fail here and log nothing.
    EXPECT_NE(changed, before);
    EXPECT_EQ(test::activityActions(activity()), std::vector<std::string>{form.logged});

    // Same form, no new edit: the save before must have made 61 the value the form compares with,
    // or this one would count as a change again.
    ASSERT_EQ(settle(form.save(*this)), "");
    EXPECT_EQ(form.stored(*this), changed);
    // The entries were not cleared since the change, so the list still holds that one entry.
    EXPECT_EQ(test::activityActions(activity()), std::vector<std::string>{form.logged});
    // Released now because open assigns vm only after the next form has loaded, which would keep
    // both alive meanwhile.
    vm.reset();
  }
}

}  // namespace
}  // namespace zelk
