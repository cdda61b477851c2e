// The repository foundation over a recording driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/argument_error.hpp"
#include "quib/recording_driver.hpp"
#include "repository/repository_mixin.hpp"

namespace zelk {
namespace {

// Exercises the shared repository helpers (id allocation, identifier quoting, write maps, the
// locale switch, page offsets) against a driver that logs each statement and replays queued rows,
// so no server is involved. Tests begin disconnected and call connect() only when they need a
// database. Rows pushed onto the driver's results must be queued before the call that reads them.
// Database and ServiceLocator are process-wide singletons, so the fixture clears both after each
// test.
class Repo : public RepositoryMixin {};

class RepositoryMixinTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT left the test early, so a connection or registered settings cannot
  // leak into the next one.
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }
  void connect() { Database::instance().connect(driver, nullptr); }

  // The fixture keeps its own reference: the log and the closed count stay readable after Database
  // has moved on to another driver.
  std::shared_ptr<quib::test::RecordingDriver> driver = std::make_shared<quib::test::RecordingDriver>();
  Repo repo;
};

// Another exception type is not caught here and fails the test by escaping.
void expectIdentifierError(const std::function<void()>& f, const std::string& offending) {
  try {
    f();
    // Without this line a call that returned normally would pass unnoticed.
    ADD_FAILURE() << "accepted " << offending;
  } catch (const quib::ArgumentError& e) {
    EXPECT_EQ(e.name(), "identifier");
    EXPECT_EQ(e.message(), "expected a plain [A-Za-z0-9_] identifier");
    EXPECT_EQ(e.invalidValue(), offending);
  }
}

TEST_F(RepositoryMixinTest, QuibBeforeConnectFails) {
  try {
    repo.quib();
    FAIL();
  } catch (const DatabaseNotConnectedException& e) {
    EXPECT_STREQ(e.what(), "database not connected; call Database.instance.connect() first");
  }
  EXPECT_THROW(Database::instance().quib(), DatabaseNotConnectedException);
}

TEST_F(RepositoryMixinTest, ReconnectClosesTheOldDriverAndKeepsHandlesAlive) {
  connect();
  quib::Quib held = repo.quib();
  Database::instance().connect(std::make_shared<quib::test::RecordingDriver>(), nullptr);
  EXPECT_EQ(driver->closed, 1);
  EXPECT_NE(repo.quib().driver(), held.driver());
  held.statement("select 1");  // the old handle still reaches its own driver, in a transaction of its own
  // Must stop the test here: with fewer than three entries the unsigned size() - 3 below would
  // wrap around.
  ASSERT_GE(driver->log.size(), 3u);
  const std::vector<std::string> tail = {driver->log[driver->log.size() - 3].sql, driver->log[driver->log.size() - 2].sql,
                                         driver->log.back().sql};
  EXPECT_EQ(tail, (std::vector<std::string>{"START TRANSACTION", "select 1", "COMMIT"}));
}

TEST_F(RepositoryMixinTest, PrepareWriteJsonQuotesEveryKeyInOrder) {
  quib::ValueMap out = RepositoryMixin::prepareWriteJson({{"entry", 1}, {"name", "x"}, {"t.q", 2}});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], (std::pair<std::string, quib::Value>{"`entry`", std::int64_t{1}}));
  EXPECT_EQ(out[1], (std::pair<std::string, quib::Value>{"`name`", std::string("x")}));
  EXPECT_EQ(out[2].first, "`t`.`q`");
  expectIdentifierError([] { RepositoryMixin::prepareWriteJson({{"a-b", 1}}); }, "a-b");
  // A key that is already quoted is refused, not passed through, so callers hand over bare names.
  expectIdentifierError([] { RepositoryMixin::prepareWriteJson({{"`q`", 1}}); }, "`q`");
}

TEST_F(RepositoryMixinTest, IdentifierRule) {
  const std::pair<const char*, const char*> ok[] = {
      {"creature_template", "`creature_template`"}, {"zelk.dbc_spell", "`zelk`.`dbc_spell`"}, {"a1", "`a1`"}};
  for (const auto& [text, quoted] : ok) EXPECT_EQ(quoteIdentifier(text), quoted);
  // Covers empty parts around a dot as well as bad characters; the no-break space is outside
  // ASCII, so a check for plain blanks alone would miss it.
  for (const char* bad : {"", "a b", "a;drop", "名字", "a-b", "x'", "`entry`", "a`b", "a.", ".a", "a..b", " a",
                          "a\tb", "a\u00a0"}) {
    EXPECT_FALSE(isPlainIdentifier(bad)) << bad;
    expectIdentifierError([&] { quoteIdentifier(bad); }, bad);
  }
}

TEST_F(RepositoryMixinTest, NextMaxPlusOneSql) {
  connect();
  driver->results.push_back({quib::test::row({{"max_id", std::int64_t{41}}})});
  // The stored maximum 41 gives 41 + 1 = 42; the 100 would count only if there were no maximum.
  EXPECT_EQ(repo.nextMaxPlusOne("creature_equip_template", "ID", 100, {{"CreatureID", 7}}), 42);
  EXPECT_EQ(driver->log.back().sql,
            "select max(`ID`) as max_id from `creature_equip_template` where `CreatureID` = ? limit ?");
  // Bindings follow the placeholders: first the where value, then the limit.
  EXPECT_EQ(driver->log.back().bindings, (std::vector<quib::Value>{std::int64_t{7}, std::int64_t{1}}));
}

TEST_F(RepositoryMixinTest, NextMaxPlusOneValues) {
  connect();
  struct Case {
    quib::Value max;
    std::int64_t expected;
  };
  // An empty value, as max() gives over no rows, yields the start value 100. Text that is no
  // number counts as 0 and yields 1, not 100. 3.9 is cut to 3 before adding, hence 4; rounding
  // would give 5.
  const std::vector<Case> cases = {
      {quib::Value{}, 100},
      {std::int64_t{2147483646}, 2147483647},
      {std::uint64_t{10}, 11},
      {std::string("19"), 20},
      {std::string("junk"), 1},
      {3.9, 4},
  };
  for (const Case& c : cases) {
    driver->results.push_back({quib::test::row({{"max_id", c.max}})});
    EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 100), c.expected);
  }
  // 2147483647 is the largest signed 32-bit id, so adding one leaves the range. 2^63 does not even
  // fit a signed 64-bit integer and must not wrap to a negative id.
  for (quib::Value exhausted : {quib::Value{std::int64_t{2147483647}}, quib::Value{std::uint64_t{1} << 63}}) {
    driver->results.push_back({quib::test::row({{"max_id", exhausted}})});
    try {
      repo.nextMaxPlusOne("creature_template", "entry");
      FAIL();
    } catch (const IdExhaustedException& e) {
      EXPECT_EQ(e.message(), "primary key exhausted: creature_template.entry");
    }
  }
}

TEST_F(RepositoryMixinTest, NextMaxPlusOneChecksIdentifiersBeforeTheConnection) {
  expectIdentifierError([&] { repo.nextMaxPlusOne("t", "my id"); }, "my id");
  expectIdentifierError([&] { repo.nextMaxPlusOne("t;", "id"); }, "t;");
  expectIdentifierError([&] { repo.nextMaxPlusOne("t", "id", 1, {{"k=1 or 1", 1}}); }, "k=1 or 1");
  expectIdentifierError([&] { repo.nextMaxPlusOne("t", "i`d"); }, "i`d");
  // Valid names get as far as the missing connection, which shows that the errors above were
  // raised before it was looked at.
  EXPECT_THROW(repo.nextMaxPlusOne("t", "id"), DatabaseNotConnectedException);
}

TEST_F(RepositoryMixinTest, LocaleEnabledFollowsTheSettings) {
  EXPECT_TRUE(repo.localeEnabled());  // nothing registered
  auto settings = std::make_shared<LocaleQuerySettings>();
  ServiceLocator::instance().registerSingleton(settings);
  EXPECT_TRUE(repo.localeEnabled());
  // Changed after registration through the shared pointer: the answer has to be read from the
  // settings at each call, not remembered.
  settings->setEnabled(false);
  EXPECT_FALSE(repo.localeEnabled());
}

TEST_F(RepositoryMixinTest, PageOffset) {
  EXPECT_EQ(RepositoryMixin::pageSize, 50);
  EXPECT_EQ(RepositoryMixin::pageOffset(1), 0);
  // Pages count from 1: (3 - 1) * 50 = 100 rows skipped.
  EXPECT_EQ(RepositoryMixin::pageOffset(3), 100);
}

}  // namespace
}  // namespace zelk
