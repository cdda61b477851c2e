// Connecting end to end against the real server: failures surface at the
// probe, the locale rule, the schema upgrade, the rights on the write
// receipts, the feature list and the settings written back (or the alert flag
// when that fails).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "infrastructure/config/config_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"
#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "support/qt_wait.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "restricted_account.hpp"
#include "support/editor_config.hpp"
#include "support/on_worker.hpp"
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::dbEnv;

class BootstrapUseCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_shared<InMemoryCredentialStore>();
    config_ = std::make_shared<ConfigUtil>(store_, dir_.path());
    useCase_ = std::make_unique<BootstrapApplicationUseCase>(config_, std::make_shared<FeatureRepository>(),
                                                             std::make_shared<SettingRepository>(),
                                                             std::make_shared<VersionRepository>());
  }
  void TearDown() override { Database::instance().disconnect(); }

  // On a worker, as the connection page runs it.
  BootstrapApplicationResult execute(const BootstrapApplicationInput& in) {
    return test::onWorker([&] { return useCase_->execute(in); });
  }

  BootstrapApplicationInput input(const std::string& database) const {
    const auto& env = dbEnv();
    return {env.host, env.port, database, env.user, env.password};
  }
  void writeConfig(const std::string& text) {
    std::ofstream(std::filesystem::path(dir_.path().toStdString()) / "config.yaml") << text;
  }
  std::string configText() const {
    std::ifstream in(std::filesystem::path(dir_.path().toStdString()) / "config.yaml");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  test::ZelkSchemaGuard guard_;
  QTemporaryDir dir_;
  std::shared_ptr<InMemoryCredentialStore> store_;
  std::shared_ptr<ConfigUtil> config_;
  std::unique_ptr<BootstrapApplicationUseCase> useCase_;
};

TEST_F(BootstrapUseCaseTest, SuccessMigratesLoadsFeaturesAndSavesTheSettings) {
  test::ScratchDatabase world({"version", "creature_template_locale"});
  writeConfig("custom: stays\n");
  const auto result = execute(input(world.name()));
  EXPECT_TRUE(result.hasLocaleTables);
  EXPECT_TRUE(result.localeEnabled);
  EXPECT_TRUE(result.configSaved);
  ASSERT_EQ(result.features.size(), 26u);
  EXPECT_EQ(result.features.front()->category, "database");
  EXPECT_EQ(result.features.back()->category, "dbc");
  const ConfigMap saved = config_->loadNow();
  EXPECT_EQ(saved.text("custom"), QStringLiteral("stays"));
  EXPECT_EQ(saved.text("host"), QString::fromStdString(dbEnv().host));
  EXPECT_EQ(saved.value("port").typeId(), QMetaType::QString);
  EXPECT_EQ(saved.text("port"), QString::number(dbEnv().port));
  EXPECT_EQ(saved.value("use_ssl").typeId(), QMetaType::Bool);
  EXPECT_FALSE(saved.isTrue("use_ssl"));
  EXPECT_EQ(configText().find(dbEnv().password), std::string::npos);
  EXPECT_EQ(store_->readPassword(), std::optional<std::string>(dbEnv().password));
}

TEST_F(BootstrapUseCaseTest, LocaleRule) {
  {
    test::ScratchDatabase world({"version"});
    writeConfig("locale_enabled: true\n");
    const auto result = execute(input(world.name()));
    EXPECT_FALSE(result.hasLocaleTables);
    EXPECT_FALSE(result.localeEnabled);
  }
  test::ScratchDatabase world({"version", "creature_template_locale"});
  world.admin().exec("delete from `" + world.name() + "`.creature_template_locale");  // empty still counts
  struct Case {
    const char* config;
    bool enabled;
  };
  for (const Case& c : {Case{"locale_enabled: false\n", false}, Case{"locale_enabled: yes_please\n", false},
                        Case{"locale_enabled: true\n", true}, Case{"\n", true}}) {
    SCOPED_TRACE(c.config);
    writeConfig(c.config);
    const auto result = execute(input(world.name()));
    EXPECT_TRUE(result.hasLocaleTables);
    EXPECT_EQ(result.localeEnabled, c.enabled);
  }
}

TEST_F(BootstrapUseCaseTest, FailedSaveStillSucceedsWithConfigSavedFalse) {
  test::ScratchDatabase world({"version"});
  std::filesystem::create_directory(std::filesystem::path(dir_.path().toStdString()) / "config.yaml.tmp");
  const auto result = execute(input(world.name()));
  EXPECT_FALSE(result.configSaved);
  EXPECT_TRUE(result.passwordStored);
  EXPECT_EQ(result.features.size(), 26u);
}

// Without a credential store the file is still written: only the password is not kept.
TEST_F(BootstrapUseCaseTest, AnUnavailableCredentialStoreLeavesTheFileSavedAndThePasswordUnstored) {
  test::ScratchDatabase world({"version"});
  store_->setUnavailable(true);
  const auto result = execute(input(world.name()));
  EXPECT_TRUE(result.configSaved);
  EXPECT_FALSE(result.passwordStored);
  EXPECT_EQ(config_->loadNow().text("database"), QString::fromStdString(world.name())) << "the file was written";
  EXPECT_EQ(configText().find("password"), std::string::npos) << "the password never goes to the file";

  store_->setUnavailable(false);
  const auto stored = execute(input(world.name()));
  EXPECT_TRUE(stored.configSaved);
  EXPECT_TRUE(stored.passwordStored);
}

TEST_F(BootstrapUseCaseTest, WrongPasswordAndUnreachablePortFailBeforeSaving) {
  test::ScratchDatabase world({"version"});
  auto wrong = input(world.name());
  wrong.password = "not-the-password";
  try {
    execute(wrong);
    FAIL() << "a refused login must fail";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("1045"), std::string::npos) << error.what();
  }
  // A refused attempt still counts as the session's settings (the DBC import falls back to them).
  auto attempted = Database::instance().config();
  ASSERT_NE(attempted, nullptr);
  EXPECT_EQ(attempted->host, wrong.host);
  EXPECT_EQ(attempted->port, wrong.port);
  EXPECT_EQ(attempted->database, world.name());
  EXPECT_EQ(attempted->username, wrong.username);
  EXPECT_EQ(attempted->password, "not-the-password");
  auto closed = input(world.name());
  closed.port = 1;
  EXPECT_ANY_THROW(execute(closed));
  attempted = Database::instance().config();
  ASSERT_NE(attempted, nullptr);
  EXPECT_EQ(attempted->port, 1);
  EXPECT_EQ(attempted->password, dbEnv().password);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_.path().toStdString()) / "config.yaml"));
  EXPECT_FALSE(store_->readPassword().has_value());
}

TEST_F(BootstrapUseCaseTest, EmptyVersionTableFailsTheDashboardRead) {
  test::ScratchDatabase world({"version"});
  world.admin().exec("delete from `" + world.name() + "`.version");
  execute(input(world.name()));
  try {
    VersionRepository().getVersion();
    FAIL() << "an empty version table must fail";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("No record found"), std::string::npos) << error.what();
  }
}

// An account with rights on the world database only is refused at connect, before the settings are saved, with
// everything it lacks on zelk at once (the receipts every write ends with and the activity log among them) as one
// GRANT; granted that, the same connect goes through.
TEST_F(BootstrapUseCaseTest, AnAccountWithTheWorldsRightsOnlyIsToldEveryRightAtOnce) {
  test::ScratchDatabase world({"version"});
  {
    // The zelk schema as the editor's account made it.
    quib::Quib editor(std::make_shared<quib::MysqlDriver>(test::editorConfig(world.name())));
    MigrationRunner(editor).run();
    editor.close();
  }
  test::RestrictedAccount account;
  account.grant("SELECT, INSERT, UPDATE, DELETE", "`" + world.name() + "`.*");
  writeConfig("allow_public_key_retrieval: true\n");
  const BootstrapApplicationInput input{dbEnv().host, dbEnv().port, world.name(), account.name(), account.password()};
  const std::string grant =
      "GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER ON `zelk`.* TO '" + account.name() + "'@'%';";
  try {
    execute(input);
    ADD_FAILURE() << "the connect went through";
  } catch (const RefusedInputException& e) {
    const std::string text = zelkErrorMessage(e);
    EXPECT_EQ(text.rfind("数据库账号缺少编辑器需要的权限：zelk 库的 CREATE（编辑器无法建立自己的数据表）、ALTER（", 0), 0u) << text;
    for (const char* named : {"zelk.migrations 表的 SELECT（", "zelk.features 表的 SELECT（",
                              "zelk.write_receipts 表的 SELECT（", "、INSERT（每次保存都会失败）、DELETE（",
                              "zelk.activity_log 表的 SELECT（首页无法显示最近的操作）、INSERT（保存后的操作记录会丢失）"}) {
      EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
    }
    EXPECT_NE(text.find("请用有授权权限的账号执行下面的语句后重新连接：" + grant + "（详情："), std::string::npos) << text;
  }
  Database::instance().disconnect();
  EXPECT_EQ(configText(), "allow_public_key_retrieval: true\n") << "the settings were saved";
  EXPECT_FALSE(store_->readPassword().has_value());

  test::AdminConnection().exec(grant.substr(0, grant.size() - 1));
  EXPECT_NO_THROW(execute(input));
  Database::instance().disconnect();
}

// Another session holds zelk.activity_log locked: the connect's check of that
// table waits for the lock. It ends at the statement limit, told as a time-out
// that names the table; the page can connect again, and does once the lock goes.
TEST_F(BootstrapUseCaseTest, AConnectWaitingOnALockedTableEndsAtItsLimitAndNamesTheTable) {
  test::ensureCoreApplication();
  test::ScratchDatabase world({"version", "creature_template_locale"});
  execute(input(world.name()));  // the editor's schema is there
  Database::instance().disconnect();

  auto useCase = std::make_shared<BootstrapApplicationUseCase>(config_, std::make_shared<FeatureRepository>(),
                                                               std::make_shared<SettingRepository>(),
                                                               std::make_shared<VersionRepository>());
  useCase->setStatementLimit(std::chrono::seconds(1));
  BootstrapWorkflowViewModel page(useCase, config_);
  const auto& env = dbEnv();
  page.hostController().init(QString::fromStdString(env.host));
  page.portController().init(QString::number(env.port));
  page.databaseController().init(QString::fromStdString(world.name()));
  page.usernameController().init(QString::fromStdString(env.user));
  page.passwordController().init(QString::fromStdString(env.password));

  // Released when the test ends however it ends: the session goes with it.
  auto locker = std::make_unique<test::AdminConnection>();
  locker->exec("LOCK TABLES zelk.activity_log WRITE");
  auto connecting = page.start();
  // Bounded by the 1 s limit; the wait here only guards against one that never ends.
  ASSERT_TRUE(test::pumpUntil([&] { return connecting.isFinished(); }, 30000));
  EXPECT_EQ(page.status.value(), WorkflowStatus::failed);
  const std::string told = page.error.value().value_or(QString()).toStdString();
  EXPECT_EQ(told,
            "连接没有完成：检查 zelk.activity_log 表时数据库超过时限没有应答，可能有其他会话锁住了这张表（如 LOCK "
            "TABLES）。请等锁释放后重新连接（详情：等待数据库应答超过 1 秒）");

  locker->exec("UNLOCK TABLES");
  locker.reset();
  connecting = page.start();
  ASSERT_TRUE(test::pumpUntil([&] { return connecting.isFinished(); }, 30000));
  EXPECT_EQ(page.status.value(), WorkflowStatus::succeeded);
  EXPECT_EQ(page.error.value(), std::nullopt);
}

}  // namespace
}  // namespace zelk
