// The zelk schema on the real server: created from nothing, upgraded once,
// old shapes converted, DBC mirror columns made unsigned without losing data.
#include <gtest/gtest.h>

#include <memory>

#include "constant/dbc_definition.hpp"
#include "database/migration/migration.hpp"
#include "database/migration_runner.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::dbEnv;

// Runs the migrations against the test server and reads the results back with SQL. Two sessions
// take part: quib_, opened here with the admin account on the world database, runs the code under
// test, while guard_.admin() prepares old states and reads the outcome. Tests that issue "create
// database zelk" need the schema to be absent when they start, so they lean on the guard for that.
// Most tests run the migrations, change the schema or the records in zelk.migrations, run them
// again and compare.
quib::Quib connect() {
  const auto& env = dbEnv();
  quib::MysqlConfig config;
  config.host = env.host;
  config.port = env.port;
  config.username = env.adminUser;
  config.password = env.adminPassword;
  config.database = env.worldDatabase;
  config.commandTimeout = std::chrono::seconds(120);
  return quib::Quib(std::make_shared<quib::MysqlDriver>(config));
}

// gtest builds a new fixture for each test, so each gets its own guard and session. Members are
// constructed in declaration order and destroyed in reverse: the guard is in place before the
// session opens, and TearDown closes the session before either is destroyed.
class MigrationRunnerTest : public ::testing::Test {
 protected:
  void TearDown() override { quib_.close(); }
  // A missing value becomes "<null>", so a comparison fails with readable text and does not throw
  // on an empty optional.
  std::string scalar(const std::string& sql) { return guard_.admin().scalar(sql).value_or("<null>"); }

  test::ZelkSchemaGuard guard_;
  quib::Quib quib_ = connect();
};

TEST_F(MigrationRunnerTest, CreatesTheSchemaOnceAndSecondRunChangesNothing) {
  MigrationRunner(quib_).run();
  EXPECT_EQ(scalar("select count(*) from zelk.features"), "26");
  EXPECT_EQ(scalar("select count(*) from zelk.migrations"), "9");
  // The names are 22 characters each, so nine of them with eight commas make 206, well under
  // MySQL's default group_concat limit of 1024, past which the list would be cut.
  EXPECT_EQ(scalar("select group_concat(name order by name) from zelk.migrations"),
            "migration_202604260000,migration_202604260001,migration_202604270000,migration_202604280000,"
            "migration_202605010000,migration_202607190000,migration_202608030000,migration_202612160000,migration_202612180000");
  EXPECT_EQ(scalar("select count(*) from information_schema.columns where table_schema = 'zelk' and "
                   "table_name = 'activity_log' and column_name = 'entity_id'"),
            "0");
  // The two flags are joined without a separator: "11" means pinned 1 and favorite 1.
  EXPECT_EQ(scalar("select concat(name, '|', router_menu, '|', is_pinned, is_favorite) from zelk.features where id = 7"),
            "法术|spell|11");
  EXPECT_EQ(scalar("select default_collation_name from information_schema.schemata where schema_name = 'zelk'"),
            "utf8mb4_unicode_ci");
  // A new runner knows about the first run only through the database, so unchanged counts show
  // that the recorded names keep the steps from being applied twice.
  MigrationRunner(quib_).run();
  EXPECT_EQ(scalar("select count(*) from zelk.features"), "26");
  EXPECT_EQ(scalar("select count(*) from zelk.migrations"), "9");
}

TEST_F(MigrationRunnerTest, UnrecordedSeedAddsNoDuplicateModules) {
  MigrationRunner(quib_).run();
  // With two records gone, the next run takes these migrations for new although the rows in
  // zelk.features are still there. One module is removed as well, so the rerun must add that row
  // and leave the other 25 alone.
  guard_.admin().exec("delete from zelk.migrations where name in ('migration_202604260001', 'migration_202605010000')");
  guard_.admin().exec("delete from zelk.features where router_menu = 'talent'");
  MigrationRunner(quib_).run();
  EXPECT_EQ(scalar("select count(*) from zelk.features"), "26");
  // As many distinct menus as rows means that no menu appears twice; the total alone could hide
  // one duplicate and one missing module.
  EXPECT_EQ(scalar("select count(distinct router_menu) from zelk.features"), "26");
  EXPECT_EQ(scalar("select count(*) from zelk.migrations"), "9");
}

TEST_F(MigrationRunnerTest, OldActivityLogGetsNamesAndLosesEntityId) {
  auto& admin = guard_.admin();
  admin.exec("create database zelk character set utf8mb4 collate utf8mb4_unicode_ci");
  MigrationRunner(quib_).run();
  // Go back to the shape before the conversion.
  admin.exec("delete from zelk.migrations where name = 'migration_202607190000'");
  // The column was dropped by the first run, so it is put back by hand. Together with the deleted
  // record this makes the next run convert the table again.
  admin.exec("alter table zelk.activity_log add column entity_id int not null default 0 after action_type");
  // One row without a name and one with a name, to take both ways through the conversion.
  admin.exec("insert into zelk.activity_log (module, action_type, entity_id, entity_name) values "
             "('creature_template', 'update', 42, ''), ('item_template', 'create', 7, 'Sword')");
  MigrationRunner(quib_).run();
  // The empty name is built from module and entity_id, giving "creature_template #42". The second
  // row keeps "Sword", and its id 7 is dropped with the column.
  EXPECT_EQ(scalar("select group_concat(entity_name order by id) from zelk.activity_log"),
            "creature_template #42,Sword");
  EXPECT_EQ(scalar("select count(*) from information_schema.columns where table_schema = 'zelk' and "
                   "table_name = 'activity_log' and column_name = 'entity_id'"),
            "0");
}

TEST_F(MigrationRunnerTest, Latin1SchemaAndTablesAreConverted) {
  auto& admin = guard_.admin();
  admin.exec("create database zelk character set latin1 collate latin1_swedish_ci");
  // Inside backticks a doubled backtick stands for one, so the table is called odd`name. A
  // conversion that puts table names into its SQL without doubling them again would fail on it.
  admin.exec("create table zelk.`odd``name` (id int) default charset=latin1");
  MigrationRunner(quib_).run();
  EXPECT_EQ(scalar("select default_collation_name from information_schema.schemata where schema_name = 'zelk'"),
            "utf8mb4_unicode_ci");
  EXPECT_EQ(scalar("select table_collation from information_schema.tables where table_schema = 'zelk' and "
                   "table_name = 'odd`name'"),
            "utf8mb4_unicode_ci");
}

TEST_F(MigrationRunnerTest, UnsignedDbcFieldsKeepTheirValuesAndAttributes) {
  auto& admin = guard_.admin();
  MigrationRunner(quib_).run();
  // Each column covers one case: Flags has NOT NULL, a default and a comment to keep, Wide is
  // nullable and 64 bits, Done is unsigned already.
  admin.exec("create table zelk.dbc_made_up (`ID` int primary key, `Flags` int not null default 5 comment 'keep me', "
             "`Wide` bigint null, `Done` int unsigned not null) default charset=utf8mb4");
  admin.exec("insert into zelk.dbc_made_up values (1, -1, -1, 3), (2, 7, 8, 4)");
  // The last member is true for the bigint column and false for the int ones. The final two
  // entries name a column and a table that this test never creates; they must be passed over
  // without stopping the rest.
  makeDbcColumnsUnsigned(quib_, {{"dbc_made_up", "Flags", false},
                                 {"dbc_made_up", "Wide", true},
                                 {"dbc_made_up", "Done", false},
                                 {"dbc_made_up", "Missing", false},
                                 {"dbc_not_imported", "Flags", false}});
  // The bit pattern of a negative number is kept: -1 becomes 2^32 - 1 = 4294967295 in the int
  // column and 2^64 - 1 in the bigint one. Values such as 7 and 8 stay as they are.
  EXPECT_EQ(scalar("select group_concat(concat(`Flags`, '/', `Wide`, '/', `Done`) order by ID) from zelk.dbc_made_up"),
            "4294967295/18446744073709551615/3,7/8/4");
  const auto facts = admin.query(
      "select column_name, column_type, is_nullable, column_default, column_comment from information_schema.columns "
      "where table_schema = 'zelk' and table_name = 'dbc_made_up' order by ordinal_position");
  // Stops here on a wrong count, since the checks below index the rows directly. Ordered by
  // position, row 0 is ID, row 1 Flags and row 2 Wide.
  ASSERT_EQ(facts.size(), 4u);
  EXPECT_EQ(facts[1][0].value_or(""), "Flags");
  // MySQL shows no display width (int unsigned), MariaDB does (int(10) unsigned).
  const auto isType = [](const std::string& type, const std::string& name, const std::string& width) {
    return type == name + " unsigned" || type == name + "(" + width + ") unsigned";
  };
  EXPECT_TRUE(isType(facts[1][1].value_or(""), "int", "10")) << facts[1][1].value_or("");
  EXPECT_EQ(facts[1][2].value_or(""), "NO");
  // Only looks for the digit, so a default reported with quotes around it passes too.
  EXPECT_NE(facts[1][3].value_or("").find('5'), std::string::npos);
  EXPECT_EQ(facts[1][4].value_or(""), "keep me");
  EXPECT_EQ(facts[2][0].value_or(""), "Wide");
  EXPECT_TRUE(isType(facts[2][1].value_or(""), "bigint", "20")) << facts[2][1].value_or("");
  EXPECT_EQ(facts[2][2].value_or(""), "YES");
}

TEST_F(MigrationRunnerTest, FailureIsLoggedAndPassedOn) {
  const auto& env = dbEnv();
  ASSERT_FALSE(env.limitedUser.empty()) << "no restricted account in test.env: run scripts/db start";
  quib::MysqlConfig config;
  config.host = env.host;
  config.port = env.port;
  config.username = env.limitedUser;  // may not create the zelk schema
  config.password = env.limitedPassword;
  config.database = env.worldDatabase;
  quib::Quib limited(std::make_shared<quib::MysqlDriver>(config));
  std::vector<std::string> errors;
  // The sink refers to the local vector, so it is taken off again below before the vector goes out
  // of scope.
  LoggerUtil::instance().setSink([&errors](LogLevel level, const std::string& message, const std::string&) {
    if (level == LogLevel::error) errors.push_back(message);
  });
  bool rethrown = false;
  try {
    MigrationRunner(limited).run();
  } catch (const std::exception& e) {
    rethrown = true;
    EXPECT_NE(std::string(e.what()).find("CREATE command denied"), std::string::npos) << e.what();
    // The user reads which rights are missing, both at once, not to check the database name.
    const std::string text = zelkErrorMessage(e);
    // The tail after the detail marker is copied from the actual text, because the server words
    // it. This comparison therefore pins only the fixed part and the GRANT statement; the check
    // after it looks at how the tail begins.
    EXPECT_EQ(text, "数据库账号缺少编辑器需要的权限：zelk 库的 CREATE（编辑器无法建立自己的数据表）、ALTER（编辑器无法升级自己的"
                    "数据表）。请用有授权权限的账号执行下面的语句后重新连接：GRANT CREATE, ALTER ON `zelk`.* TO '" +
                        env.limitedUser + "'@'%';（详情：" + text.substr(text.find("（详情：") + std::string("（详情：").size()))
        << text;
    EXPECT_NE(text.find("（详情：CREATE command denied to user"), std::string::npos) << text;
  }
  LoggerUtil::instance().setSink(nullptr);
  limited.close();
  EXPECT_TRUE(rethrown);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can match only at the very start, so this is a prefix test; the server's
  // own message follows the prefix.
  EXPECT_EQ(errors[0].rfind("迁移失败:检查数据库账号是否拥有 zelk 库的 CREATE/ALTER/RENAME 权限。原始错误: ", 0), 0u)
      << errors[0];
  // No row gives an empty optional, which counts as false: the refused run left no schema behind.
  EXPECT_FALSE(guard_.admin().scalar("select schema_name from information_schema.schemata where schema_name = 'zelk'"));
}

}  // namespace
}  // namespace zelk
