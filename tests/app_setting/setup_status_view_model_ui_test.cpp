// The directory settings and the set-up rule over a real config.yaml: what
// counts as set, missing and extracted, and what a save refuses and stores.
#include <gtest/gtest.h>

#include "setting_fixture.hpp"
#include "view_model/setting/directory_config_target.hpp"
#include "view_model/setting/setup_status_view_model.hpp"

namespace zelk {
namespace {

using test::await;
using test::awaitVoid;

class SetupStatus : public ::testing::Test {
 protected:
  // Declared before vm_, whose initializer reads env_.config; members are constructed in
  // declaration order.
  test::SettingConfig env_;
  SetupStatusViewModel vm_{env_.config};
};

TEST_F(SetupStatus, PrepareReadsTheConfiguration) {
  const QString client = env_.makeDir("client");
  struct Case {
    const char* name;
    std::string yaml;
    std::optional<QString> clientDir;
    // Expected value of the exists flag. It is also true when no path is set, so only a stored
    // path without a directory gives false: "client_dir: 123" reads as the path "123", which is
    // set but not found.
    bool clientExists;
    bool iconsExtracted;
  };
  // Blank, null and absent values all read as unset, and a padded path is trimmed. The icons flag
  // counts only as a YAML boolean: the quoted 'true' stays false.
  const Case cases[] = {
      {"no file", "", std::nullopt, true, false},
      {"key absent", "host: x\n", std::nullopt, true, false},
      {"blank value", "client_dir: '   '\n", std::nullopt, true, false},
      {"null value", "client_dir: ~\n", std::nullopt, true, false},
      {"padded existing dir", "client_dir: '  " + client.toStdString() + "  '\n", client, true, false},
      {"missing dir", "client_dir: " + env_.missingDir("gone").toStdString() + "\n", env_.missingDir("gone"), false,
       false},
      {"a number is text", "client_dir: 123\n", QStringLiteral("123"), false, false},
      {"icons as quoted text", "icons_extracted: 'true'\n", std::nullopt, true, false},
      {"icons as boolean", "icons_extracted: true\n", std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "no file" row needs the file gone, and no row may see the keys of the one before. The
    // view model is shared by the rows, so prepare must also reset old values: after "a number is
    // text", the next row expects no path and an exists flag of true again.
    std::filesystem::remove(env_.dir.path() / "config.yaml");
    if (!c.yaml.empty()) env_.writeConfig(c.yaml);
    ASSERT_TRUE(awaitVoid(vm_.prepare()));
    EXPECT_EQ(vm_.clientDir.value(), c.clientDir);
    EXPECT_EQ(vm_.clientDirExists.value(), c.clientExists);
    EXPECT_EQ(vm_.iconsExtracted.value(), c.iconsExtracted);
    // Both halves matter: with a blank value the exists flag is true, yet nothing is configured
    // because there is no path.
    EXPECT_EQ(vm_.isClientDirConfigured(), c.clientDir.has_value() && c.clientExists);
    // No row writes dbc_path, so it must stay unset whatever happens to the client directory.
    EXPECT_EQ(vm_.dbcPath.value(), std::nullopt);
    EXPECT_TRUE(vm_.dbcPathExists.value());
  }
}

TEST_F(SetupStatus, SetupIsCompleteOnlyWithBothDirectoriesPresentAndIconsExtracted) {
  const std::string client = env_.makeDir("client").toStdString();
  const std::string dbc = env_.makeDir("dbc").toStdString();
  const std::string gone = env_.missingDir("gone").toStdString();
  struct Case {
    std::string yaml;
    bool complete;
  };
  // The first row meets every condition and each later row breaks exactly one: icons not
  // extracted, DBC directory gone, DBC key absent, client key absent.
  const Case cases[] = {
      {"client_dir: " + client + "\ndbc_path: " + dbc + "\nicons_extracted: true\n", true},
      {"client_dir: " + client + "\ndbc_path: " + dbc + "\nicons_extracted: false\n", false},
      {"client_dir: " + client + "\ndbc_path: " + gone + "\nicons_extracted: true\n", false},
      {"client_dir: " + client + "\nicons_extracted: true\n", false},
      {"dbc_path: " + dbc + "\nicons_extracted: true\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    env_.writeConfig(c.yaml);
    ASSERT_TRUE(awaitVoid(vm_.prepare()));
    EXPECT_EQ(vm_.isSetupComplete(), c.complete);
  }
}

TEST_F(SetupStatus, SaveRefusesBlankMissingAndEmptyDirectoriesWithoutTouchingTheFile) {
  // A value already stored makes a refused save distinguishable from one that blanks or replaces
  // it.
  env_.writeConfig("dbc_path: /kept\n");
  ASSERT_TRUE(awaitVoid(vm_.prepare()));
  // A refusal is an ordinary result of false, with the reason in the matching error value; a
  // failed write throws instead.
  EXPECT_EQ(await(vm_.saveDbcPath("   ")), std::optional<bool>(false));
  EXPECT_EQ(vm_.dbcPathError.value(), std::optional<QString>(QStringLiteral("请选择服务端 DBC 目录。")));
  EXPECT_EQ(await(vm_.saveClientDir("")), std::optional<bool>(false));
  EXPECT_EQ(vm_.clientDirError.value(), std::optional<QString>(QStringLiteral("请选择客户端目录。")));
  const QString gone = env_.missingDir("gone");
  // The path is sent with spaces around it but the message must quote it without them, so trimming
  // comes before the existence check.
  EXPECT_EQ(await(vm_.saveDbcPath(" " + gone + " ")), std::optional<bool>(false));
  EXPECT_EQ(vm_.dbcPathError.value(), std::optional<QString>(QStringLiteral("目录不存在：") + gone));
  // An empty directory holds neither DBC files nor a client.
  const QString empty = env_.makeEmptyDir("empty");
  EXPECT_EQ(await(vm_.saveDbcPath(empty)), std::optional<bool>(false));
  EXPECT_EQ(vm_.dbcPathError.value(), std::optional<QString>(QStringLiteral("目录为空，请选择服务端 DBC 目录：") + empty));
  EXPECT_EQ(await(vm_.saveClientDir(empty)), std::optional<bool>(false));
  EXPECT_EQ(vm_.clientDirError.value(), std::optional<QString>(QStringLiteral("目录为空，请选择客户端目录：") + empty));
  // Three places are checked after all the refusals: the value in memory, the stored key, and the
  // client key, which must not appear even as a blank entry.
  EXPECT_EQ(vm_.dbcPath.value(), std::optional<QString>(QStringLiteral("/kept")));
  EXPECT_EQ(env_.saved().text("dbc_path"), QStringLiteral("/kept"));
  EXPECT_FALSE(env_.saved().contains("client_dir"));
}

TEST_F(SetupStatus, SaveStoresTheTrimmedPathAndClearsTheError) {
  // The stored directory does not exist, so the DBC path starts as set but not configured. The
  // unrelated key shows whether a save keeps the rest of the file.
  env_.writeConfig("dbc_path: " + env_.missingDir("gone").toStdString() + "\nother: stays\n");
  ASSERT_TRUE(awaitVoid(vm_.prepare()));
  EXPECT_FALSE(vm_.isDbcPathConfigured());
  // A leftover error is planted by hand, because prepare leaves none here and the clearing could
  // not be seen otherwise.
  vm_.dbcPathError = QStringLiteral("old");
  const QString dbc = env_.makeDir("dbc");
  EXPECT_EQ(await(vm_.saveDbcPath("\t" + dbc + "  ")), std::optional<bool>(true));
  EXPECT_EQ(vm_.dbcPathError.value(), std::nullopt);
  EXPECT_EQ(vm_.dbcPath.value(), std::optional<QString>(dbc));
  EXPECT_TRUE(vm_.isDbcPathConfigured());
  // Read back from disk, since the view model's own values would not show what was written.
  const ConfigMap saved = env_.saved();
  EXPECT_EQ(saved.text("dbc_path"), dbc);
  EXPECT_EQ(saved.text("other"), QStringLiteral("stays"));
}

TEST_F(SetupStatus, AFailedWriteFailsTheSaveAndKeepsTheSavedValues) {
  const QString client = env_.makeDir("client");
  // config.yaml cannot be written below a plain file.
  test::touch(env_.dir.path() / "blocker");
  // A second view model is needed because vm_ is bound to a configuration that can be written.
  SetupStatusViewModel vm(
      std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), env_.missingDir("blocker")));
  QFuture<bool> saved = vm.saveClientDir(client);
  // Pumped by hand instead of through await: result() rethrows the stored exception, and that has
  // to happen inside EXPECT_THROW.
  ASSERT_TRUE(test::pumpUntil([&] { return saved.isFinished(); }));
  EXPECT_THROW(saved.result(), std::exception);
  EXPECT_EQ(vm.clientDir.value(), std::nullopt);
  // The client directory does exist, so a save that updated its values before writing would leave
  // true here. No prepare ran on this view model, hence false and not the true that prepare gives
  // for an unset path.
  EXPECT_FALSE(vm.clientDirExists.value());
  EXPECT_EQ(vm.clientDirError.value(), std::nullopt);
}

TEST_F(SetupStatus, TargetsDispatchToTheirOwnValues) {
  EXPECT_EQ(directoryConfigTargetLabel(DirectoryConfigTarget::clientDir), QStringLiteral("客户端目录"));
  EXPECT_EQ(directoryConfigTargetLabel(DirectoryConfigTarget::dbcPath), QStringLiteral("服务端 DBC 目录"));
  const QString dbc = env_.makeDir("dbc");
  // Only the DBC target is saved, so a helper that reached for the wrong member would show up in
  // the client checks below.
  EXPECT_EQ(await(save(DirectoryConfigTarget::dbcPath, vm_, dbc)), std::optional<bool>(true));
  EXPECT_EQ(pathOf(DirectoryConfigTarget::dbcPath, vm_), std::optional<QString>(dbc));
  EXPECT_EQ(pathOf(DirectoryConfigTarget::clientDir, vm_), std::nullopt);
  EXPECT_TRUE(configuredOf(DirectoryConfigTarget::dbcPath, vm_));
  EXPECT_FALSE(configuredOf(DirectoryConfigTarget::clientDir, vm_));
  // Here the error is set on the other target, which tests the error helpers for the same kind of
  // mix-up.
  setError(DirectoryConfigTarget::clientDir, vm_, QStringLiteral("x"));
  EXPECT_EQ(errorOf(DirectoryConfigTarget::clientDir, vm_), std::optional<QString>(QStringLiteral("x")));
  EXPECT_EQ(errorOf(DirectoryConfigTarget::dbcPath, vm_), std::nullopt);
  clearError(DirectoryConfigTarget::clientDir, vm_);
  EXPECT_EQ(vm_.clientDirError.value(), std::nullopt);
}

}  // namespace
}  // namespace zelk
