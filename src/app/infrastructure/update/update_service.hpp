// The network and file work of updating: fetches and checks the release
// manifest, downloads a release's package with progress, cancellation, size,
// digest and signature checks, and unpacks it into ".update_tmp" of the
// application directory. Both requests go over HTTPS only, with the peer's
// certificate verified; a redirect to another scheme is refused. The manifest
// is read as it arrives and refused past 1 MiB; a release whose package is
// announced above 512 MiB is refused before anything is fetched. The package
// is written to a file this process creates (never an existing file or link)
// in a directory only this user can enter, then read back once from that open
// file, a piece at a time, into a copy that has no name: the bytes whose
// digest was checked are the bytes that are unpacked, nothing is read by path
// in between, and the package is never held whole in memory. Requests run on the UI thread's event loop;
// hashing and unpacking run in the background. Failures are UpdateException
// with the kind that decides the user's text.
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
#include "infrastructure/app_info/app_info.hpp"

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
  // Where the package's private download directory is made (".update_tmp" of
  // the application's directory).
  QString downloadDir;
  UpdateExtractLimits limits;
  int timeoutMs = 30000;

  // The build's settings, the running version and the application's staging directory.
  static UpdateServiceOptions builtIn();
};

// The bytes of a package as they were checked: an open file without a name
// in any directory, so nothing can reach it by path. Closed with its last owner.
class CheckedUpdatePackage {
 public:
  CheckedUpdatePackage(int fd, qint64 size) : fd_(fd), size_(size) {}
  ~CheckedUpdatePackage();
  CheckedUpdatePackage(const CheckedUpdatePackage&) = delete;
  CheckedUpdatePackage& operator=(const CheckedUpdatePackage&) = delete;
  int descriptor() const { return fd_; }
  qint64 size() const { return size_; }

 private:
  int fd_;
  qint64 size_;
};

// A downloaded package whose size and digest matched: the checked bytes, and
// the file they were read from (removed by unpackPackage).
struct VerifiedUpdatePackage {
  QString path;
  std::shared_ptr<const CheckedUpdatePackage> checked;
};

class UpdateService : public QObject {
  Q_OBJECT

 public:
  using Progress = std::function<void(double)>;

  explicit UpdateService(UpdateServiceOptions options, QObject* parent = nullptr);
  ~UpdateService() override;

  // False for a build without a manifest address or a release key: nothing is requested then.
  bool isConfigured() const;

  QFuture<UpdateCheckResult> checkForUpdates();
  // The verified package.
  QFuture<VerifiedUpdatePackage> downloadZip(const UpdateManifestInfo& release, std::shared_ptr<UpdateCancelToken> token,
                                             Progress progress);
  // Removes the package's file, then unpacks its checked bytes into
  // "<appDir>/.update_tmp"; the payload root.
  QFuture<QString> unpackPackage(VerifiedUpdatePackage package, const QString& appDir);
  // The payload root inside "<appDir>/.update_tmp".
  QFuture<QString> prepareUpdate(const UpdateManifestInfo& release, const QString& appDir,
                                 std::shared_ptr<UpdateCancelToken> token, Progress progress);

  static QString resolvePayloadRoot(const QString& stagingDir) { return resolveUpdatePayloadRoot(stagingDir); }
  // "zelk_update_<version>.zip" with every character that cannot stand in one file name replaced.
  static QString packageFileName(const QString& version);
  // Past this many bytes a manifest is refused.
  static constexpr qint64 kMaxManifestBytes = 1024 * 1024;

  const UpdateServiceOptions& options() const { return options_; }

 private:
  QNetworkReply* get(const QUrl& url);

  UpdateServiceOptions options_;
  QNetworkAccessManager* network_;
};

}  // namespace zelk
