// Every write path held at its COMMIT past the client's time-out by a loopback
// relay in front of the shared test server (the server itself never stops):
// the user reads that the outcome is not yet known, never "失败"; once the
// server answers (the held COMMIT arrives after all) or the connection is cut
// (it never arrives), the user is told what became of it; the rows and the
// activity log are what landed, and the next try updates or writes once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app_data/write_path_families.hpp"
#include "support/relayed_config.hpp"

namespace zelk {
namespace {

using test::families;
using test::filled;
using test::expectDecidedThenTriedAgain;
using test::expectNotYetKnown;
using test::LineHistory;
using test::settle;
using test::TcpRelay;

class HeldWriteDbTest : public test::WritePathDbTest {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(locale_);
  }
  void TearDown() override {
    if (relay) relay->resume();
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }

  // A fresh copy of the fixture's rows, reached through a new relay with a short command time-out.
  void startCase() {
    Database::instance().disconnect();
    copyTables();
    const quib::MysqlConfig config = test::throughRelay(test::editorConfig(scratch_->name()), relay);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(config), nullptr);
    useWriteReceipts();
    recorder.entries.clear();
    recorder.notices.clear();
  }
  std::unique_ptr<TcpRelay> relay;
};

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

}  // namespace
}  // namespace zelk
