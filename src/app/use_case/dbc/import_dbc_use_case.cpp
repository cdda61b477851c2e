/*
 * Runs a DBC import as one asynchronous chain: check the request, load the configuration, store
 * the directory, build connection settings, start the engine and wait for its stream to close.
 * running_ marks the whole chain, including the steps before the engine has a task, and
 * generation_ tells a waiting step that cancel() came in between. Refused requests and failed
 * steps come back as a failed future, while a cancelled or finished import yields a result.
 */
#include "use_case/dbc/import_dbc_use_case.hpp"

#include <QPromise>
#include <filesystem>
#include <memory>
#include <optional>

#include "database/database.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/async/background_task.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

// Whitespace inside the text stays: "  /my dbc \n" becomes "/my dbc". Text of whitespace alone
// becomes empty, which execute() refuses.
std::string trimmedText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// A missing or null value gives the fallback, but a stored empty string counts as a value and is
// returned as it is.
std::string textOf(const QVariantMap& config, const char* key, const std::string& fallback) {
  const QVariant value = config.value(QString::fromLatin1(key));
  if (!value.isValid() || value.isNull()) return fallback;
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? "true" : "false";
  return value.toString().toStdString();
}

// Needs a real boolean: the text "true" or the number 1 does not count, and neither does a missing
// key.
bool isTrue(const QVariantMap& config, const char* key) {
  const QVariant value = config.value(QString::fromLatin1(key));
  return value.typeId() == QMetaType::Bool && value.toBool();
}

// Not the opposite of isTrue(): for a missing key or a non-boolean value both return false, so
// each setting keeps its own default.
bool isFalse(const QVariantMap& config, const char* key) {
  const QVariant value = config.value(QString::fromLatin1(key));
  return value.typeId() == QMetaType::Bool && !value.toBool();
}

}  // namespace

// The engine is borrowed by reference here, so the caller must keep it alive as long as this
// object.
ImportDbcUseCase::ImportDbcUseCase(ImportDbcConfigAccess config, DbcSyncUtil& sync, QObject* parent)
    : QObject(parent), config_(std::move(config)), sync_(sync) {}

// Shares ownership of the engine. sync_ refers to what ownedSync_ holds, so ownedSync_ has to be
// initialised first, and the declaration order of the members decides that.
ImportDbcUseCase::ImportDbcUseCase(std::shared_ptr<ConfigUtil> configUtil, std::shared_ptr<DbcSyncUtil> sync)
    : QObject(nullptr),
      config_{[configUtil] {
                return configUtil->load().then([](const ConfigMap& map) {
                  QVariantMap out;
                  for (const auto& [key, value] : map.entries()) out.insert(QString::fromStdString(key), value);
                  return out;
                });
              },
              [configUtil](const QString& path) {
                return configUtil->update(ConfigMap{{"dbc_path", QVariant(path)}});
              }},
      ownedSync_(std::move(sync)),
      sync_(*ownedSync_) {}

bool ImportDbcUseCase::isRunning() const { return running_; }

// running_ covers the time in which the configuration is loaded and saved and the engine is still
// idle; the engine's own flag covers exports too.
bool ImportDbcUseCase::isBusy() const { return running_ || sync_.isBusy(); }

int ImportDbcUseCase::parsePort(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return value.toInt();
    default:
      break;
  }
  // Text is parsed as decimal after trimming: " 3307 " gives 3307, while "33x", an empty text or a
  // missing value gives 3306.
  if (!value.isValid() || value.isNull()) return 3306;
  bool ok = false;
  const int port = value.toString().trimmed().toInt(&ok, 10);
  return ok ? port : 3306;
}

quib::MysqlConfig ImportDbcUseCase::buildConfig(const QVariantMap& config) {
  // Stored settings win over the current session, which fills in just the database, username and
  // password; host and port have fixed defaults.
  const auto session = Database::instance().config();
  quib::MysqlConfig out;
  out.host = textOf(config, "host", "127.0.0.1");
  out.port = parsePort(config.value(QStringLiteral("port")));
  out.database = textOf(config, "database", session ? session->database : std::string());
  out.username = textOf(config, "username", session ? session->username : std::string());
  out.password = textOf(config, "password", session ? session->password : std::string());
  out.secure = isTrue(config, "use_ssl");
  out.sslCa = trim(textOf(config, "ssl_ca", {}));
  // Identity checking stays on unless the setting is a boolean false; a missing key or the text
  // "false" leaves it on.
  out.sslVerifyIdentity = !isFalse(config, "ssl_verify_identity");
  // Takes effect on connections without SSL alone; with use_ssl on, the stored setting is ignored.
  out.allowPublicKeyRetrieval = !out.secure && isTrue(config, "allow_public_key_retrieval");
  out.maxConnections = 10;
  out.connectTimeout = std::chrono::seconds(10);
  out.commandTimeout = std::chrono::seconds(10);
  return out;
}

QFuture<DbcSyncResult> ImportDbcUseCase::execute(ImportDbcInput input) {
  if (isBusy()) {
    return QtFuture::makeExceptionalFuture<DbcSyncResult>(
        std::make_exception_ptr(BusyException("another DBC task is already running")));
  }
  const std::string directory = trimmedText(input.directory);
  if (directory.empty()) {
    return QtFuture::makeExceptionalFuture<DbcSyncResult>(
        std::make_exception_ptr(RefusedArgumentError("directory", "select the DBC file directory first",
                                                       "请先选择 DBC 文件所在的目录", directory)));
  }
  // With an error code the check does not throw; a path that cannot be examined is refused like a
  // missing one, and so is a regular file.
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) {
    return QtFuture::makeExceptionalFuture<DbcSyncResult>(
        std::make_exception_ptr(PathFailureException("DBC directory does not exist: " + directory,
                                                       "DBC 目录不存在：" + directory + "，请检查路径后重试")));
  }

  // Both later steps compare this copy with generation_. If it is 4 here and cancel() raises the
  // member to 5, the next step ends with the cancelled result and the engine is never started.
  const int generation = generation_;
  running_ = true;
  auto promise = std::make_shared<QPromise<DbcSyncResult>>();
  promise->start();
  QFuture<DbcSyncResult> future = promise->future();

  auto succeed = [this, promise](const DbcSyncResult& result) {
    // Cleared before the promise finishes, so a continuation that runs on finish() no longer finds
    // this import marked as running.
    running_ = false;
    promise->addResult(result);
    promise->finish();
  };
  auto fail = [this, promise](std::exception_ptr error) {
    running_ = false;
    promise->setException(error ? error : std::make_exception_ptr(StateError("DBC import failed")));
    promise->finish();
  };
  auto cancelledResult = DbcSyncResult::cancelledResult(DbcSyncOperation::import_);
  auto onProgress = input.onProgress;

  config_.load()
      .then(QCoreApplication::instance(),
            guardedBy(
                this,
                [this, generation, directory, succeed, fail, cancelledResult, onProgress](const QVariantMap& config) {
                  if (generation_ != generation) return succeed(cancelledResult);
                  // The directory is stored before the import starts, so a failed save fails the
                  // whole run.
                  config_.saveDbcPath(QString::fromStdString(directory))
                      .then(
                          QCoreApplication::instance(),
                          guardedBy(this,
                                    [this, generation, directory, config, succeed, fail, cancelledResult, onProgress] {
                                      // Checked again because cancel() may have come during the
                                      // save, when the engine had no import to stop.
                                      if (generation_ != generation) return succeed(cancelledResult);
                                      auto stream = sync_.import(directory, buildConfig(config));
                                      auto last = std::make_shared<std::optional<DbcSyncResult>>();
                                      // Events added before this call are kept by the stream, so
                                      // nothing is lost. If an export took the engine meanwhile,
                                      // its single refusal result arrives here and ends the run as
                                      // an ordinary result.
                                      stream->listen(
                                          [last, onProgress](const DbcSyncProgress& event) {
                                            if (const auto* result = std::get_if<DbcSyncResult>(&event))
                                              *last = *result;
                                            if (onProgress) onProgress(event);
                                          },
                                          [last, succeed, fail] {
                                            if (*last) {
                                              succeed(**last);
                                            } else {
                                              fail(std::make_exception_ptr(
                                                  StateError("DBC import task ended without a result")));
                                            }
                                          });
                                    }))
                      .onFailed(QCoreApplication::instance(),
                                guardedBy(this, [fail] { fail(std::current_exception()); }));
                }))
      .onFailed(QCoreApplication::instance(), guardedBy(this, [fail] { fail(std::current_exception()); }));
  return future;
}

QFuture<void> ImportDbcUseCase::cancel() {
  // Only this import is cancelled: an export the engine runs meanwhile goes on.
  if (!running_) return QtFuture::makeReadyFuture();
  // Raised before the engine is asked, so it also stops an import still waiting for its
  // configuration. In that case the returned future is ready at once, and the one from execute()
  // ends when the waiting step runs.
  ++generation_;
  if (sync_.activeOperation() != DbcSyncOperation::import_) return QtFuture::makeReadyFuture();
  return sync_.cancel();
}

QFuture<std::vector<DbcTableCheckResult>> ImportDbcUseCase::checkTables() {
  DbcSyncUtil* sync = &sync_;
  // The check blocks on the database, so it runs in the background; it neither reads nor sets
  // running_.
  return runInBackground([sync] { return sync->checkTables(); });
}

}  // namespace zelk
