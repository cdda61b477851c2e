// The main side of a DBC import as the interface calls it: checks the chosen
// directory, saves it as dbc_path, builds the import's connection settings
// from config.yaml and runs the import through DbcSyncUtil, passing on every
// event. UI thread: execute, cancel and the callbacks all run there.
#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/dbc/dbc_sync_progress.hpp"
#include "quib_mysql/mysql_config.hpp"

namespace zelk {

class ConfigUtil;
class DbcSyncUtil;

struct ImportDbcInput {
  std::string directory;  // as chosen, untrimmed
  std::function<void(const DbcSyncProgress&)> onProgress;
};

// What the use case needs of config.yaml; ConfigUtil serves both (its load
// fills the password from the credential store, never from the file).
struct ImportDbcConfigAccess {
  std::function<QFuture<QVariantMap>()> load;
  std::function<QFuture<void>(const QString& dbcPath)> saveDbcPath;
};

class ImportDbcUseCase : public QObject {
  Q_OBJECT

 public:
  ImportDbcUseCase(ImportDbcConfigAccess config, DbcSyncUtil& sync, QObject* parent = nullptr);
  // The application's form: config.yaml through ConfigUtil (both services from the locator).
  ImportDbcUseCase(std::shared_ptr<ConfigUtil> configUtil, std::shared_ptr<DbcSyncUtil> sync);

  // Fails with BusyException "another DBC task is already running",
  // quib::ArgumentError (directory) "select the DBC file directory first",
  // FileSystemException "DBC directory does not exist: <path>", the
  // configuration's failures, or StateError "DBC import task ended without a result".
  QFuture<DbcSyncResult> execute(ImportDbcInput input);
  // Cancels this use case's import; never another DBC task.
  QFuture<void> cancel();
  // Runs the table checks off the UI thread.
  QFuture<std::vector<DbcTableCheckResult>> checkTables();
  // An import started here has not ended yet.
  bool isRunning() const;
  // A DBC task of either kind runs.
  bool isBusy() const;

  // An integer unchanged, a text parsed as a decimal integer, else 3306.
  static int parsePort(const QVariant& value);
  // The connection settings of the import from the loaded configuration.
  // Absent database, user name and password fall back to the session's
  // connection (the settings the application connected with).
  static quib::MysqlConfig buildConfig(const QVariantMap& config);

 private:
  ImportDbcConfigAccess config_;
  std::shared_ptr<DbcSyncUtil> ownedSync_;
  DbcSyncUtil& sync_;
  int generation_ = 0;
  bool running_ = false;
};

}  // namespace zelk
