// The extraction run: scan every archive of the chain for icon names (later
// archives win), then open each archive that supplies icons once more and copy
// its icons. Single icons and archives fail into the result; only a failure to
// list the client's own directories or to create the cache directory escapes.
#include "infrastructure/game_asset/game_icon_extractor.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "gravik/mpq/exception.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/game_asset/game_icon_paths.hpp"
#include "infrastructure/util/ascii_text.hpp"

namespace zelk {

namespace fs = std::filesystem;

namespace {

// Compared against lower-cased names, so these stay in lower case with backslashes; a listed name
// spelled with forward slashes does not match.
constexpr std::string_view kIconPrefixes[] = {"interface\\icons\\", "interface\\spellbook\\"};
constexpr std::string_view kIconSuffix = ".blp";
constexpr std::string_view kArchiveExtension = ".mpq";
constexpr std::string_view kPartSuffix = ".part";
constexpr std::string_view kDataDirName = "Data";
// Tried in this order before any other subdirectory of Data. The lookup lower-cases both sides, so
// the spelling on disk may differ in case.
constexpr std::string_view kLocalePreference[] = {"zhCN", "zhTW", "enCN", "enUS", "enGB", "koKR",
                                                  "ruRU", "deDE", "esES", "esMX", "frFR"};

std::string baseName(const std::string& path) { return fs::path(path).filename().string(); }

bool isDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// A query error counts as "not an archive". The regular-file test keeps out a directory whose name
// happens to end in .mpq.
bool isMpqFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_regular_file(ec) && lowerAscii(entry.path().string()).ends_with(kArchiveExtension);
}

// Entries of a directory sorted by path, so the order does not depend on the file system.
std::vector<fs::directory_entry> listDirectory(const fs::path& dir) {
  std::vector<fs::directory_entry> entries;
  // This form of directory_iterator throws when the directory cannot be read, unlike the
  // error_code form in hasMpq, so the failure leaves extract() through its callers.
  for (const auto& entry : fs::directory_iterator(dir)) entries.push_back(entry);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
  return entries;
}

// N of a "-N" suffix; a value too large for 64 bits counts as 1.
std::int64_t parseOrder(std::string_view digits) {
  std::int64_t value = 0;
  for (char c : digits) {
    const int d = c - '0';
    // Tests before multiplying, because signed overflow is undefined. With value
    // 922337203685477580, a next digit of 7 still fits and gives exactly the maximum, while 8
    // lowers the limit to 922337203685477579 and returns 1.
    if (value > (std::numeric_limits<std::int64_t>::max() - d) / 10) return 1;
    value = value * 10 + d;
  }
  return value;
}

// The user's text of an error: the size cap's sentence; "<class>: <message>"
// for the MPQ reader's, whose messages are Chinese; a file operation in Chinese
// with its path, the system's reason as detail; anything else as
// zelkErrorMessage gives it.
std::string errorText(const std::exception& e) {
  if (const auto* cap = dynamic_cast<const IconSizeCapException*>(&e)) return cap->userText();
  if (const auto* mpq = dynamic_cast<const gravik::MpqException*>(&e)) return mpq->toString();
  if (const auto* path = dynamic_cast<const PathFailureException*>(&e)) return path->userText();
  // Must stay ahead of the std::system_error test: filesystem_error derives from it, and the
  // general branch would lose the path.
  if (const auto* fsError = dynamic_cast<const fs::filesystem_error*>(&e)) {
    return "文件操作失败：" + fsError->path1().string() + "，请检查输出目录的写入权限和磁盘空间（详情：" +
           fsError->code().message() + "）";
  }
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
    return "文件操作失败，请检查输出目录的写入权限和磁盘空间（详情：" + system->code().message() + "）";
  }
  return zelkErrorMessage(e);
}

[[noreturn]] void throwFileFailure(const char* action, const char* userAction, const fs::path& path) {
  // Copied before any other string is built, since later library calls may overwrite errno or the
  // buffer strerror returns.
  const std::string reason = std::strerror(errno);
  throw PathFailureException(std::string(action) + " " + path.string() + ": " + reason,
                             std::string(userAction) + path.string() +
                                 "，请检查输出目录的写入权限和磁盘空间（详情：" + reason + "）");
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throwFileFailure("cannot create", "无法创建文件 ", path);
  out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
  // Closing flushes the buffered bytes, so a full disk may show up only here. The stream is
  // therefore tested after close(), not just after write().
  out.close();
  if (!out) throwFileFailure("cannot write", "无法写入文件 ", path);
}

// The winning source of one icon: key is the normalized name that becomes the file name, innerPath
// the name exactly as the archive lists it, which is what readFile receives.
struct IconLocation {
  std::string key;
  std::string archivePath;
  std::string innerPath;
};

// Insertion-ordered: a key stored again takes the new location and keeps its place.
class IconIndex {
 public:
  void store(const std::string& key, const std::string& archivePath, const std::string& innerPath) {
    // The size is taken before push_back, so it equals the slot the new entry is about to fill.
    // Entries are not erased or reordered, which keeps these positions valid.
    auto [it, inserted] = positions_.try_emplace(key, entries_.size());
    if (inserted) {
      entries_.push_back({key, archivePath, innerPath});
    } else {
      entries_[it->second].archivePath = archivePath;
      // Replaced together with the archive, because the later archive may list the same key under
      // another spelling or folder.
      entries_[it->second].innerPath = innerPath;
    }
  }
  const std::vector<IconLocation>& entries() const { return entries_; }

 private:
  std::vector<IconLocation> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
};

// Accepts a null source, which is what remains when the opener threw. Afterwards the pointer is
// empty whether or not close() succeeded.
void closeQuietly(std::unique_ptr<GameMpqSource>& source) {
  if (!source) return;
  try {
    source->close();
  } catch (...) {
    // A failing close loses nothing: every read of this archive is done.
  }
  source.reset();
}

}  // namespace

GameIconExtractor::GameIconExtractor(GameMpqOpener openArchive, std::string clientDir, std::string outputDir)
    : openArchive_(std::move(openArchive)), clientDir_(std::move(clientDir)), outputDir_(std::move(outputDir)) {}

std::string GameIconExtractor::sizeCapMessage(const std::string& innerPath) {
  return "extracted file " + innerPath + " exceeds the " + std::to_string(kMaxIconBytes) + " byte cap";
}

// Looks at direct children only and stops at the first archive. A missing or unreadable directory
// answers false instead of throwing, so a locale candidate is simply passed over.
bool GameIconExtractor::hasMpq(const std::string& dir) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    if (isMpqFile(*it)) return true;
  }
  return false;
}

// Picks the first preferred locale that holds at least one archive, then falls back to the first
// subdirectory in path order that does. With an empty enUS and a filled deDE, deDE is chosen. The
// returned path keeps the spelling on disk; extract() takes the locale name from its last segment.
std::optional<std::string> GameIconExtractor::findLocaleDataDir(const std::string& clientDir) {
  const fs::path dataDir = fs::path(clientDir) / kDataDirName;
  if (!isDirectory(dataDir)) return std::nullopt;
  std::vector<fs::path> subDirs;
  for (const auto& entry : listDirectory(dataDir)) {
    std::error_code ec;
    if (entry.is_directory(ec)) subDirs.push_back(entry.path());
  }
  if (subDirs.empty()) return std::nullopt;
  std::unordered_map<std::string, fs::path> byLowerName;
  for (const auto& dir : subDirs) byLowerName[lowerAscii(dir.filename().string())] = dir;
  for (std::string_view locale : kLocalePreference) {
    auto it = byLowerName.find(lowerAscii(locale));
    if (it != byLowerName.end() && hasMpq(it->second.string())) return it->second.string();
  }
  for (const auto& dir : subDirs) {
    if (hasMpq(dir.string())) return dir.string();
  }
  return std::nullopt;
}

// Ranks an archive by name alone as (category, order); a higher pair is scanned later and so
// overrides a lower one. For locale enUS, patch-3.MPQ becomes "patch-3" and gives {0, 8}, while
// patch-enUS-2.MPQ gives {3, 2} and wins over it.
std::pair<std::int64_t, std::int64_t> GameIconExtractor::archiveKey(const std::string& fileName,
                                                                   const std::string& locale) {
  const std::string loc = lowerAscii(locale);
  std::string name = lowerAscii(fs::path(fileName).filename().string());
  for (std::size_t at; (at = name.find(kArchiveExtension)) != std::string::npos;) name.erase(at, kArchiveExtension.size());

  if (name == "common") return {0, 0};
  if (name == "common-2") return {0, 1};
  if (name == "expansion") return {0, 2};
  if (name == "lichking") return {0, 3};
  if (name == "alternate") return {0, 4};
  if (name == "patch") return {0, 5};
  // The digit check lets names such as "patch-enus" fall through to the locale rules below.
  if (name.starts_with("patch-") && isAsciiDigits(std::string_view(name).substr(6))) {
    const std::int64_t n = parseOrder(std::string_view(name).substr(6));
    // Clamped because 5 + n would overflow for an n within 5 of the maximum.
    return {0, n > std::numeric_limits<std::int64_t>::max() - 5 ? std::numeric_limits<std::int64_t>::max() : 5 + n};
  }
  // "common-2" has already returned {0, 1}. Other numbers share {0, 6} with "patch-1"; within one
  // directory the path comparison in archiveChain then puts common before patch.
  if (name.starts_with("common-") && isAsciiDigits(std::string_view(name).substr(7))) return {0, 6};

  if (name == "locale-" + loc) return {1, 0};
  if (name == "expansion-locale-" + loc) return {2, 0};
  if (name == "lichking-locale-" + loc) return {2, 0};
  if (name == "patch-" + loc) return {3, 0};
  const std::string patchLocale = "patch-" + loc + "-";
  if (name.starts_with(patchLocale) && isAsciiDigits(std::string_view(name).substr(patchLocale.size()))) {
    return {3, parseOrder(std::string_view(name).substr(patchLocale.size()))};
  }
  // Unrecognised names, "patch-a" for example, rank above every known category, so their icons
  // override the others.
  return {4, 0};
}

// Returns paths from lowest to highest precedence, the order in which extract() lets later
// archives overwrite earlier ones. Both directories are ranked in one list, and one that does not
// exist adds nothing.
std::vector<std::string> GameIconExtractor::archiveChain(const std::string& dataDir, const std::string& localeDataDir,
                                                         const std::string& locale) {
  struct Record {
    std::int64_t category;
    std::int64_t order;
    std::string path;
    std::string lowerPath;
  };
  std::vector<Record> records;
  for (const std::string& dir : {dataDir, localeDataDir}) {
    if (!isDirectory(dir)) continue;
    for (const auto& entry : listDirectory(dir)) {
      if (!isMpqFile(entry)) continue;
      const auto [category, order] = archiveKey(entry.path().filename().string(), locale);
      records.push_back({category, order, entry.path().string(), lowerAscii(entry.path().string())});
    }
  }
  std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    if (a.category != b.category) return a.category < b.category;
    if (a.order != b.order) return a.order < b.order;
    // Ties compare the whole path, so the directory counts as well as the file name. Paths equal
    // but for case keep their listing order through the stable sort.
    return a.lowerPath < b.lowerPath;
  });
  std::vector<std::string> chain;
  chain.reserve(records.size());
  for (auto& r : records) chain.push_back(std::move(r.path));
  return chain;
}

// Expects a name already in lower case. Icons in deeper folders below a prefix match too.
bool GameIconExtractor::isIconPath(const std::string& lowerName) {
  if (!lowerName.ends_with(kIconSuffix)) return false;
  return std::any_of(std::begin(kIconPrefixes), std::end(kIconPrefixes),
                     [&](std::string_view prefix) { return lowerName.starts_with(prefix); });
}

void GameIconExtractor::recordError(std::vector<std::string>& errors, std::string message) {
  if (errors.size() < kMaxErrors) {
    errors.push_back(std::move(message));
  } else if (errors.size() == kMaxErrors) {
    // The 101st error adds the closing note and brings the size to 101, after which neither branch
    // applies and further messages are dropped. The failed counter is kept separately and goes on
    // counting.
    errors.emplace_back(kErrorsOmitted);
  }
}

GameIconExtractionResult GameIconExtractor::cancelled(std::int64_t extracted, std::int64_t skipped, std::int64_t failed,
                                                      std::vector<std::string> errors) {
  return {extracted, skipped, failed, std::move(errors), true};
}

GameIconExtractionResult GameIconExtractor::extract(
    const std::function<bool()>& isCancelled,
    const std::function<void(const GameIconExtractProgress&)>& onProgress) const {
  const std::optional<std::string> localeDataDir = findLocaleDataDir(clientDir_);
  if (!localeDataDir) {
    // A client without a locale directory is reported as one failure in the result, not as an
    // exception.
    return {0, 0, 1, {"未在客户端目录中找到 Data/<locale> 归档目录：" + clientDir_}, false};
  }
  const std::string locale = fs::path(*localeDataDir).filename().string();
  const std::vector<std::string> chain =
      archiveChain((fs::path(clientDir_) / kDataDirName).string(), *localeDataDir, locale);
  if (chain.empty()) return {0, 0, 1, {*localeDataDir + " 中没有找到 MPQ 归档"}, false};

  onProgress(GameIconExtractStatus{"正在扫描 " + locale + " 客户端归档..."});
  std::vector<std::string> errors;
  IconIndex index;
  std::int64_t failed = 0;
  // Rejected keys seen so far, so one listed by several archives is counted and reported once.
  std::unordered_set<std::string> unsafeKeys;

  for (const std::string& archivePath : chain) {
    if (isCancelled()) return cancelled(0, 0, failed, std::move(errors));
    std::unique_ptr<GameMpqSource> source;
    try {
      source = openArchive_(archivePath);
      for (const std::string& name : source->listFiles()) {
        if (!isIconPath(lowerAscii(name))) continue;
        // The folder is dropped here, so an icon of the same name under icons and spellbook shares
        // one key, and the one stored last wins.
        const std::string key = GameIconPaths::normalizeIconName(name);
        if (key.empty()) continue;
        // A listfile is outside input: a key that would leave the cache directory
        // or name a device is never written.
        if (!GameIconPaths::isSafeIconKey(key)) {
          if (unsafeKeys.insert(key).second) {
            ++failed;
            recordError(errors, name + ": 图标文件名不合法，已跳过");
          }
          continue;
        }
        index.store(key, archivePath, name);
      }
    } catch (const std::exception& e) {
      ++failed;
      recordError(errors, baseName(archivePath) + ": " + errorText(e));
    }
    // Closed before the next archive opens, so a long chain does not hold many files open at once.
    closeQuietly(source);
  }

  onProgress(GameIconExtractStatus{"正在提取图标..."});
  const fs::path outputDir(outputDir_);
  // Runs after the scan, so a run cancelled while scanning creates no directory.
  fs::create_directories(outputDir);

  std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> groups;
  for (const auto& entry : index.entries()) groups[entry.archivePath].emplace_back(entry.key, entry.innerPath);
  const std::int64_t total = std::int64_t(index.entries().size());
  std::int64_t processed = 0;
  std::int64_t extracted = 0;
  std::int64_t skipped = 0;

  for (const std::string& archivePath : chain) {
    auto group = groups.find(archivePath);
    // Archives whose icons were all overridden by later ones have no group and are not opened
    // again.
    if (group == groups.end()) continue;
    std::unique_ptr<GameMpqSource> source;
    try {
      source = openArchive_(archivePath);
    } catch (const std::exception& e) {
      // The whole group fails at once: three waiting icons add 3 to failed but one message, and
      // processed does not move for them.
      failed += std::int64_t(group->second.size());
      recordError(errors, baseName(archivePath) + ": " + errorText(e));
      continue;
    }
    for (const auto& [key, innerPath] : group->second) {
      // Checked between icons, so the one in progress is finished first and no part file is left
      // by a cancel.
      if (isCancelled()) {
        closeQuietly(source);
        return cancelled(extracted, skipped, failed, std::move(errors));
      }
      ++processed;
      const fs::path target = outputDir / (key + ".blp");
      // The part file lies beside its target, for example inv_sword_01.blp.part, so the rename
      // stays within one directory.
      fs::path part = target;
      part += kPartSuffix;
      bool partWritten = false;
      try {
        std::error_code ec;
        const fs::file_status status = fs::status(target, ec);
        // status() may set ec for a file that simply does not exist, which is the normal case
        // here; only other errors fail the icon.
        if (ec && status.type() != fs::file_type::not_found) throw fs::filesystem_error("cannot check", target, ec);
        const bool isFile = status.type() == fs::file_type::regular;
        const std::uintmax_t length = isFile ? fs::file_size(target) : 0;
        // A non-empty file is kept without comparing its content, so a repeated run fills gaps
        // only. A zero-length file is extracted again.
        if (isFile && length >= 1) {
          ++skipped;
        } else {
          std::vector<std::uint8_t> content = source->readFile(innerPath, kMaxIconBytes);
          // Checks the bytes actually returned, whatever size the source believed beforehand. The
          // exception is caught below and fails this icon alone.
          if (content.size() > kMaxIconBytes) throwIconSizeCap(innerPath);
          if (content.empty()) {
            ++failed;
            recordError(errors, innerPath + ": 提取结果为空");
          } else {
            // Set before the write, because opening the file already creates it and a failure
            // halfway must still trigger the removal below.
            partWritten = true;
            writeFile(part, content);
            // The final name appears only once the content is complete; otherwise a truncated icon
            // would be non-empty and skipped by later runs.
            fs::rename(part, target);
            partWritten = false;
            ++extracted;
          }
        }
      } catch (const std::exception& e) {
        ++failed;
        recordError(errors, innerPath + ": " + errorText(e));
        if (partWritten) {
          std::error_code ignored;
          // The error_code form keeps a failed removal from throwing out of this handler and
          // ending the run.
          fs::remove(part, ignored);
        }
      }
      // Sent for extracted, skipped and failed icons alike.
      onProgress(GameIconExtractCount{key, processed, total});
    }
    closeQuietly(source);
  }
  return {extracted, skipped, failed, std::move(errors), false};
}

}  // namespace zelk
