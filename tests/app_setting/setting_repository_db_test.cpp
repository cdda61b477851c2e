// The locale-table probe against the real server: any completed query counts,
// whatever its row count; a missing table or connection answers false.
#include <gtest/gtest.h>

#include "database/database.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/core/setting_repository.hpp"
#include "support/test_database.hpp"

namespace zelk {
namespace {

using test::dbEnv;

// Host, port and login come from the shared test environment, and only the database name varies.
// The connection goes to the process-wide instance, which is where the repository finds it, since
// the tests hand it none.
void connectTo(const std::string& database) {
  const auto& env = dbEnv();
  quib::MysqlConfig config;
  config.host = env.host;
  config.port = env.port;
  config.username = env.user;
  config.password = env.password;
  config.database = database;
  Database::instance().connect(config, [](const quib::QuibQuery&) {});
}

class SettingRepositoryTest : public ::testing::Test {
 protected:
  // The instance outlives each test, and TearDown also runs after a failed assertion, so no
  // connection leaks into the next test.
  void TearDown() override { Database::instance().disconnect(); }
};

TEST_F(SettingRepositoryTest, HasLocaleTablesFollowsTheTableNotItsRows) {
  test::ScratchDatabase world({"creature_template_locale"});
  connectTo(world.name());
  // One repository serves all three probes, so an answer remembered from the first would fail the
  // last.
  SettingRepository repository;
  EXPECT_TRUE(repository.hasLocaleTables());
  world.admin().exec("delete from `" + world.name() + "`.creature_template_locale");
  EXPECT_TRUE(repository.hasLocaleTables());
  world.admin().exec("drop table `" + world.name() + "`.creature_template_locale");
  EXPECT_FALSE(repository.hasLocaleTables());
}

TEST_F(SettingRepositoryTest, HasLocaleTablesIsFalseWithoutAConnection) {
  // Disconnecting first keeps the result independent of whatever ran earlier.
  Database::instance().disconnect();
  EXPECT_FALSE(SettingRepository().hasLocaleTables());
}

}  // namespace
}  // namespace zelk
