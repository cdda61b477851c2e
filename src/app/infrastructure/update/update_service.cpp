#include "infrastructure/update/update_service.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/update/update_signature.hpp"

namespace zelk {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kReadBufferBytes = 256 * 1024;
constexpr char kStagingDirName[] = ".update_tmp";

UpdateException updateError(UpdateErrorKind kind, const std::string& message) { return UpdateException(kind, message); }

std::string text(const QString& value) { return value.toStdString(); }

bool isHttps(const QUrl& url) { return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty(); }

// The HTTP status of a reply, 0 when no response arrived.
int statusOf(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

template <class T>
void forward(const std::shared_ptr<QPromise<T>>& promise, QFuture<T> future) {
  try {
    promise->addResult(future.result());
  } catch (...) {
    promise->setException(std::current_exception());
  }
  promise->finish();
}

template <class T, class E>
QFuture<T> failed(E error) {
  QPromise<T> promise;
  promise.start();
  promise.setException(std::make_exception_ptr(error));
  promise.finish();
  return promise.future();
}

// Why a finished reply failed, in the words of one request ("Update manifest fetch", "Update zip download").
struct ReplyState {
  bool timedOut = false;
  bool refusedRedirect = false;
  bool done = false;
};

void throwIfFailed(QNetworkReply* reply, const ReplyState& state, const std::string& what, int timeoutMs) {
  if (state.timedOut) {
    throw updateError(UpdateErrorKind::network,
                      what + " timed out: no data within " + std::to_string(timeoutMs / 1000) + " s");
  }
  if (state.refusedRedirect) {
    throw updateError(UpdateErrorKind::network, what + " failed: redirect to a non-HTTPS address refused");
  }
  const int status = statusOf(reply);
  if (status != 0 && status != 200) throw updateError(UpdateErrorKind::network, what + " failed: HTTP " + std::to_string(status));
  if (reply->error() != QNetworkReply::NoError) throw updateError(UpdateErrorKind::network, what + " failed: " + text(reply->errorString()));
}

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Removes a package file and the private directory it was made in.
void removePackageFile(const QString& path) {
  if (path.isEmpty()) return;
  const fs::path file(path.toStdString());
  std::error_code ignored;
  fs::remove(file, ignored);
  fs::remove(file.parent_path(), ignored);
}

// The package's own file, made new in a fresh directory of mode 0700, so that
// nothing another local user planted is reused or followed. Written on the UI
// thread, then read back once in the background; removed unless handed on.
class PackageFile {
 public:
  PackageFile(const QString& base, const QString& name) {
    std::error_code ec;
    fs::create_directories(fs::path(base.toStdString()), ec);
    std::string pattern = (fs::path(base.toStdString()) / "zelk_download_XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail(systemError("cannot create " + pattern));
    directory_ = pattern;
    path_ = (fs::path(pattern) / name.toStdString()).string();
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      const std::string reason = systemError("cannot create " + path_);
      discard();
      fail(reason);
    }
  }
  ~PackageFile() { discard(); }
  PackageFile(const PackageFile&) = delete;
  PackageFile& operator=(const PackageFile&) = delete;

  void append(const QByteArray& chunk) { writeAll(fd_, chunk.constData(), chunk.size(), "cannot write " + path_); }

  // The whole file read back from the open descriptor in pieces, into a
  // copy without a name: its size must be the announced one, its digest the
  // signed one. The file stays for the caller.
  VerifiedUpdatePackage verify(qint64 sizeBytes, const QString& sha256) {
    try {
      return readChecked(sizeBytes, sha256);
    } catch (...) {
      // Gone before the failure is reported, not whenever the last owner lets go.
      discard();
      throw;
    }
  }

  void discard() {
    closeDescriptor();
    if (!path_.empty()) ::unlink(path_.c_str());
    if (!directory_.empty()) ::rmdir(directory_.c_str());
    path_.clear();
    directory_.clear();
  }

 private:
  VerifiedUpdatePackage readChecked(qint64 sizeBytes, const QString& sha256) {
    struct stat info;
    if (::fstat(fd_, &info) != 0) fail(systemError("cannot read " + path_));
    if (info.st_size != sizeBytes) {
      throw updateError(UpdateErrorKind::verification, "Update zip size mismatch: expected " + std::to_string(sizeBytes) +
                                                           ", got " + std::to_string(info.st_size));
    }
    auto checked = std::make_shared<const CheckedUpdatePackage>(unnamedCopy(), sizeBytes);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray piece(static_cast<qsizetype>(kReadBufferBytes), Qt::Uninitialized);
    qint64 done = 0;
    while (done < sizeBytes) {
      const auto want = static_cast<size_t>(std::min<qint64>(kReadBufferBytes, sizeBytes - done));
      const ssize_t n = ::pread(fd_, piece.data(), want, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail(systemError("cannot read " + path_));
      digest.addData(QByteArrayView(piece.constData(), n));
      writeAll(checked->descriptor(), piece.constData(), n, "cannot copy " + path_);
      done += n;
    }
    if (QString::fromLatin1(digest.result().toHex()) != sha256) {
      throw updateError(UpdateErrorKind::verification, "Update zip SHA-256 mismatch");
    }
    closeDescriptor();
    VerifiedUpdatePackage package{QString::fromStdString(path_), std::move(checked)};
    path_.clear();
    directory_.clear();
    return package;
  }

  // A new file in the private directory that is unlinked at once.
  int unnamedCopy() const {
    int fd = ::open(directory_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // A file system without unnamed files: a fresh name, removed as soon as it is open.
    const std::string name = directory_ + "/checked.zip";
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail(systemError("cannot create " + name));
    ::unlink(name.c_str());
    return fd;
  }

  static void writeAll(int fd, const char* data, qint64 left, const std::string& what) {
    while (left > 0) {
      const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail(systemError(what));
      data += n;
      left -= n;
    }
  }

  [[noreturn]] static void fail(const std::string& reason) {
    throw updateError(UpdateErrorKind::fileSystem, "Update zip write failed: " + reason);
  }
  void closeDescriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string directory_;
  std::string path_;
  int fd_ = -1;
};

QString unpack(const VerifiedUpdatePackage& package, const QString& appDir, const UpdateExtractLimits& limits) {
  // The checked bytes are in their own copy: the file is not needed, nor read, again.
  removePackageFile(package.path);
  if (!package.checked) throw updateError(UpdateErrorKind::fileSystem, "Update extract failed: no checked package");
  try {
    const fs::path staging = fs::path(appDir.toStdString()) / kStagingDirName;
    fs::remove_all(staging);
    fs::create_directories(staging);
    const QString stagingDir = QString::fromStdString(staging.string());
    extractUpdateZip(package.checked->descriptor(), stagingDir, limits);
    return resolveUpdatePayloadRoot(stagingDir);
  } catch (const fs::filesystem_error& error) {
    throw updateError(UpdateErrorKind::fileSystem, std::string("Update extract failed: ") + error.what());
  }
}

}  // namespace

CheckedUpdatePackage::~CheckedUpdatePackage() {
  if (fd_ >= 0) ::close(fd_);
}

UpdateServiceOptions UpdateServiceOptions::builtIn() {
  UpdateServiceOptions options;
  options.manifestUrl = builtInUpdateManifestUrl();
  options.appId = builtInUpdateAppId();
  options.publicKey = builtInUpdatePublicKey();
  options.running = currentAppInfo();
  options.downloadDir = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kStagingDirName));
  return options;
}

UpdateService::UpdateService(UpdateServiceOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {}

UpdateService::~UpdateService() = default;

bool UpdateService::isConfigured() const { return !options_.manifestUrl.isEmpty() && !options_.publicKey.isEmpty(); }

QString UpdateService::packageFileName(const QString& version) {
  QString name = version;
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
        c == u'|' || c.unicode() < 0x20) {
      c = u'_';
    }
  }
  // "." and ".." alone would name a directory step.
  if (name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_");
  return QStringLiteral("zelk_update_") + name + QStringLiteral(".zip");
}

QNetworkReply* UpdateService::get(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!options_.extraCaCertificates.isEmpty()) ssl.addCaCertificates(options_.extraCaCertificates);
  request.setSslConfiguration(ssl);
  QNetworkReply* reply = network_->get(request);
  reply->setReadBufferSize(kReadBufferBytes);
  return reply;
}

QFuture<UpdateCheckResult> UpdateService::checkForUpdates() {
  const std::string what = "Update manifest fetch";
  if (!isHttps(options_.manifestUrl)) {
    return failed<UpdateCheckResult>(updateError(UpdateErrorKind::network, what + " failed: not an HTTPS address: " +
                                                                               text(options_.manifestUrl.toString())));
  }
  auto promise = std::make_shared<QPromise<UpdateCheckResult>>();
  promise->start();
  QNetworkReply* reply = get(options_.manifestUrl);
  auto state = std::make_shared<ReplyState>();
  connect(reply, &QNetworkReply::redirected, reply, [reply, state](const QUrl& target) {
    if (isHttps(target)) {
      emit reply->redirectAllowed();
    } else {
      state->refusedRedirect = true;
      reply->abort();
    }
  });
  // The whole response within the time limit.
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, reply, [reply, state] {
    state->timedOut = true;
    reply->abort();
  });
  timer->start(options_.timeoutMs);
  // The body is taken as it arrives, so a reply larger than the read buffer
  // completes, and one past the cap ends at once.
  auto body = std::make_shared<QByteArray>();
  const auto take = [reply, state, body] {
    const int status = statusOf(reply);
    if (status != 0 && status != 200) {
      reply->readAll();
      return;
    }
    body->append(reply->read(kMaxManifestBytes + 1 - body->size()));
    if (body->size() > kMaxManifestBytes) {
      throw updateError(UpdateErrorKind::invalidManifest,
                        "Update manifest is too large: more than " + std::to_string(kMaxManifestBytes) + " bytes");
    }
  };
  const auto settle = [reply, state, promise](const std::function<void()>& outcome) {
    if (state->done) return;
    state->done = true;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    try {
      outcome();
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
    reply->abort();
    reply->deleteLater();
  };
  connect(reply, &QNetworkReply::readyRead, this, [take, settle, state] {
    if (state->done) return;
    try {
      take();
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      settle([error] { std::rethrow_exception(error); });
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, state, promise, what, take, settle, body] {
    settle([&] {
      throwIfFailed(reply, *state, what, options_.timeoutMs);
      take();
      QStringDecoder decoder(QStringDecoder::Utf8);
      [[maybe_unused]] const QString decoded = decoder(*body);
      if (decoder.hasError()) throw updateError(UpdateErrorKind::invalidManifest, "Update manifest parse failed: invalid UTF-8");
      const auto releases = parseUpdateManifest(body->toStdString(), options_.appId);
      const auto offered = firstNewerRelease(releases, options_.running.version, options_.running.buildNumber);
      promise->addResult(offered ? UpdateCheckResult(UpdateAvailable{*offered}) : UpdateCheckResult(UpToDate{}));
    });
  });
  return promise->future();
}

QFuture<VerifiedUpdatePackage> UpdateService::downloadZip(const UpdateManifestInfo& release,
                                                          std::shared_ptr<UpdateCancelToken> token, Progress progress) {
  using Package = VerifiedUpdatePackage;
  const std::string what = "Update zip download";
  // Nothing is fetched that could not be installed.
  if (options_.publicKey.isEmpty()) {
    return failed<Package>(updateError(UpdateErrorKind::verification, "Update zip cannot be verified: no public key is built in"));
  }
  if (release.signature.isEmpty()) {
    return failed<Package>(updateError(UpdateErrorKind::verification, "Update zip is not signed"));
  }
  if (!verifyUpdateSignature(options_.publicKey, release.sha256, release.signature)) {
    return failed<Package>(updateError(UpdateErrorKind::verification, "Update zip signature invalid"));
  }
  if (!isHttps(release.zipUrl)) {
    return failed<Package>(updateError(UpdateErrorKind::network, what + " failed: not an HTTPS address"));
  }
  if (release.sizeBytes > kMaxUpdatePackageBytes) {
    return failed<Package>(UpdatePackageTooLargeException(release.sizeBytes));
  }

  struct Download {
    std::unique_ptr<PackageFile> file;
    qint64 received = 0;
    ReplyState state;
    bool done = false;
  };
  auto download = std::make_shared<Download>();
  try {
    download->file = std::make_unique<PackageFile>(options_.downloadDir, packageFileName(release.version));
  } catch (...) {
    QPromise<Package> refused;
    refused.start();
    refused.setException(std::current_exception());
    refused.finish();
    return refused.future();
  }

  auto promise = std::make_shared<QPromise<Package>>();
  promise->start();
  QNetworkReply* reply = get(release.zipUrl);
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);

  const auto fail = [download, promise, reply](std::exception_ptr error) {
    if (download->done) return;
    download->done = true;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
    download->file->discard();
    promise->setException(error);
    promise->finish();
  };
  const qint64 expected = release.sizeBytes;
  const auto takeChunk = [download, reply, token, progress, expected, what]() {
    const int status = statusOf(reply);
    if (status != 0 && status != 200) throw updateError(UpdateErrorKind::network, what + " failed: HTTP " + std::to_string(status));
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty()) return;
    if (token && token->isCancelled()) throw updateError(UpdateErrorKind::canceled, "Update download canceled by user");
    if (download->received + chunk.size() > expected) {
      throw updateError(UpdateErrorKind::verification, "Update zip size mismatch: expected " + std::to_string(expected) +
                                                           ", got more than " + std::to_string(expected));
    }
    download->file->append(chunk);
    download->received += chunk.size();
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > 0 && progress) progress(static_cast<double>(download->received) / static_cast<double>(announced));
  };

  connect(reply, &QNetworkReply::redirected, reply, [reply, download](const QUrl& url) {
    if (isHttps(url)) {
      emit reply->redirectAllowed();
    } else {
      download->state.refusedRedirect = true;
      reply->abort();
    }
  });
  connect(timer, &QTimer::timeout, reply, [reply, download] {
    download->state.timedOut = true;
    reply->abort();
  });
  const int timeoutMs = options_.timeoutMs;
  timer->start(timeoutMs);
  connect(reply, &QNetworkReply::readyRead, this, [timer, timeoutMs, takeChunk, fail] {
    timer->start(timeoutMs);
    try {
      takeChunk();
    } catch (...) {
      fail(std::current_exception());
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, download, promise, release, what, takeChunk, fail] {
    if (download->done) return;
    try {
      throwIfFailed(reply, download->state, what, options_.timeoutMs);
      takeChunk();
    } catch (...) {
      fail(std::current_exception());
      return;
    }
    download->done = true;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->deleteLater();
    // The file moves to the background check; whatever it throws, the file goes with it.
    std::shared_ptr<PackageFile> file(std::move(download->file));
    runInBackground([file, size = release.sizeBytes, sha = release.sha256] {
      return file->verify(size, sha);
    }).then(QCoreApplication::instance(), guardedBy(this, [promise](QFuture<Package> verified) {
              forward(promise, verified);
            }));
  });
  return promise->future();
}

QFuture<QString> UpdateService::unpackPackage(VerifiedUpdatePackage package, const QString& appDir) {
  const UpdateExtractLimits limits = options_.limits;
  return runInBackground([package = std::move(package), appDir, limits] { return unpack(package, appDir, limits); });
}

QFuture<QString> UpdateService::prepareUpdate(const UpdateManifestInfo& release, const QString& appDir,
                                              std::shared_ptr<UpdateCancelToken> token, Progress progress) {
  auto promise = std::make_shared<QPromise<QString>>();
  promise->start();
  downloadZip(release, std::move(token), std::move(progress))
      .then(QCoreApplication::instance(),
            guardedBy(this, [this, promise, appDir](QFuture<VerifiedUpdatePackage> downloaded) {
              VerifiedUpdatePackage package;
              try {
                package = downloaded.result();
              } catch (...) {
                promise->setException(std::current_exception());
                promise->finish();
                return;
              }
              unpackPackage(std::move(package), appDir)
                  .then(QCoreApplication::instance(), guardedBy(this, [promise](QFuture<QString> unpacked) {
                          forward(promise, unpacked);
                        }));
            }));
  return promise->future();
}

}  // namespace zelk
