// The activity log's writer against the real server, reached through a
// loopback relay that stalls the stream at an entry's INSERT, after the writes
// it records committed: the entries wait, are written once the server answers
// again, in their order, each once (also when the stalled INSERT reaches the
// server after all), and the feed marks them as not stored until they are.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app_core/activity_log_writer_db_fixture.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "core_fakes.hpp"
#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "database/write_receipt.hpp"
#include "event/activity_log_spill.hpp"
#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "support/editor_config.hpp"
#include "support/qt_wait.hpp"
#include "support/relayed_config.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

// What the feed shows: "name stored|waiting", newest first.
std::vector<std::string> feed(const DashboardReadViewModel& vm) {
  std::vector<std::string> out;
  for (const auto& e : vm.activities.value()) out.push_back(e.entityName + (e.stored ? " stored" : " waiting"));
  return out;
}

TEST_F(ActivityLogWriterDbTest, EntriesStalledAfterTheirWritesAreStoredOnceInOrderWhenTheServerAnswers) {
  for (const bool arrives : {true, false}) {
    SCOPED_TRACE(arrives ? "the stalled INSERT reaches the server after all" : "the stalled INSERT is dropped");
    guard_.admin().exec("delete from zelk.activity_log");
    const int before = failures();
    DashboardReadViewModel vm(std::make_shared<test::FakeVersionRepository>(), std::make_shared<ActivityLogRepository>(),
                              std::make_shared<test::FakeFeatureRepository>(), bus, writer);
    const auto loaded = vm.initSignals();
    ASSERT_TRUE(test::pumpUntil([&] { return loaded.isFinished(); }));

    writer->recordBestEffort(entry(1));
    ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(10)));
    relay->holdWhen(carrying(entry(2).token));
    for (int n = 2; n <= 4; ++n) writer->recordBestEffort(entry(n));
    ASSERT_TRUE(relay->waitHolding());
    // The try fails (its link ends); the entries wait, and the feed says so.
    ASSERT_TRUE(test::pumpUntil([&] { return failures() > before; }));
    EXPECT_EQ(writer->pending().size(), 3u);
    ASSERT_TRUE(test::pumpUntil([&] { return vm.activities.value().size() == 4; }));
    EXPECT_EQ(feed(vm), (std::vector<std::string>{"写入 4 waiting", "写入 3 waiting", "写入 2 waiting", "写入 1 stored"}));
    EXPECT_EQ(vm.usageCount.value(), 1);
    EXPECT_EQ(scalar("select count(*) from zelk.activity_log"), "1");

    if (!arrives) relay->cut();
    relay->resume();
    ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
    EXPECT_EQ(scalar("select count(*) from zelk.activity_log"), "4");
    EXPECT_EQ(scalar("select count(distinct entry_token) from zelk.activity_log"), "4");
    EXPECT_EQ(scalar("select group_concat(concat(entity_name, '/', entity_key, '/', action_type) order by id)"
                     " from zelk.activity_log"),
              "写入 1/1/update,写入 2/2/delete,写入 3/3/update,写入 4/4/delete");
    ASSERT_TRUE(test::pumpUntil([&] { return vm.usageCount.value() == 4; }));
    EXPECT_EQ(feed(vm), (std::vector<std::string>{"写入 4 stored", "写入 3 stored", "写入 2 stored", "写入 1 stored"}));
  }
}

// A new entry is the sign that the server answers again: the one that failed
// before it goes at once, ahead of it, without waiting out its pause.
TEST_F(ActivityLogWriterDbTest, ANewEntryTakesTheOneWaitingAlong) {
  writer = std::make_shared<ActivityLogService>(std::make_shared<ActivityLogRepository>(), bus,
                                                ActivityLogRetry{std::chrono::hours(1), std::chrono::hours(1)});
  relay->holdWhen(carrying(entry(1).token));
  writer->recordBestEffort(entry(1));
  ASSERT_TRUE(relay->waitHolding());
  ASSERT_TRUE(test::pumpUntil([&] { return failures() > 0; }));
  relay->cut();
  relay->resume();
  writer->recordBestEffort(entry(2));
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  EXPECT_EQ(scalar("select group_concat(entity_name order by id) from zelk.activity_log"), "写入 1,写入 2");
}

// An entry recorded while the try of the one before it is still on its way
// is that sign too: once the try fails, the one waiting goes again at once.
TEST_F(ActivityLogWriterDbTest, AnEntryRecordedDuringAFailingTryTakesTheOneWaitingAlong) {
  writer = std::make_shared<ActivityLogService>(std::make_shared<ActivityLogRepository>(), bus,
                                                ActivityLogRetry{std::chrono::hours(1), std::chrono::hours(1)});
  relay->endHeldAnswers(false);  // the try stays on its way until the cut ends it
  relay->holdWhen(carrying(entry(1).token));
  writer->recordBestEffort(entry(1));
  ASSERT_TRUE(relay->waitHolding());
  writer->recordBestEffort(entry(2));
  relay->cut();
  relay->resume();
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  EXPECT_EQ(scalar("select group_concat(entity_name order by id) from zelk.activity_log"), "写入 1,写入 2");
}

// A try that fails loses nothing: the log says the entry is kept (a warning),
// and that it is stored once it is; no error. An entry stored at its first
// try says nothing.
TEST_F(ActivityLogWriterDbTest, AFailedTryIsLoggedAsKeptAndItsEntryAsStoredOnceItIs) {
  relay->holdWhen(carrying(entry(1).token));
  writer->recordBestEffort(entry(1));
  ASSERT_TRUE(relay->waitHolding());
  ASSERT_TRUE(test::pumpUntil([&] { return failures() > 0; }));
  relay->cut();
  relay->resume();
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  writer->recordBestEffort(entry(3));
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  EXPECT_EQ(scalar("select group_concat(entity_name order by id) from zelk.activity_log"), "写入 1,写入 3");
  const auto logged = lines();
  ASSERT_GE(logged.size(), 2u);
  for (std::size_t i = 0; i + 1 < logged.size(); ++i) {
    EXPECT_EQ(logged[i].rfind("W 活动日志暂未写入，已保留待重试: creature_template 更新 写入 1: ", 0), 0u) << logged[i];
  }
  EXPECT_EQ(logged.back(), "D 活动日志已写入: creature_template 更新 写入 1");
  EXPECT_EQ(errors(), 0);
}

// A try that finds no connection fails and its entry waits, even when a
// connect comes right after that look: the INSERT never goes through a
// connection the writer did not look at.
TEST_F(ActivityLogWriterDbTest, AnEntryTriedWithoutAConnectionWaitsForALookThatFindsOne) {
  Database::instance().disconnect();
  auto looks = std::make_shared<std::atomic<int>>(0);
  writer = std::make_shared<ActivityLogService>(
      std::make_shared<ActivityLogRepository>(), bus,
      ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)}, nullptr,
      [this, looks] {
        ActivityLogService::Connected now = ActivityLogService::connected();
        // The first look is the entry's own, as it is recorded; the writer's first follows it.
        if (looks->fetch_add(1) == 1) Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
        return now;
      });
  ActivityLogEntity e = entry(1);
  e.token = newReceiptToken();
  writer->recordBestEffort(e);
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  EXPECT_GE(looks->load(), 3);
  EXPECT_EQ(failures(), 1) << "written through the connection made after the look";
  EXPECT_EQ(scalar("select count(*) from zelk.activity_log where entry_token = '" + e.token + "'"), "1");
  EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace zelk
