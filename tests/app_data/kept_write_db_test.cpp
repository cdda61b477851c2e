// A write of unknown outcome outlives the page that made it. The page is left
// right after the write, and a page of the same record, list or tab link is
// opened again (before the decision, or after it came while no page was
// there); the user's next try there waits for that same decision and uses
// it: the rows are what one write would have left, the log holds each write
// once, the user is told once what became of the write, and a copy or delete
// that landed says so instead of writing again. A decision made over one
// connection is not taken for done over the next.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {
namespace {

using test::families;
using test::filled;
using test::LostCommitDriver;
using test::notLandedNotice;
using test::settle;
using test::WritePathDbTest;
using Loss = LostCommitDriver::Loss;

using KeptWriteDbTest = test::LostAnswerDbTest;

// The family's page opened again on the same record, list or tab link: a new
// view model, nothing typed yet.
using Reopen = std::function<void(WritePathDbTest&)>;

template <class VM, class Repository, class Open>
Reopen reopened(Open open) {
  return [open](WritePathDbTest& t) {
    auto vm = std::make_shared<VM>(std::make_shared<Repository>(), t.events());
    EXPECT_EQ(settle(open(*vm)), "");
    t.vm = vm;
  };
}

std::map<std::string, Reopen> reopenings() {
  using Detail = QuestTemplateDetailViewModel;
  using Items = CreatureQuestItemLinkedListViewModel;
  using Reward = QuestOfferRewardLinkedDetailViewModel;
  using List = QuestTemplateListViewModel;
  const auto newQuest =
      reopened<Detail, QuestTemplateRepository>([](Detail& vm) { return vm.initSignals(std::nullopt); });
  const auto items = reopened<Items, CreatureQuestItemRepository>([](Items& vm) { return vm.setLinkKey(3); });
  const auto list = reopened<List, QuestTemplateRepository>([](List& vm) { return vm.initSignals(); });
  return {
      {"main form, new record", newQuest},
      {"main form, new record, saved again unchanged", newQuest},
      {"main form, new record under a taken key", newQuest},
      {"main form, update", reopened<Detail, QuestTemplateRepository>([](Detail& vm) { return vm.initSignals(1); })},
      {"row dialog, next free number, opened again", items},
      {"tab copy", items},
      {"tab delete", items},
      {"one-row tab", reopened<Reward, QuestOfferRewardRepository>([](Reward& vm) { return vm.setLinkKey(9999); })},
      {"text use case (NPC text)",
       [](WritePathDbTest& t) {
         auto vm = std::make_shared<NpcTextLinkedDetailViewModel>(t.npcTextServices(), t.events());
         EXPECT_EQ(settle(vm->setLinkKey(987654)), "");
         t.vm = vm;
       }},
      {"list copy", list},
      {"list delete", list},
  };
}

TEST_F(KeptWriteDbTest, ATryOnAPageOpenedAgainUsesTheDecisionOfTheWriteTheLeftPageMade) {
  // The held look keeps one worker; the page opened again needs another.
  QThreadPool* pool = zelk::backgroundPool();
  pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  const auto reopen = reopenings();
  std::size_t played = 0;
  for (const auto& family : families()) {
    const auto found = reopen.find(family.name);
    if (found == reopen.end()) continue;
    ++played;
    for (const Loss loss : {Loss::landed, Loss::notLanded}) {
      for (const bool decidedMeanwhile : {false, true}) {
        const bool landed = loss == Loss::landed;
        SCOPED_TRACE(std::string(family.name) + (landed ? ", landed" : ", not landed") +
                     (decidedMeanwhile ? ", decided while no page was open" : ""));
        startCase();
        family.setUp(*this);
        driver->armed = loss;
        // The watch's first look waits until the page is left: a decision it
        // made while the page was still open would be that page's to keep.
        driver->holdFirstLook();
        EXPECT_NE(settle(family.write(*this)), "");
        if (!driver->firstLookHeld()) {
          // The watch's look at the session did not come within the wait (a
          // look that needs no session check may have decided it). A decision
          // that already reached the page still open is that page's to take:
          // this case cannot be played then.
          driver->releaseLooks();
          test::drainEvents();
          if (!recorder.notices.empty()) {
            Database::instance().disconnect();
            vm.reset();
            continue;
          }
        }
        vm.reset();  // the page is left
        if (decidedMeanwhile) {
          driver->releaseLooks();
          // A session that still runs is ended only after the watch's
          // endSessionAfter looks: wait for those and ten seconds more.
          const WatchSchedule& watch = watchSchedule();
          const int decision = int(watch.retry.count()) * (watch.endSessionAfter + 2) + 10000;
          ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }, decision));
        }

        found->second(*this);
        ASSERT_EQ(settle(family.retry(*this)), "");
        driver->releaseLooks();
        test::expectTriedOnce(*this, family, landed,
                              landed ? std::vector<std::string>{family.log} : std::vector<std::string>{}, minLevel);
        test::drainEvents();
        EXPECT_EQ(recorder.notices, std::vector<std::string>{landed ? filled(family.landedNotice, next, minLevel)
                                                                    : notLandedNotice(family.verb)});
        Database::instance().disconnect();
        vm.reset();
      }
    }
  }
  EXPECT_EQ(played, reopen.size());
}

// A copy that landed, decided, then the editor connected again (it may be
// another server): the list opened on the new connection copies when asked,
// and says it did.
TEST_F(KeptWriteDbTest, ADecisionMadeOverAnEarlierConnectionIsNotTakenForDone) {
  for (const auto& family : families()) {
    if (std::string(family.name) != "list copy") continue;
    startCase();
    family.setUp(*this);
    driver->armed = Loss::landed;
    EXPECT_NE(settle(family.write(*this)), "");
    ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
    vm.reset();
    connect();

    reopenings().at(family.name)(*this);
    ASSERT_EQ(settle(family.retry(*this)), "");
    const std::string second = std::to_string(std::stoll(next) + 1);
    EXPECT_EQ(family.rows(*this), (std::vector<std::string>{next, second}));
    EXPECT_EQ(family.told(*this), "复制成功（编号 " + second + "）");
    EXPECT_EQ(test::activityActions(activity()),
              (std::vector<std::string>{"quest_template copy", "quest_template copy"}));
    return;
  }
  FAIL() << "no list copy family";
}

}  // namespace
}  // namespace zelk
