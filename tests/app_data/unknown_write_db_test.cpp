// Every write path over a COMMIT whose answer was lost, against the server:
// the write landed, or it did not. The user reads that it is not yet known
// (never "失败"), then what became of it; the rows are what landed; the
// activity log holds exactly the writes that landed; and the next try
// updates what landed or writes what did not: never a second row, never a
// collision with the user's own row.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {
namespace {

using test::activityActions;
using test::families;
using test::filled;
using test::expectDecidedThenTriedAgain;
using test::expectNotYetKnown;
using test::LineHistory;
using test::LostCommitDriver;
using test::notLandedNotice;
using test::settle;
using Loss = LostCommitDriver::Loss;

using UnknownWriteDbTest = test::LostAnswerDbTest;

// The decision by the form's watch, then the user's next try.
TEST_F(UnknownWriteDbTest, EveryWritePathTellsWhatBecameOfAWriteOfUnknownOutcome) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    for (const Loss loss : {Loss::landed, Loss::notLanded}) {
      const bool landed = loss == Loss::landed;
      SCOPED_TRACE(std::string(family.name) + (landed ? ", landed" : ", not landed"));
      // Each case starts from the fixture's rows.
      startCase();
      family.setUp(*this);
      ASSERT_EQ(family.rows(*this), filled(family.before, next, minLevel));

      driver->armed = loss;
      const LineHistory shown(family.errorLine(*this));
      const std::string failure = settle(family.write(*this));
      expectNotYetKnown(family, failure, shown);
      expectDecidedThenTriedAgain(*this, family, landed, 10000, minLevel);
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

// The user tries again before the watch decided: the try waits for the
// decision, then updates what landed (under the key it landed under), takes
// a copy or delete that landed for its own, or writes what did not.
TEST_F(UnknownWriteDbTest, ATryBeforeTheDecisionWaitsForIt) {
  // The held look keeps one worker; the try needs another.
  QThreadPool* pool = zelk::backgroundPool();
  pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    for (const Loss loss : {Loss::landed, Loss::notLanded}) {
      const bool landed = loss == Loss::landed;
      SCOPED_TRACE(std::string(family.name) + (landed ? ", landed" : ", not landed"));
      startCase();
      family.setUp(*this);
      driver->armed = loss;
      // The watch's first look waits, so the try's look comes first: the try makes the decision it waits for.
      driver->holdFirstLook();
      EXPECT_NE(settle(family.write(*this)), "");
      ASSERT_TRUE(driver->firstLookHeld()) << "the watch never looked";
      ASSERT_EQ(settle(family.retry(*this)), "");
      driver->releaseLooks();
      // The write's own entry comes from its decision, which the try made.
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

}  // namespace
}  // namespace zelk
