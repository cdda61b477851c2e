// Every write path held at its COMMIT by a loopback relay in front of the
// shared test server (the server itself never stops) until the client gives
// up on the answer:
// the user reads that the outcome is not yet known, never "失败"; once the
// server answers (the held COMMIT arrives after all) or the connection is cut
// (it never arrives), the user is told what became of it; the rows and the
// activity log are what landed, and the next try updates or writes once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"
#include "support/relayed_config.hpp"
#include "view_model/generic/unknown_write.hpp"

namespace zelk {
namespace {

using test::families;
using test::filled;
using test::expectDecidedThenTriedAgain;
using test::expectNotYetKnown;
using test::LineHistory;
using test::pumpUntil;
using test::settle;
using test::TcpRelay;

using HeldWriteDbTest = test::RelayedWritePathDbTest;

TEST_F(HeldWriteDbTest, EveryWritePathHeldPastTheTimeOutTellsWhatBecameOfIt) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    for (const bool arrives : {true, false}) {
      SCOPED_TRACE(std::string(family.name) + (arrives ? ", the COMMIT arrives" : ", the connection is cut"));
      startCase();
      family.setUp(*this);
      ASSERT_EQ(family.rows(*this), filled(family.before, next, minLevel));

      relay->holdWhen(TcpRelay::query("COMMIT"));
      const LineHistory shown(family.errorLine(*this));
      const std::string failure = settle(family.write(*this));
      EXPECT_TRUE(relay->holding());
      expectNotYetKnown(family, failure, shown);
      EXPECT_TRUE(recorder.notices.empty());

      // Cut first: what was held is dropped, so the server never sees the COMMIT.
      if (!arrives) relay->cut();
      relay->resume();
      expectDecidedThenTriedAgain(*this, family, arrives, 30000, minLevel);
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

// The server stops answering once the write's statements were sent, until the
// client gives up on them, and every look of the watch fails while it is stopped
// (a connection to it is never answered); then it answers again. The line
// that said the outcome was being looked for says what became of the write,
// landed or not, and the user is told once.
TEST_F(HeldWriteDbTest, AServerStoppedMidWriteEndsInTheDecisionOnTheLineThatWaitedForIt) {
  const WatchSchedule saved = watchSchedule();
  watchSchedule().retry = std::chrono::milliseconds(100);
  struct Restore {
    WatchSchedule saved;
    ~Restore() { watchSchedule() = saved; }
  } restore{saved};
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  struct Case {
    test::Family family;
    std::function<TcpRelay::HoldWhen()> stopsAt;  // a fresh predicate for each try
  };
  // The loot row's INSERT: the reads before it (the item's name the entry is
  // logged under) go on, the statement itself reaches the stopped server.
  const auto insertExecuted = [] {
    return [prepared = std::make_shared<bool>(false)](std::span<const std::uint8_t> payload) {
      if (TcpRelay::prepare("INSERT")(payload)) *prepared = true;
      return *prepared && TcpRelay::execute()(payload);
    };
  };
  std::vector<Case> cases = {{test::pickpocketLootStore(), insertExecuted}};
  for (const auto& family : families()) {
    for (const char* name : {"main form, update", "row dialog, next free number"}) {
      if (std::string(family.name) == name) cases.push_back({family, [] { return TcpRelay::query("COMMIT"); }});
    }
  }
  for (const auto& [family, stopsAt] : cases) {
    for (const bool arrives : {true, false}) {
      SCOPED_TRACE(std::string(family.name) + (arrives ? ", the statement arrives" : ", the connection is cut"));
      startCase();
      family.setUp(*this);
      ASSERT_EQ(family.rows(*this), filled(family.before, next, minLevel));

      relay->holdWhen(stopsAt());
      const LineHistory shown(family.errorLine(*this));
      const std::string failure = settle(family.write(*this));
      ASSERT_TRUE(relay->holding());
      expectNotYetKnown(family, failure, shown);
      // Stopped while the watch looks: its looks connect and are never answered.
      const int connections = relay->acceptedConnections();
      ASSERT_TRUE(pumpUntil([&] { return relay->acceptedConnections() >= connections + 2; }, 30000));
      EXPECT_TRUE(recorder.notices.empty());

      if (!arrives) relay->cut();
      relay->resume();
      expectDecidedThenTriedAgain(*this, family, arrives, 30000, minLevel);
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

// The UI thread's longest gap between two ticks of a timer that ticks every
// few milliseconds, from its construction on.
class UiGap {
 public:
  UiGap() {
    clock_.start();
    lastWait_ = runQueueWaitMs();
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  qint64 elapsedMs() const { return clock_.elapsed(); }
  qint64 longestMs() {
    tick();
    return longest_;
  }

 private:
  // How long the calling thread waited for a core, as the kernel counts it
  // (its schedstat's second field, in ns); 0 where the kernel does not tell.
  static qint64 runQueueWaitMs() {
    std::ifstream stat("/proc/thread-self/schedstat");
    long long running = 0;
    long long waiting = 0;
    if (!(stat >> running >> waiting)) return 0;
    return waiting / 1000000;
  }
  // A gap leaves out the time the thread waited for a core that other
  // programs held: then it was ready to run, not waiting on the server.
  void tick() {
    const qint64 now = clock_.elapsed();
    const qint64 wait = runQueueWaitMs();
    longest_ = std::max(longest_, now - last_ - (wait - lastWait_));
    last_ = now;
    lastWait_ = wait;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 lastWait_ = 0;
  qint64 longest_ = 0;
};

// The server stops answering after a copy's or delete's COMMIT went
// unanswered, so the decision's looks wait on it: a second 复制 or 删除 on
// the list and on a tab waits for that decision on a worker, and the window
// goes on: no gap between its ticks reaches 50 ms, while a UI thread waiting
// on the server would show the whole stall (over 1.5 s, until the test cuts
// the link).
constexpr qint64 kLongestUiGapMs = 50;
TEST_F(HeldWriteDbTest, ASecondCopyOrDeleteWhileTheServerStallsMidDecisionNeverStopsTheWindow) {
  copyTables();
  for (const auto& family : families()) {
    if (!family.told) continue;
    SCOPED_TRACE(family.name);
    startCase();
    family.setUp(*this);
    relay->holdWhen(TcpRelay::query("COMMIT"));
    const std::string failure = settle(family.write(*this));
    EXPECT_EQ(failure.rfind(std::string(family.verb) + "结果未知：", 0), 0u) << failure;
    ASSERT_TRUE(relay->holding());

    // From here on the server only stalls: what the second press asks waits on it.
    relay->endHeldAnswers(false);
    UiGap gap;
    QFuture<void> second = family.retry(*this);
    EXPECT_TRUE(pumpUntil([&] { return gap.elapsedMs() > 1500; }));
    EXPECT_FALSE(second.isFinished()) << "it cannot be decided while the server stalls";

    // The held COMMIT never arrives, and the second press's look fails with the link.
    relay->cut();
    relay->resume();
    EXPECT_TRUE(pumpUntil([&] { return second.isFinished(); }));
    EXPECT_LT(gap.longestMs(), kLongestUiGapMs);
    // Decided as not landed.
    EXPECT_TRUE(pumpUntil([&] { return !recorder.notices.empty(); }));
    Database::instance().disconnect();
    vm.reset();
  }
}

}  // namespace
}  // namespace zelk
