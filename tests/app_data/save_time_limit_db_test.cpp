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

}  // namespace
}  // namespace zelk
