// The activity log and the feature list against the real server, on a zelk
// schema made by the migrations: what is stored reads back, in the order and
// number the dashboard and the menus rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "repository/core/feature_repository.hpp"
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::dbEnv;

// Runs the real repositories over a connection to the MySQL server described by dbEnv. Each test
// connects the shared Database, lets the migrations build the tables, and disconnects at the end.
// The schema guard is a member, so it is constructed before SetUp and destroyed after TearDown,
// enclosing the whole connection. Its admin access reads the tables without going through the
// repositories, which keeps a repository's write from being judged by its own read alone.
class CoreRepositoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& env = dbEnv();
    quib::MysqlConfig config;
    config.host = env.host;
    config.port = env.port;
    config.username = env.user;
    config.password = env.password;
    config.database = env.worldDatabase;
    // The migrations run over this same connection, so the limit has to leave room for slow schema
    // statements.
    config.commandTimeout = std::chrono::seconds(120);
    Database::instance().connect(config, [](const quib::QuibQuery&) {});
    // Needs the connection made just above, since the runner works on its quib object.
    MigrationRunner(Database::instance().quib()).run();
  }
  void TearDown() override { Database::instance().disconnect(); }

  test::ZelkSchemaGuard guard_;
};

// Writes 22 entries, two more than the list returns, so that the total and the limited list can be
// told apart.
TEST_F(CoreRepositoriesTest, ActivityLogKeepsEveryEntryAndReadsTheNewestTwenty) {
  ActivityLogRepository repository;
  EXPECT_EQ(repository.countActivityLogs(), 0);
  const ActivityActionType types[] = {ActivityActionType::create, ActivityActionType::update,
                                      ActivityActionType::delete_, ActivityActionType::copy};
  // Entry i gets its module from i % 2 and its action from i % 4, so both can be worked out again
  // from the number at the end of the name.
  for (int i = 0; i < 22; ++i) {
    ActivityLogEntity entry;
    entry.module = i % 2 ? "creature_template" : "creature_equip_template";
    entry.actionType = types[i % 4];
    // Quotes, LIKE wildcards, a backslash and non-ASCII text must all come back unchanged.
    entry.entityName = "O'Brien \"%_\\ 中文 #" + std::to_string(i);
    repository.storeActivityLog(entry, Database::instance().quib());
  }
  EXPECT_EQ(repository.countActivityLogs(), 22);

  const auto newest = repository.getActivityLogs();
  ASSERT_EQ(newest.size(), 20u);
  for (std::size_t i = 0; i < newest.size(); ++i) {
    // Newest first: index 0 is entry 21 and index 19 is entry 2, so entries 0 and 1 have dropped
    // out.
    const int n = 21 - int(i);
    SCOPED_TRACE(n);
    EXPECT_EQ(newest[i].entityName, "O'Brien \"%_\\ 中文 #" + std::to_string(n));
    EXPECT_EQ(newest[i].module, n % 2 ? "creature_template" : "creature_equip_template");
    EXPECT_EQ(newest[i].actionType, types[n % 4]);
    EXPECT_TRUE(newest[i].createdAt.isValid());
  }
  // The pattern needs "#3" at the very end, so entry 13 does not match. Entry 3 has action 3 % 4 =
  // 3, which is copy.
  EXPECT_EQ(guard_.admin().scalar("select action_type from zelk.activity_log where entity_name like '%#3'"), "copy");
}

TEST_F(CoreRepositoriesTest, ALongOrMultiLineNameIsStoredOnOneLineWithinTheColumn) {
  ActivityLogRepository repository;
  std::string page;
  // The character takes three bytes in UTF-8, so page is 900 bytes long and 254 * 3 below cuts
  // after a whole character. With the ellipsis that makes 255 characters, counted in characters
  // and not bytes.
  for (int i = 0; i < 300; ++i) page += "页";
  // A CR LF pair becomes one space, not two, and a name of exactly 255 characters is left whole.
  const struct {
    std::string name;
    std::string stored;
  } cases[] = {
      {"第一行\r\n第二行\n第三行\r完", "第一行 第二行 第三行 完"},
      {std::string(255, 'a'), std::string(255, 'a')},
      // A page text of 300 characters: 254 of them and an ellipsis, not a failed insert.
      {page, page.substr(0, 254 * 3) + "…"},
  };
  for (const auto& c : cases) {
    repository.storeActivityLog({.module = "page_text", .actionType = ActivityActionType::update, .entityName = c.name, .createdAt = {}},
                                Database::instance().quib());
    // The newest entry comes first, so front() is the one just stored.
    EXPECT_EQ(repository.getActivityLogs().front().entityName, c.stored);
  }
  EXPECT_EQ(repository.countActivityLogs(), 3);
}

TEST_F(CoreRepositoriesTest, FeaturesReadInMenuOrderAndTheirFlagsAreWrittenBack) {
  FeatureRepository repository;
  const FeatureList features = repository.getFeatures();
  ASSERT_FALSE(features.empty());
  // Unlike the activity log, the feature list has no limit: its size must equal the count.
  EXPECT_EQ(repository.countFeatures(), std::int64_t(features.size()));
  // std::tie compares the category first and the menu name only within equal categories.
  EXPECT_TRUE(std::is_sorted(features.begin(), features.end(), [](const auto& a, const auto& b) {
    return std::tie(a->category, a->routerMenu) < std::tie(b->category, b->routerMenu);
  }));

  const std::int64_t id = features.front()->id;
  const bool favorite = features.front()->isFavorite;
  const bool pinned = features.front()->isPinned;
  // Both flags are turned to the opposite of what was read, so the test holds whatever values the
  // migrations put in.
  repository.updateFavorite(id, !favorite);
  repository.updatePinned(id, !pinned);
  repository.updateFavorite(987654321, true);  // no such feature: nothing changes
  // The admin query returns columns as optional text, hence "0" and "1" below; a feature that was
  // a favourite must now hold "0".
  const auto stored = guard_.admin().query("select is_favorite, is_pinned from zelk.features where id = " +
                                           std::to_string(id));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0][0], std::optional<std::string>(favorite ? "0" : "1"));
  EXPECT_EQ(stored[0][1], std::optional<std::string>(pinned ? "0" : "1"));

  const FeatureList again = repository.getFeatures();
  ASSERT_EQ(again.size(), features.size());
  // The flags are not part of the sort order, so the changed feature is still the first.
  EXPECT_EQ(again.front()->isFavorite, !favorite);
  EXPECT_EQ(again.front()->isPinned, !pinned);
  // Starts at 1 to check that all the other features kept their flags, which also covers the
  // update with the unknown id.
  for (std::size_t i = 1; i < again.size(); ++i) {
    EXPECT_EQ(again[i]->isFavorite, features[i]->isFavorite) << again[i]->routerMenu;
    EXPECT_EQ(again[i]->isPinned, features[i]->isPinned) << again[i]->routerMenu;
  }
}

}  // namespace
}  // namespace zelk
