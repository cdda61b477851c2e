// A main form's save while the server does not answer: held by the relay in
// the middle of a statement, behind another session's table lock, stopped
// with no connection open, or gone. The save gives up at the first statement
// that waited past its limit, sends nothing after it, and is told once that it
// was not done, never as a login problem; nothing of it lands later. The
// held statement waits out the editor's own limit, which every other
// statement of the save has too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "support/relayed_config.hpp"
#include "support/test_database.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

// The client packets the relay saw, as the command byte and its text.
class SeenClientPackets {
 public:
  // Records every packet; holds the first one `holds` picks (none: holds nothing).
  TcpRelay::HoldWhen recorder(std::function<bool(std::span<const std::uint8_t>)> holds = {}) {
    return [this, holds = std::move(holds)](std::span<const std::uint8_t> payload) {
      std::lock_guard lock(mu_);
      seen_.emplace_back(payload.begin(), payload.end());
      return holds && holds(payload);
    };
  }
  // Statements prepared whose SQL starts with `sql` (in any case).
  int prepared(const std::string& sql) const {
    std::lock_guard lock(mu_);
    const TcpRelay::HoldWhen matches = TcpRelay::prepare(sql);
    int n = 0;
    for (const auto& p : seen_) n += matches(p) ? 1 : 0;
    return n;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::vector<std::uint8_t>> seen_;
};

class SaveTimeLimitDbTest : public test::RelayedWritePathDbTest {
 protected:
  SaveTimeLimitDbTest() { heldAnswer = test::HeldAnswer::waits; }

  // The main form of quest 1 with MinLevel changed, ready to save.
  test::Family mainForm() {
    for (const auto& family : test::families()) {
      if (std::string(family.name) == "main form, update") return family;
    }
    ADD_FAILURE() << "no main form family";
    return {};
  }
};

constexpr const char* kSaveNotDone = "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：";

TEST_F(SaveTimeLimitDbTest, ASaveThatWaitedPastItsLimitIsToldOnceAsNotDoneAndSendsNothingAfter) {
  copyTables();
  const std::string minLevel = scalar("SELECT MinLevel FROM " + table("quest_template") + " WHERE ID = 1");
  struct Case {
    const char* name;
    // Stops the server as the case says, before the save; returns what lets it go on.
    // Given the relay and the quest table.
    std::function<std::function<void()>(std::unique_ptr<TcpRelay>&, const std::string&, SeenClientPackets&)> stop;
    std::string told;
  };
  const std::vector<Case> cases = {
      {"held at the save's first statement",
       [](std::unique_ptr<TcpRelay>& relay, const std::string&, SeenClientPackets& seen) {
         relay->holdWhen(seen.recorder([](auto) { return true; }));
         return std::function<void()>([&relay] { relay->resume(); });
       },
       std::string(kSaveNotDone) + "等待数据库应答超过 10 秒）"},
      {"held in the middle of the UPDATE",
       [](std::unique_ptr<TcpRelay>& relay, const std::string&, SeenClientPackets& seen) {
         auto prepared = std::make_shared<bool>(false);
         relay->holdWhen(seen.recorder([prepared](std::span<const std::uint8_t> payload) {
           if (TcpRelay::prepare("UPDATE")(payload)) *prepared = true;
           return *prepared && TcpRelay::execute()(payload);
         }));
         return std::function<void()>([&relay] { relay->resume(); });
       },
       std::string(kSaveNotDone) + "等待数据库应答超过 10 秒）"},
      {"behind another session's table lock",
       [](std::unique_ptr<TcpRelay>& relay, const std::string& quests, SeenClientPackets& seen) {
         relay->holdWhen(seen.recorder());
         auto locker = std::make_shared<test::AdminConnection>();
         locker->exec("LOCK TABLES " + quests + " WRITE");
         return std::function<void()>([locker] { locker->exec("UNLOCK TABLES"); });
       },
       std::string(kSaveNotDone) + "等待数据库应答超过 10 秒）"},
      {"stopped with no connection open",
       [](std::unique_ptr<TcpRelay>& relay, const std::string&, SeenClientPackets& seen) {
         relay->cut();  // the pooled connection goes: the save needs a new one
         relay->holdWhen(seen.recorder([](auto) { return true; }));
         return std::function<void()>([&relay] { relay->resume(); });
       },
       std::string(kSaveNotDone) + "等待新的数据库连接超过 10 秒）"},
      {"gone",
       [](std::unique_ptr<TcpRelay>& relay, const std::string&, SeenClientPackets& seen) {
         relay->holdWhen(seen.recorder());
         relay.reset();  // nothing listens there any more
         return std::function<void()>([] {});
       },
       "无法连接数据库服务器，请确认主机地址和端口正确、数据库服务器已启动后重试（详情：无法连接到 127.0.0.1:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::Family family = mainForm();
    startCase();
    family.setUp(*this);
    ASSERT_EQ(family.rows(*this), test::filled(family.before, next, minLevel));
    const int accepted = relay->acceptedConnections();

    SeenClientPackets seen;
    const auto goOn = c.stop(relay, table("quest_template"), seen);
    const test::LineHistory shown(family.errorLine(*this));
    const std::string failure = test::settle(family.write(*this));

    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(seen.prepared("UPDATE"), std::string(c.name) == "held in the middle of the UPDATE" ? 1 : 0);
    // Given up where it waited: no connection opened after it for the write.
    if (relay && std::string(c.name) != "stopped with no connection open") {
      EXPECT_EQ(relay->acceptedConnections(), accepted);
    }
    goOn();
    EXPECT_EQ(family.rows(*this), test::filled(family.before, next, minLevel));
    // Told once, on the form's line, and nowhere else.
    EXPECT_TRUE(activity().empty());
    EXPECT_TRUE(recorder.notices.empty());
    std::vector<std::string> told;
    for (const auto& value : shown.values) {
      if (value) told.push_back(value->toStdString());
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(c.told, 0), 0u) << told[0];
    EXPECT_EQ(told[0].find("登录"), std::string::npos) << told[0];
    Database::instance().disconnect();
    vm.reset();
  }
}

// Creature 3's pickpocketing loot row of item 929 opened in its dialog, its
// chance changed: the loot tab names the save by the item as listed, read
// before the autocommitted UPDATE.
test::Family pickpocketLootUpdate() {
  using Loot = PickpocketingLootTemplateLinkedListViewModel;
  return {.name = "tab row dialog, loot row update",
          .verb = "保存",
          .setUp =
              [](test::WritePathDbTest& t) {
                t.next = "929";
                auto vm = std::make_shared<Loot>(std::make_shared<PickpocketingLootTemplateRepository>(), t.events());
                EXPECT_EQ(test::settle(vm->setLinkKey(3)), "");
                EXPECT_EQ(test::settle(vm->edit({.entry = 3, .item = 929})), "");
                vm->chanceController().init(50);
                t.vm = vm;
              },
          .write = [](test::WritePathDbTest& t) { return test::the<Loot>(t).persist(); },
          .retry = nullptr,
          .rows = [](test::WritePathDbTest& t) { return t.rows("pickpocketing_loot_template", "Item, Chance", "Entry = 3 AND Item = 929"); },
          .errorLine = [](test::WritePathDbTest& t) -> auto& { return test::the<Loot>(t).error; },
          .before = {},
          .landed = {},
          .afterRetry = {},
          .log = nullptr,
          .retryLog = nullptr,
          .landedNotice = {}};
}

// What the write's caller tells of its failure; empty when it succeeded.
std::string toldFailure(QFuture<void> write) {
  EXPECT_TRUE(test::pumpUntil([&] { return write.isFinished(); }));
  try {
    write.waitForFinished();
  } catch (...) {
    return zelkErrorMessage(std::current_exception());
  }
  return {};
}

// Every path's first statement is where it waits, whatever that statement is:
// a read that names the entry (a loot row by its item), the hourly clean-up of
// the receipts, the write itself. The one that ran out ends the write.
TEST_F(SaveTimeLimitDbTest, EveryWritePathHeldBeforeItWroteEndsAtTheFirstLimitAsNotDone) {
  std::vector<test::Family> paths;
  for (const auto& family : test::families()) {
    // A list names its rows as shown and reads nothing first.
    if (std::string(family.name).rfind("list ", 0) != 0) paths.push_back(family);
  }
  paths.push_back(test::pickpocketLootStore());
  paths.push_back(pickpocketLootUpdate());
  struct Case {
    const char* name;
    bool cut;            // the pooled connections go first: the write needs a new one
    const char* waited;  // what the message says waited
  };
  // Forty held statements: each waits out a limit of 2 s, not the editor's 10 s.
  statementLimit = std::chrono::seconds(2);
  const std::vector<Case> cases = {
      {"held at its first statement", false, "等待数据库应答超过 2 秒）"},
      {"stopped with no connection open", true, "等待新的数据库连接超过 2 秒）"},
  };
  for (const auto& family : paths) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(family.name) + ", " + c.name);
      startCase();
      family.setUp(*this);
      const auto before = family.rows(*this);
      if (c.cut) relay->cut();
      const int accepted = relay->acceptedConnections();
      SeenClientPackets seen;
      relay->holdWhen(seen.recorder([](auto) { return true; }));

      const test::LineHistory shown(family.errorLine(*this));
      const std::string told = toldFailure(family.write(*this));

      EXPECT_EQ(told.rfind(std::string(kSaveNotDone) + c.waited, 0), 0u) << told;
      // Once, on the line of the form or dialog where it was made.
      std::vector<std::string> lines;
      for (const auto& value : shown.values) {
        if (value) lines.push_back(value->toStdString());
      }
      EXPECT_EQ(lines, std::vector<std::string>{told});
      // Nothing waited a second limit: no connection was asked for after the one that ran out.
      EXPECT_EQ(relay->acceptedConnections(), accepted + (c.cut ? 1 : 0));
      relay->resume();
      EXPECT_EQ(family.rows(*this), before);
      EXPECT_TRUE(activity().empty());
      EXPECT_TRUE(recorder.notices.empty());
      Database::instance().disconnect();
      vm.reset();
    }
  }
}

}  // namespace
}  // namespace zelk
