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

void deleteQuietly(const QString& path) {
  std::error_code ignored;
  fs::remove(fs::path(path.toStdString()), ignored);
}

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

// Verifies the downloaded file: its length, then its digest read back as a stream.
QString verifyPackage(const QString& path, qint64 sizeBytes, const QString& sha256) {
  const qint64 size = QFileInfo(path).size();
  if (size != sizeBytes) {
    deleteQuietly(path);
    throw updateError(UpdateErrorKind::verification,
                      "Update zip size mismatch: expected " + std::to_string(sizeBytes) + ", got " + std::to_string(size));
  }
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
    deleteQuietly(path);
    throw updateError(UpdateErrorKind::fileSystem, "Update zip write failed: " + text(file.errorString()));
  }
  file.close();
  if (QString::fromLatin1(hash.result().toHex()) != sha256) {
    deleteQuietly(path);
    throw updateError(UpdateErrorKind::verification, "Update zip SHA-256 mismatch");
  }
  return path;
}

QString unpack(const QString& zipPath, const QString& appDir, const UpdateExtractLimits& limits) {
  try {
    const fs::path staging = fs::path(appDir.toStdString()) / kStagingDirName;
    fs::remove_all(staging);
    fs::create_directories(staging);
    const QString stagingDir = QString::fromStdString(staging.string());
    extractUpdateZip(zipPath, stagingDir, limits);
    const QString root = resolveUpdatePayloadRoot(stagingDir);
    deleteQuietly(zipPath);
    return root;
  } catch (const fs::filesystem_error& error) {
    deleteQuietly(zipPath);
    throw updateError(UpdateErrorKind::fileSystem, std::string("Update extract failed: ") + error.what());
  } catch (...) {
    deleteQuietly(zipPath);
    throw;
  }
}

}  // namespace

UpdateServiceOptions UpdateServiceOptions::builtIn() {
  UpdateServiceOptions options;
  options.manifestUrl = builtInUpdateManifestUrl();
  options.appId = builtInUpdateAppId();
  options.publicKey = builtInUpdatePublicKey();
  options.running = currentAppInfo();
  options.tempDir = QDir::tempPath();
  return options;
}

UpdateService::UpdateService(UpdateServiceOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {}

UpdateService::~UpdateService() = default;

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
  connect(reply, &QNetworkReply::finished, this, [this, reply, state, promise, what] {
    reply->deleteLater();
    try {
      throwIfFailed(reply, *state, what, options_.timeoutMs);
      const QByteArray body = reply->readAll();
      QStringDecoder decoder(QStringDecoder::Utf8);
      [[maybe_unused]] const QString decoded = decoder(body);
      if (decoder.hasError()) throw updateError(UpdateErrorKind::invalidManifest, "Update manifest parse failed: invalid UTF-8");
      const auto releases = parseUpdateManifest(body.toStdString(), options_.appId);
      const auto offered = firstNewerRelease(releases, options_.running.version, options_.running.buildNumber);
      promise->addResult(offered ? UpdateCheckResult(UpdateAvailable{*offered}) : UpdateCheckResult(UpToDate{}));
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  return promise->future();
}

QFuture<QString> UpdateService::downloadZip(const UpdateManifestInfo& release, std::shared_ptr<UpdateCancelToken> token,
                                            Progress progress) {
  const std::string what = "Update zip download";
  // Nothing is fetched that could not be installed.
  if (options_.publicKey.isEmpty()) {
    return failed<QString>(updateError(UpdateErrorKind::verification, "Update zip cannot be verified: no public key is built in"));
  }
  if (release.signature.isEmpty()) {
    return failed<QString>(updateError(UpdateErrorKind::verification, "Update zip is not signed"));
  }
  if (!verifyUpdateSignature(options_.publicKey, release.sha256, release.signature)) {
    return failed<QString>(updateError(UpdateErrorKind::verification, "Update zip signature invalid"));
  }
  if (!isHttps(release.zipUrl)) {
    return failed<QString>(updateError(UpdateErrorKind::network, what + " failed: not an HTTPS address"));
  }

  struct Download {
    QFile file;
    qint64 received = 0;
    ReplyState state;
    bool done = false;
  };
  auto download = std::make_shared<Download>();
  const QString target = QDir(options_.tempDir).filePath(packageFileName(release.version));
  download->file.setFileName(target);
  if (!download->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return failed<QString>(updateError(UpdateErrorKind::fileSystem, "Update zip write failed: " + text(download->file.errorString())));
  }

  auto promise = std::make_shared<QPromise<QString>>();
  promise->start();
  QNetworkReply* reply = get(release.zipUrl);
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);

  const auto fail = [download, promise, reply, target](std::exception_ptr error) {
    if (download->done) return;
    download->done = true;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
    download->file.close();
    deleteQuietly(target);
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
    if (download->file.write(chunk) != chunk.size()) {
      throw updateError(UpdateErrorKind::fileSystem, "Update zip write failed: " + text(download->file.errorString()));
    }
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
      if (!download->file.flush()) {
        throw updateError(UpdateErrorKind::fileSystem, "Update zip write failed: " + text(download->file.errorString()));
      }
    } catch (...) {
      fail(std::current_exception());
      return;
    }
    download->done = true;
    reply->deleteLater();
    download->file.close();
    const QString path = download->file.fileName();
    runInBackground([path, size = release.sizeBytes, sha = release.sha256] {
      return verifyPackage(path, size, sha);
    }).then(QCoreApplication::instance(), guardedBy(this, [promise](QFuture<QString> verified) {
              forward(promise, verified);
            }));
  });
  return promise->future();
}

QFuture<QString> UpdateService::prepareUpdate(const UpdateManifestInfo& release, const QString& appDir,
                                              std::shared_ptr<UpdateCancelToken> token, Progress progress) {
  auto promise = std::make_shared<QPromise<QString>>();
  promise->start();
  const UpdateExtractLimits limits = options_.limits;
  downloadZip(release, std::move(token), std::move(progress))
      .then(QCoreApplication::instance(), guardedBy(this, [this, promise, appDir, limits](QFuture<QString> downloaded) {
              QString zipPath;
              try {
                zipPath = downloaded.result();
              } catch (...) {
                promise->setException(std::current_exception());
                promise->finish();
                return;
              }
              runInBackground([zipPath, appDir, limits] {
                return unpack(zipPath, appDir, limits);
              }).then(QCoreApplication::instance(), guardedBy(this, [promise](QFuture<QString> unpacked) {
                        forward(promise, unpacked);
                      }));
            }));
  return promise->future();
}

}  // namespace zelk
