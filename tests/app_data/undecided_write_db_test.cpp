// A write of unknown outcome that nothing can decide (its session was never
// named, and the write is not found): once the watch's last look has passed,
// the user is told once that its outcome stays unknown and what to check,
// and the next try on the same form, list or tab goes ahead as after a write
// that did not land, instead of failing until the editor reconnects.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app_data/lost_commit_driver.hpp"
#include "app_data/write_path_families.hpp"
#include "view_model/generic/unknown_write.hpp"

namespace zelk {
namespace {

using test::families;
using test::filled;
using test::LostCommitDriver;
using test::settle;

class UndecidedWriteDbTest : public test::LostAnswerDbTest {
 protected:
  void SetUp() override {
    LostAnswerDbTest::SetUp();
    saved_ = watchSchedule();
    watchSchedule() = {.retry = std::chrono::milliseconds(10), .looks = 3, .endSessionAfter = 1};
  }
  void TearDown() override {
    watchSchedule() = saved_;
    LostAnswerDbTest::TearDown();
  }

 private:
  WatchSchedule saved_;
};

TEST_F(UndecidedWriteDbTest, AWriteThatCannotBeDecidedIsToldOnceAndTheNextTryGoesAhead) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  for (const auto& family : families()) {
    SCOPED_TRACE(family.name);
    startCase();
    family.setUp(*this);
    driver->armed = LostCommitDriver::Loss::undecidable;
    const std::string failure = settle(family.write(*this));
    EXPECT_EQ(failure.rfind(std::string(family.verb) + "结果未知：", 0), 0u) << failure;

    ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }, 10000));
    EXPECT_EQ(recorder.notices, std::vector<std::string>{writeUndecidedText(family.verb)});
    test::expectLineDecided(*this, family, writeUndecidedText(family.verb));
    EXPECT_EQ(family.rows(*this), filled(family.before, next, minLevel));
    EXPECT_TRUE(activity().empty());

    ASSERT_EQ(settle(family.retry(*this)), "");
    test::expectTriedOnce(*this, family, false, {}, minLevel);
    test::drainEvents();
    EXPECT_EQ(recorder.notices.size(), 1u);
    Database::instance().disconnect();
    vm.reset();
  }
}

}  // namespace
}  // namespace zelk
