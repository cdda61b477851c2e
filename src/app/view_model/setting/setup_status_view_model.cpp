/*
 * Loads the saved directories, the icon flag and the project address from the configuration into
 * observable properties, and writes a newly chosen directory back. Loading and saving share one
 * pattern: a promise is handed out as a future, a continuation bound to the application object's
 * thread sets the properties, and an exception travels on through the promise. The completeness
 * rule reads only those properties, so its answer is as fresh as the last load or save. A chosen
 * path is checked on disk before anything is written.
 */
#include "view_model/setting/setup_status_view_model.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPromise>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "view_model/setting/directory_config_target.hpp"

namespace zelk {

namespace {

// A saved text setting (a directory, the project address) as the settings show it: none stays none, anything else
// is its text, trimmed; blank becomes none.
std::optional<QString> savedText(const ConfigMap& config, const std::string& key) {
  const QVariant value = config.value(key);
  if (!value.isValid() || value.isNull()) return std::nullopt;
  const QString text = config.text(key).trimmed();
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A path to a plain file counts as missing here, while a symbolic link to a directory counts as
// existing.
bool directoryExists(const QString& path) { return QFileInfo(path).isDir(); }

// Nothing the tools could read, not even a hidden file.
bool directoryEmpty(const QString& path) {
  // Without NoDotAndDotDot the "." and ".." entries would be counted and no directory would ever
  // be empty.
  return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

SetupStatusViewModel::SetupStatusViewModel(std::shared_ptr<ConfigUtil> configUtil)
    : configUtil_(std::move(configUtil)) {}

SetupStatusViewModel::~SetupStatusViewModel() = default;

QFuture<void> SetupStatusViewModel::prepare() {
  // QPromise cannot be copied, so it is shared: the continuation keeps it alive after this
  // function has returned.
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  configUtil_->load().then(QCoreApplication::instance(), guardedBy(this, [this, promise](QFuture<ConfigMap> loaded) {
                             try {
                               // The continuation takes the future rather than its value, so it
                               // also runs after a failed load. result() then rethrows before a
                               // property is assigned, and the earlier values stay.
                               const ConfigMap config = loaded.result();
                               const auto client = savedText(config, "client_dir");
                               const auto dbc = savedText(config, "dbc_path");
                               clientDir = client;
                               // An unset directory counts as existing, so it is not reported as
                               // missing. A saved folder that has since been deleted gives a value
                               // together with false.
                               clientDirExists = !client || directoryExists(*client);
                               dbcPath = dbc;
                               dbcPathExists = !dbc || directoryExists(*dbc);
                               iconsExtracted = config.isTrue("icons_extracted");
                               projectPageUrl = savedText(config, "project_page_url").value_or(QString());
                             } catch (...) {
                               promise->setException(std::current_exception());
                             }
                             promise->finish();
                           }));
  return promise->future();
}

// Both tests are needed, because the exists flag alone is also true when nothing is saved.
bool SetupStatusViewModel::isClientDirConfigured() const {
  return clientDir.value().has_value() && clientDirExists.value();
}

bool SetupStatusViewModel::isDbcPathConfigured() const {
  return dbcPath.value().has_value() && dbcPathExists.value();
}

bool SetupStatusViewModel::isSetupComplete() const {
  return isClientDirConfigured() && isDbcPathConfigured() && iconsExtracted.value();
}

QFuture<bool> SetupStatusViewModel::saveClientDir(const QString& path) {
  return savePath(clientDir, clientDirExists, clientDirError, "client_dir",
                  directoryConfigTargetLabel(DirectoryConfigTarget::clientDir), path);
}

QFuture<bool> SetupStatusViewModel::saveDbcPath(const QString& path) {
  return savePath(dbcPath, dbcPathExists, dbcPathError, "dbc_path",
                  directoryConfigTargetLabel(DirectoryConfigTarget::dbcPath), path);
}

QFuture<bool> SetupStatusViewModel::savePath(QProperty<std::optional<QString>>& pathValue,
                                             QProperty<bool>& existsValue,
                                             QProperty<std::optional<QString>>& errorValue, const std::string& key,
                                             const QString& label, const QString& path) {
  const QString trimmed = path.trimmed();
  // Three refusals in order: blank, missing, empty. Each sets the error and returns false at once,
  // leaving the configuration and the previously saved path alone.
  if (trimmed.isEmpty()) {
    errorValue = QStringLiteral("请选择") + label + QStringLiteral("。");
    return readyFuture(false);
  }
  if (!directoryExists(trimmed)) {
    errorValue = QStringLiteral("目录不存在：") + trimmed;
    return readyFuture(false);
  }
  if (directoryEmpty(trimmed)) {
    errorValue = QStringLiteral("目录为空，请选择") + label + QStringLiteral("：") + trimmed;
    return readyFuture(false);
  }
  errorValue = std::nullopt;
  auto promise = std::make_shared<QPromise<bool>>();
  promise->start();
  ConfigMap values;
  values.set(key, trimmed);
  // The properties are members of this object, which outlives its own continuations.
  configUtil_->update(values).then(QCoreApplication::instance(),
                                   guardedBy(this, [promise, &pathValue, &existsValue, trimmed](QFuture<void> written) {
                                     try {
                                       // A void future has no result to read; waiting on it is
                                       // what rethrows a failed write. Without this call a failure
                                       // would be reported as saved.
                                       written.waitForFinished();
                                       // Set only after the write succeeded, so the property never
                                       // shows a path the configuration refused. The directory was
                                       // found on disk before the write, hence the plain true.
                                       pathValue = trimmed;
                                       existsValue = true;
                                       promise->addResult(true);
                                     } catch (...) {
                                       promise->setException(std::current_exception());
                                     }
                                     promise->finish();
                                   }));
  return promise->future();
}

}  // namespace zelk
