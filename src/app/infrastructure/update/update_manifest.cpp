#include "infrastructure/update/update_manifest.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>

#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/util/ascii_text.hpp"

namespace zelk {

namespace {

constexpr const char* kFormatError = "update manifest release invalid";

// The manifest is small; a larger body is not a manifest.
constexpr std::size_t kMaxManifestBytes = 1024 * 1024;

// "600.0" for 600 MiB.
std::string mebibytes(qint64 bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

[[noreturn]] void invalid(const std::string& message) {
  throw UpdateException(UpdateErrorKind::invalidManifest, message);
}

bool isOneOf(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return text == w; });
}

// How the YAML core schema resolves a plain scalar.
enum class ScalarType { null, boolean, integer, floating, string };

bool isFloatText(std::string_view t) {
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  if (t == ".inf" || t == ".Inf" || t == ".INF" || t == ".nan" || t == ".NaN" || t == ".NAN") return true;
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < t.size() && isAsciiDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isAsciiDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (!isAsciiDigits(t.substr(i))) return false;
    i = t.size();
  }
  return i == t.size();
}

bool isIntegerText(std::string_view t) {
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o')) {
    return std::all_of(t.begin() + 2, t.end(), [&](char c) {
      return t[1] == 'o' ? (c >= '0' && c <= '7') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
  }
  return isAsciiDigits(t.substr(!t.empty() && (t.front() == '-' || t.front() == '+') ? 1 : 0));
}

ScalarType scalarType(const YAML::Node& node) {
  const std::string& tag = node.Tag();
  if (tag == "!" || tag == "tag:yaml.org,2002:str") return ScalarType::string;
  if (tag == "tag:yaml.org,2002:int") return ScalarType::integer;
  if (tag == "tag:yaml.org,2002:bool") return ScalarType::boolean;
  const std::string& text = node.Scalar();
  if (text.empty() || isOneOf(text, {"~", "null", "Null", "NULL"})) return ScalarType::null;
  if (isOneOf(text, {"true", "True", "TRUE", "false", "False", "FALSE"})) return ScalarType::boolean;
  if (isIntegerText(text)) return ScalarType::integer;
  if (isFloatText(text)) return ScalarType::floating;
  return ScalarType::string;
}

YAML::Node required(const YAML::Node& release, const char* key) {
  const YAML::Node value = release[key];
  if (!value.IsDefined()) throw UpdateManifestFormatError(kFormatError);
  return value;
}

QString requiredString(const YAML::Node& release, const char* key) {
  const YAML::Node value = required(release, key);
  if (!value.IsScalar() || scalarType(value) != ScalarType::string) throw UpdateManifestFormatError(kFormatError);
  return QString::fromStdString(value.Scalar());
}

qint64 requiredInteger(const YAML::Node& release, const char* key) {
  const YAML::Node value = required(release, key);
  if (!value.IsScalar() || scalarType(value) != ScalarType::integer) throw UpdateManifestFormatError(kFormatError);
  std::string_view text = value.Scalar();
  int base = 10;
  bool negative = false;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o')) {
    base = text[1] == 'x' ? 16 : 8;
    text.remove_prefix(2);
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  qint64 parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
  if (ec != std::errc() || end != text.data() + text.size()) throw UpdateManifestFormatError(kFormatError);
  return negative ? -parsed : parsed;
}

bool optionalBoolean(const YAML::Node& release, const char* key) {
  const YAML::Node value = release[key];
  if (!value.IsDefined()) return false;
  if (!value.IsScalar() || scalarType(value) != ScalarType::boolean) throw UpdateManifestFormatError(kFormatError);
  return isOneOf(value.Scalar(), {"true", "True", "TRUE"});
}

QString optionalString(const YAML::Node& release, const char* key) {
  const YAML::Node value = release[key];
  if (!value.IsDefined()) return QString();
  if (!value.IsScalar() || scalarType(value) != ScalarType::string) throw UpdateManifestFormatError(kFormatError);
  return QString::fromStdString(value.Scalar());
}

UpdateManifestInfo parseRelease(const YAML::Node& element) {
  if (!element.IsMap()) invalid("Update manifest release is not a mapping");
  UpdateManifestInfo info;
  try {
    info = UpdateManifestInfo::fromMap(element);
  } catch (const UpdateManifestFormatError& error) {
    invalid(std::string("Update manifest release invalid: ") + error.what());
  }
  checkUpdatePackageSize(info.sizeBytes);
  return info;
}

// The appId as text for the mismatch message.
std::string valueText(const YAML::Node& value) {
  if (!value.IsDefined() || value.IsNull()) return "null";
  if (value.IsScalar()) return value.Scalar();
  YAML::Emitter out;
  out << YAML::Flow << value;
  return out.c_str();
}

// Decimal digits with an optional sign; surrounding blanks ignored.
std::optional<qint64> parseBuildNumber(const QString& text) {
  const std::string trimmed = text.trimmed().toStdString();
  std::string_view view = trimmed;
  bool negative = false;
  if (!view.empty() && (view.front() == '-' || view.front() == '+')) {
    negative = view.front() == '-';
    view.remove_prefix(1);
  }
  if (!isAsciiDigits(view)) return std::nullopt;
  qint64 value = 0;
  const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (ec != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return negative ? -value : value;
}

// Dot-separated identifiers of letters, digits and '-'.
std::optional<std::vector<std::string>> identifiers(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty()) return std::nullopt;
    for (char c : part) {
      if (!(isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return std::nullopt;
    }
    out.emplace_back(part);
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

// Two runs of decimal digits by value, however long.
int compareNumeric(std::string_view a, std::string_view b) {
  const auto strip = [](std::string_view s) {
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    return s;
  };
  a = strip(a);
  b = strip(b);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareIdentifierLists(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const bool an = isAsciiDigits(a[i]);
    const bool bn = isAsciiDigits(b[i]);
    int c = 0;
    if (an && bn) {
      c = compareNumeric(a[i], b[i]);
    } else if (an != bn) {
      c = an ? -1 : 1;
    } else {
      const int t = a[i].compare(b[i]);
      c = t < 0 ? -1 : (t > 0 ? 1 : 0);
    }
    if (c != 0) return c;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

UpdatePackageTooLargeException::UpdatePackageTooLargeException(qint64 sizeBytes)
    : UpdateException(UpdateErrorKind::invalidManifest,
                      "更新包过大：发布信息声明的大小为 " + mebibytes(sizeBytes) + " MiB，超过了 " +
                          std::to_string(kMaxUpdatePackageBytes / (1024 * 1024)) + " MiB 的上限，已拒绝下载"),
      sizeBytes_(sizeBytes) {}

void checkUpdatePackageSize(qint64 sizeBytes) {
  if (sizeBytes > kMaxUpdatePackageBytes) throw UpdatePackageTooLargeException(sizeBytes);
}

UpdateManifestInfo UpdateManifestInfo::fromMap(const YAML::Node& release) {
  UpdateManifestInfo info;
  info.version = requiredString(release, "version");
  info.buildNumber = requiredString(release, "buildNumber");
  const QString url = requiredString(release, "zipUrl");
  info.sizeBytes = requiredInteger(release, "sizeBytes");
  if (info.sizeBytes < 0) throw UpdateManifestFormatError(kFormatError);
  info.sha256 = requiredString(release, "sha256").toLower();
  info.notes = requiredString(release, "notes");
  info.isPrerelease = optionalBoolean(release, "isPrerelease");
  info.signature = optionalString(release, "signature");
  info.zipUrl = QUrl(url, QUrl::StrictMode);
  // Packages come over HTTPS only.
  if (!info.zipUrl.isValid() || info.zipUrl.scheme() != QLatin1String("https") || info.zipUrl.host().isEmpty()) {
    throw UpdateManifestFormatError(kFormatError);
  }
  return info;
}

std::vector<UpdateManifestInfo> parseUpdateManifest(std::string_view text, const QString& appId) {
  if (text.size() > kMaxManifestBytes) invalid("Update manifest parse failed: larger than 1 MiB");
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const YAML::Exception& error) {
    invalid(std::string("Update manifest parse failed: ") + error.what());
  }
  if (!root.IsMap()) invalid("Update manifest is not a YAML mapping");
  const YAML::Node id = root["appId"];
  if (!id.IsDefined() || !id.IsScalar() || id.Scalar() != appId.toStdString()) {
    invalid("Update manifest appId mismatch: " + valueText(id));
  }
  const YAML::Node releases = root["releases"];
  if (!releases.IsDefined() || !releases.IsSequence() || releases.size() == 0) invalid("Update manifest has no releases");
  std::vector<UpdateManifestInfo> out;
  out.reserve(releases.size());
  for (const YAML::Node& element : releases) out.push_back(parseRelease(element));
  return out;
}

std::optional<SemanticVersion> tryParseVersion(std::string_view text) {
  SemanticVersion version;
  std::string_view rest = text;
  const std::size_t plus = rest.find('+');
  if (plus != std::string_view::npos) {
    auto build = identifiers(rest.substr(plus + 1));
    if (!build) return std::nullopt;
    version.build = std::move(*build);
    rest = rest.substr(0, plus);
  }
  const std::size_t dash = rest.find('-');
  if (dash != std::string_view::npos) {
    auto pre = identifiers(rest.substr(dash + 1));
    if (!pre) return std::nullopt;
    version.preRelease = std::move(*pre);
    rest = rest.substr(0, dash);
  }
  std::string* const parts[] = {&version.major, &version.minor, &version.patch};
  for (int i = 0; i < 3; ++i) {
    const std::size_t dot = rest.find('.');
    const std::string_view part = i < 2 ? rest.substr(0, dot) : rest;
    if ((i < 2 && dot == std::string_view::npos) || !isAsciiDigits(part)) return std::nullopt;
    *parts[i] = std::string(part);
    rest = i < 2 ? rest.substr(dot + 1) : std::string_view();
  }
  return version;
}

int compareVersions(const SemanticVersion& a, const SemanticVersion& b) {
  for (int c : {compareNumeric(a.major, b.major), compareNumeric(a.minor, b.minor), compareNumeric(a.patch, b.patch)}) {
    if (c != 0) return c;
  }
  if (a.preRelease.empty() != b.preRelease.empty()) return a.preRelease.empty() ? 1 : -1;
  if (const int c = compareIdentifierLists(a.preRelease, b.preRelease); c != 0) return c;
  if (a.build.empty() != b.build.empty()) return a.build.empty() ? -1 : 1;
  return compareIdentifierLists(a.build, b.build);
}

bool isNewerRelease(const UpdateManifestInfo& release, const QString& runningVersion, const QString& runningBuild) {
  const auto offered = tryParseVersion(release.version.toStdString());
  const auto running = tryParseVersion(runningVersion.toStdString());
  const auto offeredBuild = parseBuildNumber(release.buildNumber);
  const auto runningBuildNumber = parseBuildNumber(runningBuild);
  if (!offered || !running) return offeredBuild && runningBuildNumber && *runningBuildNumber < *offeredBuild;
  const int c = compareVersions(*offered, *running);
  if (c > 0) return true;
  if (c < 0) return false;
  return runningBuildNumber.value_or(0) < offeredBuild.value_or(0);
}

std::optional<UpdateManifestInfo> firstNewerRelease(const std::vector<UpdateManifestInfo>& releases,
                                                    const QString& runningVersion, const QString& runningBuild) {
  for (const UpdateManifestInfo& release : releases) {
    if (release.isPrerelease) continue;
    if (isNewerRelease(release, runningVersion, runningBuild)) return release;
  }
  return std::nullopt;
}

}  // namespace zelk
