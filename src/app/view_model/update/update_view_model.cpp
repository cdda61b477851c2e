/*
 * Takes an update through three stages (a check, a download with unpacking, and the start of a
 * separate updater) and publishes each outcome through bindable properties. A check fills
 * available, which downloadAndPrepare needs before it does anything; a finished download fills
 * payloadDir_, without which restartToApply does nothing. The continuations of the service's
 * futures run on the application object's thread and write the properties before they finish the
 * promise the caller waits on. A check or download that cannot start, because one is running or
 * its input is absent, resolves to false instead of failing.
 */
#include "view_model/update/update_view_model.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPromise>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

// Equals 86,400,000 ms. A silent check 23 hours (82,800,000 ms) after the last recorded one is
// skipped; one exactly 24 hours after it goes ahead, because the comparison is strict.
constexpr qint64 kSilentCheckIntervalMs = 24LL * 60 * 60 * 1000;

// The promise is local, so it must be finished before it goes out of scope: QPromise cancels an
// unfinished future on destruction, and the caller would then find no result.
template <class T>
QFuture<T> finished(T value) {
  QPromise<T> promise;
  promise.start();
  promise.addResult(std::move(value));
  promise.finish();
  return promise.future();
}

QFuture<void> finishedVoid() {
  QPromise<void> promise;
  promise.start();
  promise.finish();
  return promise.future();
}

QString userText(const std::exception_ptr& error) { return QString::fromStdString(zelkErrorMessage(error)); }

// Gives the wording for the log, while userText gives the one for the error property. The pointer
// must hold an exception, since rethrowing a null one is undefined; the last handler covers thrown
// types outside std::exception.
std::string detailText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

// Needs the QCoreApplication object to exist already, as the paths are taken from it.
UpdateEnvironment UpdateEnvironment::ofThisProcess() {
  UpdateEnvironment environment;
  environment.appDir = QCoreApplication::applicationDirPath();
  environment.appExe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
#ifdef Q_OS_WIN
  environment.updaterFileName = QStringLiteral("zelk_updater.exe");
#else
  environment.updaterFileName = QStringLiteral("zelk_updater");
#endif
  environment.readAppInfo = [] { return currentAppInfo(); };
  // The arguments travel as a list, so a path with spaces stays one argument. The error text is
  // written only on failure, and its pointer may be null.
  environment.startDetached = [](const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    qint64 pid = 0;
    if (process.startDetached(&pid)) return true;
    if (error) *error = process.errorString();
    return false;
  };
  environment.exitApplication = [] { QCoreApplication::exit(0); };
  return environment;
}

UpdateViewModel::UpdateViewModel()
    : UpdateViewModel(std::make_unique<UpdateService>(UpdateServiceOptions::builtIn()), SharedPreferencesUtil::instance(),
                      UpdateEnvironment::ofThisProcess()) {}

UpdateViewModel::UpdateViewModel(std::unique_ptr<UpdateService> service, SharedPreferencesUtil& preferences,
                                 UpdateEnvironment environment)
    : service_(std::move(service)), preferences_(preferences), environment_(std::move(environment)) {}

UpdateViewModel::~UpdateViewModel() = default;

// A version once read is kept. After a logged failure currentVersion stays empty, so a later call
// tries again.
QFuture<void> UpdateViewModel::prepare() {
  if (currentVersion.value()) return finishedVoid();
  try {
    currentVersion = environment_.readAppInfo().text();
  } catch (const std::exception& e) {
    LoggerUtil::instance().w(std::string("读取版本信息失败: ") + e.what());
  }
  return finishedVoid();
}

bool UpdateViewModel::isConfigured() const { return service_->isConfigured(); }

QFuture<bool> UpdateViewModel::check(bool manual) {
  // A build without an address or key asks nobody; the dialog says why.
  if (checking.value() || !isConfigured()) return finished(false);
  checking = true;
  upToDate = false;
  ready = false;
  error = std::nullopt;
  auto promise = std::make_shared<QPromise<bool>>();
  promise->start();
  // The continuation takes the QFuture rather than its value so that run.result() rethrows the
  // service's exception inside the try. With a value parameter a failed check would skip this
  // lambda and leave checking true.
  service_->checkForUpdates().then(QCoreApplication::instance(),
                                   guardedBy(this, [this, manual, promise](QFuture<UpdateCheckResult> run) {
                                     bool found = false;
                                     try {
                                       const UpdateCheckResult result = run.result();
                                       // Reached only when the service delivered a result, so a
                                       // failed check does not start the 24-hour pause and the
                                       // next silent one may ask again. A manual check starts the
                                       // pause too.
                                       preferences_.setLastUpdateCheckAt(QDateTime::currentDateTime());
                                       if (const auto* offer = std::get_if<UpdateAvailable>(&result)) {
                                         available = offer->release;
                                         found = true;
                                       } else {
                                         available = std::nullopt;
                                         upToDate = true;
                                       }
                                     } catch (...) {
                                       const std::exception_ptr failure = std::current_exception();
                                       available = std::nullopt;
                                       error = userText(failure);
                                       if (!manual)
                                         LoggerUtil::instance().w("自动检查更新失败: " + detailText(failure));
                                     }
                                     // Cleared before the promise finishes, so code waiting on the
                                     // future can start another check from there.
                                     checking = false;
                                     promise->addResult(found);
                                     promise->finish();
                                   }));
  return promise->future();
}

QFuture<bool> UpdateViewModel::checkSilently() {
  if (const auto last = preferences_.getLastUpdateCheckAt()) {
    // A time in the future counts as recent.
    if (last->msecsTo(QDateTime::currentDateTime()) < kSilentCheckIntervalMs) return finished(false);
  }
  return check(false);
}

QFuture<bool> UpdateViewModel::downloadAndPrepare() {
  const std::optional<UpdateManifestInfo> release = available.value();
  // An engaged downloadProgress marks a running download, even at 0.0, because the test is for
  // presence and not for the number. Hence it is set before the service starts and emptied on
  // success and failure alike.
  if (!release || downloadProgress.value() || !isConfigured()) return finished(false);
  cancelToken_ = std::make_shared<UpdateCancelToken>();
  ready = false;
  error = std::nullopt;
  downloadProgress = 0.0;
  auto promise = std::make_shared<QPromise<bool>>();
  promise->start();
  QPointer<UpdateViewModel> self(this);
  // A report that arrives after the run has ended finds downloadProgress empty and is dropped;
  // writing it would make the view model look busy and block later downloads.
  const auto onProgress = [self](double fraction) {
    if (self && self->downloadProgress.value()) self->downloadProgress = fraction;
  };
  service_->prepareUpdate(*release, environment_.appDir, cancelToken_, onProgress)
      .then(QCoreApplication::instance(), guardedBy(this, [this, promise](QFuture<QString> run) {
              bool done = false;
              try {
                payloadDir_ = run.result();
                downloadProgress = std::nullopt;
                ready = true;
                done = true;
              } catch (...) {
                downloadProgress = std::nullopt;
                error = userText(std::current_exception());
              }
              promise->addResult(done);
              promise->finish();
            }));
  return promise->future();
}

// The token is never null: the member starts with one and each download installs a fresh one, so
// cancelling while nothing runs does not touch the next download.
void UpdateViewModel::cancelDownload() { cancelToken_->cancel(); }

QString UpdateViewModel::updaterPath() const { return QDir(environment_.appDir).filePath(environment_.updaterFileName); }

QStringList UpdateViewModel::updaterArguments() const {
  return {QStringLiteral("--app-dir"),   environment_.appDir,
          QStringLiteral("--update-dir"), payloadDir_.value_or(QString()),
          QStringLiteral("--wait-pid"),  QString::number(QCoreApplication::applicationPid()),
          QStringLiteral("--app-exe"),   environment_.appExe};
}

QFuture<void> UpdateViewModel::restartToApply() {
  // Only a package that was downloaded, verified and unpacked is handed over.
  if (!payloadDir_) return finishedVoid();
  const QString updater = updaterPath();
  if (!QFileInfo(updater).isFile()) {
    error = QStringLiteral("更新程序文件缺失，请重新下载完整版本");
    LoggerUtil::instance().e("更新辅助程序缺失: " + updater.toStdString());
    return finishedVoid();
  }
  QString reason;
  // The updater starts first, with this process's ID to wait for, so a failed start leaves the
  // application running with error set. Preferences are synced before the exit is requested.
  if (environment_.startDetached(updater, updaterArguments(), &reason)) {
    preferences_.sync();
    environment_.exitApplication();
    return finishedVoid();
  }
  error = QStringLiteral("启动更新程序失败，请重试");
  LoggerUtil::instance().e("启动更新辅助程序失败: " + reason.toStdString());
  return finishedVoid();
}

}  // namespace zelk
