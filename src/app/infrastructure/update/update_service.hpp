// The network and file work of updating: fetches and checks the release
// manifest, downloads a release's package with progress, cancellation, size,
// digest and signature checks, and unpacks it into ".update_tmp" of the
// application directory. Both requests go over HTTPS only, with the peer's
// certificate verified; a redirect to another scheme is refused. Requests run
// on the UI thread's event loop; hashing and unpacking run in the background.
// Failures are UpdateException with the kind that decides the user's text.
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "infrastructure/update/update_manifest.hpp"
#include "infrastructure/update/update_zip_extractor.hpp"
#include "view_model/core/app_info.hpp"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace zelk {

struct UpdateServiceOptions {
  QUrl manifestUrl;
  QString appId;
  // 32 raw Ed25519 key bytes; empty: nothing can be installed.
  QByteArray publicKey;
  // Trusted besides the system's roots (a test's own authority).
  QList<QSslCertificate> extraCaCertificates;
  AppInfo running;
  // Where the package is downloaded to (the system's temporary directory).
  QString tempDir;
  UpdateExtractLimits limits;
  int timeoutMs = 30000;

  // The build's settings, the running version and the system's temporary directory.
  static UpdateServiceOptions builtIn();
};

class UpdateService : public QObject {
  Q_OBJECT

 public:
  using Progress = std::function<void(double)>;

  explicit UpdateService(UpdateServiceOptions options, QObject* parent = nullptr);
  ~UpdateService() override;

  QFuture<UpdateCheckResult> checkForUpdates();
  // The verified package file.
  QFuture<QString> downloadZip(const UpdateManifestInfo& release, std::shared_ptr<UpdateCancelToken> token,
                               Progress progress);
  // The payload root inside "<appDir>/.update_tmp".
  QFuture<QString> prepareUpdate(const UpdateManifestInfo& release, const QString& appDir,
                                 std::shared_ptr<UpdateCancelToken> token, Progress progress);

  static QString resolvePayloadRoot(const QString& stagingDir) { return resolveUpdatePayloadRoot(stagingDir); }
  // "zelk_update_<version>.zip" with every character that cannot stand in one file name replaced.
  static QString packageFileName(const QString& version);

  const UpdateServiceOptions& options() const { return options_; }

 private:
  QNetworkReply* get(const QUrl& url);

  UpdateServiceOptions options_;
  QNetworkAccessManager* network_;
};

}  // namespace zelk
