// Every write path with the server stalled between the data's COMMIT and the
// activity entry's INSERT (a loopback relay holds the stream at that INSERT
// until the client gives up): the data stays, the entry waits and is stored
// once the server answers again, whether the held INSERT reaches it after all
// or is dropped; every write leaves exactly one entry, in the order of the
// writes, and the feed shows an entry as stored only once it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_core/core_fakes.hpp"
#include "app_core/zelk_schema_guard.hpp"
#include "app_data/write_path_families.hpp"
#include "database/migration_runner.hpp"
#include "event/activity_log_listener.hpp"
#include "event/activity_log_service.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "support/relayed_config.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"

namespace zelk {
namespace {

using test::families;
using test::filled;
using test::settle;
using test::TcpRelay;

// The entry's INSERT: its prepare, or its execution, which carries its module and action.
TcpRelay::HoldWhen entryInsert(std::string module, std::string action) {
  return [module = std::move(module), action = std::move(action)](std::span<const std::uint8_t> payload) {
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    if (text.find("insert into zelk.activity_log") == 1) return true;
    return !payload.empty() && payload[0] == 0x17 && text.find(module) != std::string_view::npos &&
           text.find(action) != std::string_view::npos;
  };
}

// Every packet once one that `written` matches has gone through: the write is
// answered, whatever follows it stalls.
TcpRelay::HoldWhen after(TcpRelay::HoldWhen written) {
  auto passed = std::make_shared<std::atomic<bool>>(false);
  return [passed, written = std::move(written)](std::span<const std::uint8_t> payload) {
    if (passed->load()) return true;
    if (written(payload)) passed->store(true);
    return false;
  };
}

// An INSERT or UPDATE of `table`: its text, or the execution of its prepare.
TcpRelay::HoldWhen writeOf(std::string table) {
  auto prepared = std::make_shared<std::atomic<bool>>(false);
  return [prepared, table = std::move(table)](std::span<const std::uint8_t> payload) {
    if (payload.empty()) return false;
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    const bool writes = (text.find("insert into ") == 1 || text.find("update ") == 1) && text.find(table) != std::string_view::npos;
    if (payload[0] == 0x16 && writes) prepared->store(true);
    if (payload[0] == 0x03) return writes;
    return payload[0] == 0x17 && prepared->exchange(false);
  };
}

class StalledActivityLogDbTest : public test::RelayedWritePathDbTest {
 protected:
  void SetUp() override {
    RelayedWritePathDbTest::SetUp();
    listener = std::make_shared<ActivityLogListener>(bus, [this]() -> ActivityLogService& { return *writer; });
    listener->start();
    LoggerUtil::instance().setSink([this](LogLevel level, const std::string& message, const std::string&) {
      std::lock_guard lock(mu_);
      // A try that failed: its entry is kept, not lost.
      if (level == LogLevel::warning && message.rfind("活动日志暂未写入，已保留待重试: ", 0) == 0) ++failures_;
      if (level == LogLevel::error && message.rfind("写入活动日志失败", 0) == 0) ++errors_;
    });
  }
  void TearDown() override {
    {
      std::lock_guard lock(mu_);
      EXPECT_EQ(errors_, 0);
    }
    if (relay) relay->resume();
    listener.reset();
    writer.reset();
    LoggerUtil::instance().setSink(nullptr);
    RelayedWritePathDbTest::TearDown();
  }
  void startCase() {
    RelayedWritePathDbTest::startCase([] { MigrationRunner(Database::instance().quib()).run(); });
  }
  int failures() {
    std::lock_guard lock(mu_);
    return failures_;
  }

  test::ZelkSchemaGuard guard_;
  std::shared_ptr<ActivityLogService> writer = std::make_shared<ActivityLogService>(
      std::make_shared<ActivityLogRepository>(), bus,
      ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)});
  std::shared_ptr<ActivityLogListener> listener;
  std::mutex mu_;
  int failures_ = 0;
  int errors_ = 0;  // nothing is lost in these tests
};

TEST_F(StalledActivityLogDbTest, EveryWriteLeavesOneEntryInOrderWhenTheLogWriteStalls) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  DashboardReadViewModel feed(std::make_shared<test::FakeVersionRepository>(),
                              std::make_shared<test::FakeActivityLogRepository>(),
                              std::make_shared<test::FakeFeatureRepository>(), bus, writer);
  const auto loaded = feed.initSignals();
  ASSERT_TRUE(test::pumpUntil([&] { return loaded.isFinished(); }));

  std::vector<std::string> written;
  bool arrives = false;
  for (const auto& family : families()) {
    arrives = !arrives;
    SCOPED_TRACE(std::string(family.name) + (arrives ? ", the held INSERT arrives" : ", the held INSERT is dropped"));
    startCase();
    family.setUp(*this);
    const std::string line = family.log;
    const auto space = line.find(' ');
    relay->holdWhen(entryInsert(line.substr(0, space), line.substr(space + 1)));
    const int before = failures();
    // The write's own outcome is not this test's: what follows it (a refresh) meets the stall too.
    const auto write = family.write(*this);
    ASSERT_TRUE(test::pumpUntil([&] { return failures() > before; }, 30000));
    EXPECT_EQ(family.rows(*this), filled(family.landed, next, minLevel));
    ASSERT_EQ(writer->pending().size(), 1u);
    ASSERT_TRUE(test::pumpUntil([&] { return !feed.activities.value().empty(); }));
    EXPECT_FALSE(feed.activities.value().front().stored);

    if (!arrives) relay->cut();
    relay->resume();
    ASSERT_TRUE(test::pumpUntil([&] { return write.isFinished(); }, 30000));
    ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
    written.push_back(line);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zelk.activity_log"), std::to_string(written.size()));
    Database::instance().disconnect();
    vm.reset();
  }
  std::string logged;
  for (const auto& line : written) logged += (logged.empty() ? "" : ",") + line;
  EXPECT_EQ(scalar("SELECT GROUP_CONCAT(CONCAT(module, ' ', action_type) ORDER BY id) FROM zelk.activity_log"), logged);
  EXPECT_EQ(scalar("SELECT COUNT(DISTINCT entry_token) FROM zelk.activity_log"), std::to_string(written.size()));
  ASSERT_TRUE(test::pumpUntil([&] {
    const auto& shown = feed.activities.value();
    return shown.size() == written.size() &&
           std::all_of(shown.begin(), shown.end(), [](const ActivityLogEntity& e) { return e.stored; });
  }));
  EXPECT_EQ(feed.usageCount.value(), std::int64_t(written.size()));
}

// The server stalls right after a write (its answer came): the entry waits,
// and is stored as the user saw the record when it was written (the list's
// translated name, the looted item's), not as a read after the write, which
// the stall fails, would leave it (the item's own name, the row's key).
TEST_F(StalledActivityLogDbTest, AnEntryThatWaitedKeepsTheNameTheRecordWasWrittenUnder) {
  const struct {
    const char* name;
    std::function<QFuture<void>()> write;
    std::function<TcpRelay::HoldWhen()> written;
    const char* logged;  // module, action, name and key
  } cases[] = {
      {"an item's save", [this] {
         auto item = std::make_shared<ItemTemplateDetailViewModel>(std::make_shared<ItemTemplateRepository>(), bus);
         vm = item;
         EXPECT_EQ(settle(item->initSignals(25)), "");
         item->form().intController("itemLevel").init(7);
         return item->persist();
       },
       [] { return TcpRelay::query("COMMIT"); }, "item_template update 破损的短剑 25"},
      {"a new kill-loot row", [this] {
         auto loot = std::make_shared<CreatureLootTemplateLinkedListViewModel>(
             std::make_shared<CreatureLootTemplateRepository>(), bus);
         vm = loot;
         EXPECT_EQ(settle(loot->setLinkKey(3)), "");
         EXPECT_EQ(settle(loot->create()), "");
         loot->itemController().init(37);
         return loot->persist();
       },
       [this] {
         // A table that cannot roll back is written by an autocommitted statement: its write is the commit.
         const std::string engine = scalar("SELECT ENGINE FROM information_schema.tables WHERE table_schema = '" +
                                           scratch_->name() + "' AND table_name = 'creature_loot_template'");
         return engine == "InnoDB" ? TcpRelay::query("COMMIT") : writeOf("creature_loot_template");
       },
       "creature_loot_template create 破损的斧头 3/37/0/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startCase();
    scratch_->copyWorldTable("creature_loot_template");
    setLocale(true);
    const int before = failures();
    relay->holdWhen(after(c.written()));
    const auto write = c.write();
    ASSERT_TRUE(test::pumpUntil([&] { return failures() > before; }, 30000));
    ASSERT_EQ(writer->pending().size(), 1u);
    relay->cut();
    relay->resume();
    ASSERT_TRUE(test::pumpUntil([&] { return write.isFinished(); }, 30000));
    ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(CONCAT_WS(' ', module, action_type, entity_name, entity_key)) FROM "
                     "zelk.activity_log"),
              c.logged);
    exec("DELETE FROM zelk.activity_log");
    Database::instance().disconnect();
    vm.reset();
  }
}

// The first try of an entry reaches the server only long after it was sent
// (a server stopped between the data's COMMIT and the entry's INSERT): the
// entry still carries the moment of its write, whether that try is answered
// late within its limit, or times out and it or a later one is stored.
TEST_F(StalledActivityLogDbTest, AnEntryWhoseFirstTryWasHeldKeepsTheTimeOfItsWrite) {
  copyTables();
  test::Family family;
  for (const auto& f : families()) {
    if (std::string(f.name) == "main form, update") family = f;
  }
  ASSERT_TRUE(family.setUp);
  const std::string line = family.log;
  const auto space = line.find(' ');
  const std::string module = line.substr(0, space);
  const std::string action = line.substr(space + 1);
  const struct {
    const char* name;
    bool timesOut;
    bool arrives;
  } cases[] = {
      {"answered late, within its limit", false, true},
      {"timed out, the held try arrives", true, true},
      {"timed out, the held try is dropped", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Within its limit the held try waits; timed out, its client loses the link at once, as at its limit.
    heldAnswer = c.timesOut ? test::HeldAnswer::ends : test::HeldAnswer::waits;
    startCase();
    family.setUp(*this);
    // The INSERT's execution, which carries the entry's time: it reaches the server as late as it is held.
    relay->holdWhen([module, action](std::span<const std::uint8_t> payload) {
      const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
      return !payload.empty() && payload[0] == 0x17 && text.find(module) != std::string_view::npos &&
             text.find(action) != std::string_view::npos;
    });
    const int before = failures();
    const auto write = family.write(*this);
    if (c.timesOut) {
      ASSERT_TRUE(test::pumpUntil([&] { return failures() > before; }, 30000));
    } else {
      ASSERT_TRUE(test::pumpUntil([&] { return relay->holding(); }, 30000));
    }
    ASSERT_EQ(writer->pending().size(), 1u);
    const qint64 madeAt = writer->pending().front().createdAt.toSecsSinceEpoch();
    // Held well past the resolution of created_at: a time counted from the server's reading it shows.
    test::pumpUntil([] { return false; }, 3000);
    if (!c.arrives) relay->cut();
    relay->resume();
    ASSERT_TRUE(test::pumpUntil([&] { return write.isFinished(); }, 30000));
    ASSERT_TRUE(writer->waitUntilStored(std::chrono::seconds(30)));
    if (!c.timesOut) {
      EXPECT_EQ(failures(), before);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zelk.activity_log"), "1");
    const qint64 stored = std::stoll(scalar("SELECT UNIX_TIMESTAMP(created_at) FROM zelk.activity_log"));
    EXPECT_LE(std::abs(stored - madeAt), 1) << "stored " << stored << ", written " << madeAt;
    exec("DELETE FROM zelk.activity_log");
    Database::instance().disconnect();
    vm.reset();
  }
}

}  // namespace
}  // namespace zelk
