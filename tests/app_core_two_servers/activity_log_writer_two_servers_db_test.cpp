// The activity log's writer with two servers of one flavor: an entry waits for
// the database its write was made in, whichever is connected meanwhile. Each
// test takes both servers when its process starts (TWO_SERVERS).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app_core/activity_log_writer_db_fixture.hpp"
#include "database/write_receipt.hpp"
#include "event/activity_log_spill.hpp"
#include "support/qt_wait.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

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
