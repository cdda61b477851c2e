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
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

// Every packet that carries `bytes` (an entry's token in its INSERT), or that
// prepares an INSERT of an entry on a new connection, stalls the stream.
TcpRelay::HoldWhen carrying(std::string bytes) {
  return [bytes = std::move(bytes)](std::span<const std::uint8_t> payload) {
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    return text.find(bytes) != std::string_view::npos || text.find("insert into zelk.activity_log") == 1;
  };
}

ActivityLogEntity entry(int n) {
  ActivityLogEntity e;
  e.module = "creature_template";
  e.actionType = n % 2 ? ActivityActionType::update : ActivityActionType::delete_;
  e.entityName = "写入 " + std::to_string(n);
  e.entityKey = std::to_string(n);
  e.createdAt = QDateTime::currentDateTime();
  e.token = "0000000000000000000000000000000" + std::to_string(n);
  return e;
}

class ActivityLogWriterDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    ownConfig = test::throughRelay(test::editorConfig(test::dbEnv().worldDatabase), relay);
    Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
    MigrationRunner(Database::instance().quib()).run();
    LoggerUtil::instance().setSink([this](LogLevel level, const std::string& message, const std::string&) {
      std::lock_guard lock(mu_);
      // A try that failed: its entry is kept, not lost.
      if (level == LogLevel::warning && message.rfind("活动日志暂未写入，已保留待重试: ", 0) == 0) ++failures_;
      if (level == LogLevel::error && message.rfind("写入活动日志失败", 0) == 0) ++errors_;
      if (message.rfind("活动日志", 0) == 0) lines_.push_back((level == LogLevel::debug ? "D " : "W ") + message);
    });
  }
  void TearDown() override {
    if (relay) relay->resume();
    writer.reset();
    LoggerUtil::instance().setSink(nullptr);
    Database::instance().disconnect();
    relay.reset();
  }
  int failures() {
    std::lock_guard lock(mu_);
    return failures_;
  }
  int errors() {
    std::lock_guard lock(mu_);
    return errors_;
  }
  // The writer's lines of entries kept and stored, "W …" / "D …".
  std::vector<std::string> lines() {
    std::lock_guard lock(mu_);
    return lines_;
  }
  std::string scalar(const std::string& sql) { return guard_.admin().scalar(sql).value_or("<null>"); }

  test::ZelkSchemaGuard guard_;
  std::unique_ptr<TcpRelay> relay;
  quib::MysqlConfig ownConfig;  // the test server, through the relay
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::shared_ptr<ActivityLogService> writer = std::make_shared<ActivityLogService>(
      std::make_shared<ActivityLogRepository>(), bus,
      ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)});
  std::mutex mu_;
  int failures_ = 0;
  int errors_ = 0;  // error lines: an entry lost
  std::vector<std::string> lines_;
};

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
    // The try times out; the entries wait, and the feed says so.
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

// Two servers of one flavor: an entry whose write failed waits while the
// editor is connected to another server, is not written into that one's log,
// and is written into its own once that is connected again; one still waiting
// at the end is kept for its own database, not for the one connected then.
TEST_F(ActivityLogWriterDbTest, AnEntryGoesOnlyToTheServerItsWriteWasMadeOn) {
  const auto other = test::secondServer();
  if (!other) GTEST_SKIP() << "needs a second server of this flavor (scripts/test with ZELK_DB_SERVERS=2 or more)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto spill = std::make_shared<ActivityLogSpill>(std::filesystem::path(dir.path().toStdString()) / "waiting.json");
  writer = std::make_shared<ActivityLogService>(std::make_shared<ActivityLogRepository>(), bus,
                                                ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)},
                                                spill, &ActivityLogService::connected);
  const quib::MysqlConfig otherConfig = test::editorConfig(other->worldDatabase, *other);
  test::AdminConnection otherAdmin(*other);
  const auto connectOther = [&] {
    Database::instance().connect(otherConfig, [](const quib::QuibQuery&) {});
    MigrationRunner(Database::instance().quib()).run();
  };
  // Fresh tokens: the other server's log outlives this test.
  const auto fresh = [](const std::string& name) {
    ActivityLogEntity e = entry(1);
    e.entityName = name;
    e.token = newReceiptToken();
    return e;
  };
  const auto stored = [](test::AdminConnection& admin, const ActivityLogEntity& e) {
    return admin.scalar("select count(*) from zelk.activity_log where entry_token = '" + e.token + "'").value_or("");
  };
  const std::string own = ActivityLogService::connectionTarget();

  const ActivityLogEntity waiting = fresh("等待");
  relay->holdWhen(carrying(waiting.token));
  writer->recordBestEffort(waiting);
  ASSERT_TRUE(relay->waitHolding());
  ASSERT_TRUE(test::pumpUntil([&] { return failures() > 0; }));
  relay->cut();
  relay->resume();

  connectOther();
  const std::string elsewhere = ActivityLogService::connectionTarget();
  ASSERT_NE(elsewhere, own);
  // An entry of the other server goes now, and takes nothing of the first along.
  const ActivityLogEntity there = fresh("别处");
  writer->recordBestEffort(there);
  // The row can be seen on the server before the writer has its answer and drops the entry from its list.
  ASSERT_TRUE(test::pumpUntil(
      [&] { return stored(otherAdmin, there) == "1" && writer->pending().size() == 1u; }, 30000));
  EXPECT_EQ(stored(otherAdmin, waiting), "0");
  ASSERT_EQ(writer->pending().size(), 1u);
  EXPECT_EQ(writer->pending().front().token, waiting.token);

  Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  EXPECT_EQ(stored(guard_.admin(), waiting), "1");
  EXPECT_EQ(stored(guard_.admin(), there), "0");
  EXPECT_EQ(stored(otherAdmin, waiting), "0");

  // Waiting at the end while the other server is connected: kept for its own.
  const ActivityLogEntity left = fresh("未写入");
  relay->holdWhen(carrying(left.token));
  const int before = failures();
  writer->recordBestEffort(left);
  ASSERT_TRUE(relay->waitHolding());
  ASSERT_TRUE(test::pumpUntil([&] { return failures() > before; }));
  relay->cut();
  relay->resume();
  connectOther();
  const ActivityLogEntity later = fresh("随后");
  writer->recordBestEffort(later);
  ASSERT_TRUE(test::pumpUntil([&] { return stored(otherAdmin, later) == "1"; }, 30000));
  writer.reset();
  EXPECT_EQ(stored(otherAdmin, left), "0");
  EXPECT_TRUE(spill->take(elsewhere).empty());
  const auto kept = spill->take(own);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().token, left.token);
  EXPECT_EQ(stored(guard_.admin(), left), "0");
  otherAdmin.exec("delete from zelk.activity_log where entry_token in ('" + there.token + "', '" + later.token + "')");
}

// A reconnect to another server right after the writer looked which database
// is connected, before the entry's INSERT: the INSERT goes through the
// connection it looked at (closed by then: it reaches that database or fails
// and waits), never into the log of the one connected since.
TEST_F(ActivityLogWriterDbTest, AReconnectRightAfterTheLookSendsNoEntryToTheOtherServer) {
  const auto other = test::secondServer();
  if (!other) GTEST_SKIP() << "needs a second server of this flavor (scripts/test with ZELK_DB_SERVERS=2 or more)";
  const quib::MysqlConfig otherConfig = test::editorConfig(other->worldDatabase, *other);
  test::AdminConnection otherAdmin(*other);
  Database::instance().connect(otherConfig, [](const quib::QuibQuery&) {});
  MigrationRunner(Database::instance().quib()).run();
  Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
  const std::string own = ActivityLogService::connectionTarget();
  const auto stored = [](test::AdminConnection& admin, const ActivityLogEntity& e) {
    return admin.scalar("select count(*) from zelk.activity_log where entry_token = '" + e.token + "'").value_or("");
  };
  auto reconnect = std::make_shared<std::atomic<bool>>(true);
  writer = std::make_shared<ActivityLogService>(
      std::make_shared<ActivityLogRepository>(), bus,
      ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)}, nullptr,
      [reconnect, otherConfig] {
        ActivityLogService::Connected now = ActivityLogService::connected();
        if (reconnect->exchange(false)) Database::instance().connect(otherConfig, [](const quib::QuibQuery&) {});
        return now;
      });
  ActivityLogEntity e = entry(1);
  e.token = newReceiptToken();
  e.target = own;
  writer->recordBestEffort(e);
  ASSERT_TRUE(test::pumpUntil([&] { return failures() > 0 || writer->pending().empty(); }, 30000));
  EXPECT_EQ(stored(otherAdmin, e), "0") << "written into the log of the server connected after the look";

  Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
  ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
  writer.reset();
  EXPECT_EQ(stored(guard_.admin(), e), "1");
  EXPECT_EQ(stored(otherAdmin, e), "0");
  otherAdmin.exec("delete from zelk.activity_log where entry_token = '" + e.token + "'");
}

}  // namespace
}  // namespace zelk
