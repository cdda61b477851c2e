// The application-wide state of updating: the running version, the check (by
// hand, or silently at most once a day), the download and unpacking of a newer
// release, and the hand-over to the updater program, which replaces the
// application's files after this process has ended and starts it again. The
// updater is taken from the application's own directory, and that directory,
// not the working directory, is the one updated. UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "infrastructure/update/update_manifest.hpp"
#include "infrastructure/update/update_service.hpp"

namespace zelk {

class SharedPreferencesUtil;

// What the view model needs of the running process; tests replace it.
struct UpdateEnvironment {
  // The directory that holds the application and the updater.
  QString appDir;
  // The application's own executable file name, started again by the updater.
  QString appExe;
  QString updaterFileName;
  std::function<AppInfo()> readAppInfo;
  // Starts program detached in the working directory; false with a reason when it could not.
  std::function<bool(const QString& program, const QStringList& arguments, QString* error)> startDetached;
  // Ends the application with exit code 0.
  std::function<void()> exitApplication;

  static UpdateEnvironment ofThisProcess();
};

class UpdateViewModel : public QObject {
  Q_OBJECT

 public:
  // The build's update settings, this process and the application's preference store.
  UpdateViewModel();
  UpdateViewModel(std::unique_ptr<UpdateService> service, SharedPreferencesUtil& preferences, UpdateEnvironment environment);
  ~UpdateViewModel() override;

  QProperty<std::optional<QString>> currentVersion;
  QProperty<bool> checking{false};
  QProperty<std::optional<UpdateManifestInfo>> available;
  QProperty<bool> upToDate{false};
  QProperty<std::optional<double>> downloadProgress;
  QProperty<bool> ready{false};
  QProperty<std::optional<QString>> error;

  // False for a build without a manifest address or release key: checks then
  // return false at once without a request, and nothing is logged.
  bool isConfigured() const;

  QFuture<void> prepare();
  QFuture<bool> checkManually() { return check(true); }
  QFuture<bool> checkSilently();
  QFuture<bool> downloadAndPrepare();
  void cancelDownload();
  QFuture<void> restartToApply();

  // The eight arguments the updater is started with.
  QStringList updaterArguments() const;
  QString updaterPath() const;
  const std::optional<QString>& payloadDir() const { return payloadDir_; }
  const UpdateEnvironment& environment() const { return environment_; }

 private:
  QFuture<bool> check(bool manual);

  std::unique_ptr<UpdateService> service_;
  SharedPreferencesUtil& preferences_;
  UpdateEnvironment environment_;
  std::optional<QString> payloadDir_;
  std::shared_ptr<UpdateCancelToken> cancelToken_ = std::make_shared<UpdateCancelToken>();
};

}  // namespace zelk
