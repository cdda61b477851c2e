// A write that landed while the server stalls right after it: the list or
// tab cannot be read again at once. The user is told the write was done and
// that the list waits ("已删除，列表暂未刷新…"), never a failure beside the
// success; once the server answers, the list shows what landed by itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"
#include "view_model/generic/unknown_write.hpp"

namespace zelk {
namespace {

using test::settle;
using test::TcpRelay;

// Holds every packet after the first COMMIT has gone through: the write
// commits and is answered, what reads after it stalls.
TcpRelay::HoldWhen afterFirstCommit() {
  auto committed = std::make_shared<std::atomic<bool>>(false);
  const auto commit = TcpRelay::query("COMMIT");
  return [committed, commit](std::span<const std::uint8_t> payload) {
    if (committed->load()) return true;
    if (commit(payload)) committed->store(true);
    return false;
  };
}

class RefreshAfterWriteDbTest : public test::RelayedWritePathDbTest {
 protected:
  void SetUp() override {
    RelayedWritePathDbTest::SetUp();
    // The reads after the write fail at once while held, so their tries
    // (watchSchedule().looks of them) last long after the test resumes.
    saved_ = watchSchedule();
    watchSchedule().retry = std::chrono::milliseconds(100);
  }
  void TearDown() override {
    watchSchedule() = saved_;
    RelayedWritePathDbTest::TearDown();
  }

 private:
  WatchSchedule saved_;
};

struct Case {
  const char* name;
  const char* verb;
  std::function<void(RefreshAfterWriteDbTest&)> setUp;
  // A first write of the same kind, so what the driver asks of a table once is asked before the hold.
  std::function<QFuture<void>(RefreshAfterWriteDbTest&)> warmUp;
  std::function<QFuture<void>(RefreshAfterWriteDbTest&)> write;
  std::function<QProperty<std::optional<QString>>&(RefreshAfterWriteDbTest&)> errorLine;
  // The total the list or tab shows: one less once it shows the delete.
  std::function<std::int64_t(RefreshAfterWriteDbTest&)> shownTotal;
};

TEST_F(RefreshAfterWriteDbTest, AListThatCannotBeReadAfterALandedWriteSaysSoAndCatchesUp) {
  using List = QuestTemplateListViewModel;
  using Items = CreatureQuestItemLinkedListViewModel;
  const std::vector<Case> cases = {
      {.name = "list delete",
       .verb = "删除",
       .setUp =
           [](RefreshAfterWriteDbTest& t) {
             auto vm = std::make_shared<List>(std::make_shared<QuestTemplateRepository>(), t.events());
             EXPECT_EQ(settle(vm->initSignals()), "");
             t.vm = vm;
           },
       .warmUp = [](RefreshAfterWriteDbTest& t) { return test::the<List>(t).copy(1); },
       .write = [](RefreshAfterWriteDbTest& t) { return test::the<List>(t).destroy(1); },
       .errorLine = [](RefreshAfterWriteDbTest& t) -> auto& { return test::the<List>(t).error; },
       .shownTotal = [](RefreshAfterWriteDbTest& t) { return test::the<List>(t).total.value(); }},
      {.name = "tab delete",
       .verb = "删除",
       .setUp =
           [](RefreshAfterWriteDbTest& t) {
             auto vm = std::make_shared<Items>(std::make_shared<CreatureQuestItemRepository>(), t.events());
             EXPECT_EQ(settle(vm->setLinkKey(3)), "");
             t.vm = vm;
           },
       .warmUp = [](RefreshAfterWriteDbTest& t) { return test::the<Items>(t).copy({.creatureEntry = 3, .idx = 0}); },
       .write = [](RefreshAfterWriteDbTest& t) { return test::the<Items>(t).destroy({.creatureEntry = 3, .idx = 1}); },
       .errorLine = [](RefreshAfterWriteDbTest& t) -> auto& { return test::the<Items>(t).error; },
       .shownTotal = [](RefreshAfterWriteDbTest& t) { return test::the<Items>(t).total.value(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCase();
    c.setUp(*this);
    ASSERT_EQ(settle(c.warmUp(*this)), "");
    const std::int64_t before = c.shownTotal(*this);

    relay->holdWhen(afterFirstCommit());
    const test::LineHistory shown(c.errorLine(*this));
    EXPECT_EQ(settle(c.write(*this)), "");  // the write landed: the page says "删除成功"
    const QString waiting = QString::fromStdString(listNotRefreshedText(c.verb));
    EXPECT_EQ(c.errorLine(*this).value(), waiting);
    for (const auto& value : shown.values) {
      // Nothing that reads as a failure of the write.
      if (value) {
        EXPECT_EQ(*value, waiting);
      }
    }
    EXPECT_EQ(c.shownTotal(*this), before);

    relay->resume();
    ASSERT_TRUE(test::pumpUntil([&] { return c.shownTotal(*this) == before - 1 && !c.errorLine(*this).value(); }));
    Database::instance().disconnect();
    vm.reset();
  }
}

}  // namespace
}  // namespace zelk
