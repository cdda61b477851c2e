// The release manifest of the updater: its records, the YAML reading with the
// types each key must hold, and the ordering that decides whether a release is
// newer than the running application. Pure functions, any thread.
#pragma once

#include <QString>
#include <QUrl>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"

namespace YAML {
class Node;
}

namespace zelk {

// One release of the manifest.
struct UpdateManifestInfo {
  QString version;
  QString buildNumber;
  bool isPrerelease = false;
  QUrl zipUrl;
  qint64 sizeBytes = 0;
  // Lower-case hexadecimal.
  QString sha256;
  QString notes;
  // Base64 of the Ed25519 signature over the 32 digest bytes; empty when the release is unsigned.
  QString signature;

  // Throws UpdateManifestFormatError when a key is missing or holds another type.
  static UpdateManifestInfo fromMap(const YAML::Node& release);
  bool operator==(const UpdateManifestInfo&) const = default;
};

// A key of a release that is missing or of the wrong type.
class UpdateManifestFormatError : public std::exception {
 public:
  explicit UpdateManifestFormatError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// No update package may be larger: a bigger announced size is refused
// before anything is downloaded.
inline constexpr qint64 kMaxUpdatePackageBytes = 512LL * 1024 * 1024;

// A release whose package is announced larger than kMaxUpdatePackageBytes.
// Its text is the user's: it says what was refused and why.
class UpdatePackageTooLargeException : public UpdateException {
 public:
  explicit UpdatePackageTooLargeException(qint64 sizeBytes);
  qint64 sizeBytes() const { return sizeBytes_; }

 private:
  qint64 sizeBytes_;
};

// Throws UpdatePackageTooLargeException for a size above the limit.
void checkUpdatePackageSize(qint64 sizeBytes);

// Set once by the user; the download reads it at every chunk.
class UpdateCancelToken {
 public:
  bool isCancelled() const { return cancelled_.load(); }
  void cancel() { cancelled_.store(true); }

 private:
  std::atomic<bool> cancelled_{false};
};

struct UpToDate {
  bool operator==(const UpToDate&) const = default;
};
struct UpdateAvailable {
  UpdateManifestInfo release;
  bool operator==(const UpdateAvailable&) const = default;
};
using UpdateCheckResult = std::variant<UpToDate, UpdateAvailable>;

// The releases of a manifest text, in manifest order; UpdateException
// (invalidManifest) for every fault of the document, and
// UpdatePackageTooLargeException for a release whose package is too large.
std::vector<UpdateManifestInfo> parseUpdateManifest(std::string_view text, const QString& appId);

// major.minor.patch[-pre][+build].
struct SemanticVersion {
  std::string major;
  std::string minor;
  std::string patch;
  std::vector<std::string> preRelease;
  std::vector<std::string> build;
};

std::optional<SemanticVersion> tryParseVersion(std::string_view text);
// Negative, zero or positive as a is below, equal to or above b.
int compareVersions(const SemanticVersion& a, const SemanticVersion& b);
bool isNewerRelease(const UpdateManifestInfo& release, const QString& runningVersion, const QString& runningBuild);

// The release a check offers: the first in manifest order that is no prerelease
// and newer than the running version; none when nothing qualifies.
std::optional<UpdateManifestInfo> firstNewerRelease(const std::vector<UpdateManifestInfo>& releases,
                                                    const QString& runningVersion, const QString& runningBuild);

}  // namespace zelk
