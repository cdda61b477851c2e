#include "use_case/bootstrap/bootstrap_application_use_case.hpp"

#include <algorithm>
#include <chrono>

#include "database/connect_step.hpp"
#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/core/feature_repository.hpp"
#include "repository/core/setting_repository.hpp"
#include "repository/core/version_repository.hpp"

namespace zelk {
namespace {

constexpr std::chrono::seconds kMigrationCommandTimeout{600};

}  // namespace

BootstrapApplicationUseCase::BootstrapApplicationUseCase(std::shared_ptr<ConfigUtil> config,
                                                         std::shared_ptr<FeatureRepository> features,
                                                         std::shared_ptr<SettingRepository> settings,
                                                         std::shared_ptr<VersionRepository> versions)
    : config_(std::move(config)),
      features_(std::move(features)),
      settings_(std::move(settings)),
      versions_(std::move(versions)) {}

bool BootstrapApplicationUseCase::decideLocaleEnabled(bool hasLocaleTables, const ConfigMap& config) {
  if (!hasLocaleTables) return false;
  if (!config.contains("locale_enabled")) return true;
  return config.isTrue("locale_enabled");
}

BootstrapApplicationResult BootstrapApplicationUseCase::execute(const BootstrapApplicationInput& input) {
  const ConfigMap config = config_->loadNow();
  const bool useSsl = config.isTrue("use_ssl");

  quib::MysqlConfig mysql;
  mysql.host = input.host;
  mysql.port = input.port;
  mysql.username = input.username;
  mysql.password = input.password;
  mysql.database = input.database;
  mysql.secure = useSsl;
  // The server's CA, and the host-name check, which only the boolean false turns off.
  mysql.sslCa = config.text("ssl_ca").trimmed().toStdString();
  const QVariant verifyIdentity = config.value("ssl_verify_identity");
  mysql.sslVerifyIdentity = !(verifyIdentity.typeId() == QMetaType::Bool && !verifyIdentity.toBool());
  // Public-key retrieval only when the user asked for it in config.yaml.
  mysql.allowPublicKeyRetrieval = config.isTrue("allow_public_key_retrieval");
  mysql.maxConnections = 10;
  mysql.commandTimeout = statementLimit_;
  Database::instance().connect(mysql, [](const quib::QuibQuery&) {});

  versions_->connect();
  const bool hasLocaleTables =
      connectStep("检查 creature_template_locale 表", [&] { return settings_->hasLocaleTables(); });
  const bool localeEnabled = decideLocaleEnabled(hasLocaleTables, config);

  // Schema changes can outlast the normal command limit: they run on a driver
  // of their own with a longer one, whose waits for a table's lock still end
  // by the normal limit; every check around them keeps that limit too. Both
  // are closed when the run ends.
  Database::instance().quib();  // fails when connect left no query builder
  quib::MysqlConfig ddl = mysql;
  ddl.commandTimeout = kMigrationCommandTimeout;
  ddl.lockWaitTimeout = std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(statementLimit_));
  quib::Quib checks(std::make_shared<quib::MysqlDriver>(mysql));
  quib::Quib steps(std::make_shared<quib::MysqlDriver>(ddl));
  try {
    // Refuses an account that lacks a right on zelk (the receipts every write ends with included): told now,
    // not at every save.
    MigrationRunner(checks, steps).run();
  } catch (...) {
    checks.close();
    steps.close();
    throw;
  }
  checks.close();
  steps.close();
  Database::instance().useWriteReceipts();
  const FeatureList features = connectStep("读取 zelk.features 表", [&] { return features_->getFeatures(); });

  bool configSaved = true;
  bool passwordStored = true;
  try {
    ConfigMap update{{"host", QString::fromStdString(input.host)},
                     {"port", QString::number(input.port)},
                     {"database", QString::fromStdString(input.database)},
                     {"username", QString::fromStdString(input.username)},
                     {"password", QString::fromStdString(input.password)},
                     {"use_ssl", useSsl}};
    config_->update(update).waitForFinished();
  } catch (const CredentialStoreUnavailableException&) {
    // Thrown after the file was written: only the password could not be kept (the store logged why).
    passwordStored = false;
  } catch (...) {
    LoggerUtil::instance().e("保存配置文件失败: " + describeError(std::current_exception()));
    configSaved = false;
  }
  return BootstrapApplicationResult{hasLocaleTables, localeEnabled, features, configSaved, passwordStored};
}

}  // namespace zelk
