#include "infrastructure/config/config_util.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QPromise>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_yaml.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace fs = std::filesystem;

namespace {

const std::string kPassword = "password";

[[noreturn]] void throwErrno(const std::string& what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void writeAll(int fd, const std::string& text, const fs::path& path) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      throwErrno("cannot write", path);
    }
    written += static_cast<std::size_t>(n);
  }
}

// Creates a new file readable by the owner only and writes the whole text to
// disk. It never opens an existing file or follows a link planted at the path:
// a leftover (or a link) is unlinked first, and a name taken again in between
// fails the write.
void writeNewPrivateFile(const fs::path& path, const std::string& text) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwErrno("cannot replace", path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throwErrno("cannot create", path);
  if (::fchmod(fd, 0600) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    throwErrno("cannot set permissions", path);
  }
  writeAll(fd, text, path);
  if (::fsync(fd) != 0 || ::close(fd) != 0) throwErrno("cannot write", path);
}

// Makes a finished rename durable.
void syncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throwErrno("cannot open directory", directory);
  const bool failed = ::fsync(fd) != 0 && errno != EINVAL;  // some file systems cannot sync a directory
  const int saved = errno;
  ::close(fd);
  errno = saved;
  if (failed) throwErrno("cannot sync directory", directory);
}

// The file's text, at most one byte past the size limit (the parser refuses
// that); nullopt when there is no file. Only a regular file is read, so a
// FIFO or device at the path cannot stall or flood the reader.
std::optional<std::string> readBounded(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throwErrno("cannot open for reading", path);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int saved = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(fd);
    errno = saved;
    throwErrno("not a regular file", path);
  }
  std::string text;
  char buffer[16384];
  while (text.size() <= kMaxConfigFileBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      throwErrno("cannot read", path);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(std::min<std::size_t>(n, kMaxConfigFileBytes + 1 - text.size())));
  }
  ::close(fd);
  return text;
}

}  // namespace

ConfigUtil::ConfigUtil(std::shared_ptr<CredentialStore> store, QString directory)
    : store_(std::move(store)), directory_(directory.isEmpty() ? QDir::currentPath() : std::move(directory)) {
  writer_.setMaxThreadCount(1);
  reader_.setMaxThreadCount(2);
  tail_ = readyFuture();
}

// Loads and updates use this object from the pool: it goes only after them.
ConfigUtil::~ConfigUtil() {
  reader_.waitForDone();
  writer_.waitForDone();
}

QString ConfigUtil::configPath() const { return QDir(directory_).filePath(QStringLiteral("config.yaml")); }

QFuture<ConfigMap> ConfigUtil::load() {
  return runInBackground(&reader_, [this] { return loadNow(); });
}

QFuture<void> ConfigUtil::update(const ConfigMap& values) {
  // One writer thread runs the queued updates strictly in call order; a failed
  // update fails only its own future.
  // The future carries no runnable, so a waiter cannot run an update out of turn.
  // Asked from the UI thread, it also finishes there (see runInBackground);
  // asked from a worker (a load moving the password out), on the writer.
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  std::lock_guard lock(tailMutex_);
  tail_ = promise->future();
  writer_.start([this, copy = values, promise, toApp = onAppThread()] {
    auto outcome = std::make_shared<detail::Outcome<void>>();
    outcome->take([&] { performUpdate(copy); });
    if (toApp) return settleOnAppThread(promise, outcome);
    outcome->settle(*promise);
  });
  return tail_;
}

ConfigMap ConfigUtil::loadNow() {
  bool legacyPassword = false;
  ConfigMap map = readFile(&legacyPassword);
  if (legacyPassword) {
    // The clear value is already taken over; rewrite the file without it
    // before the password is used. A failed rewrite is tried again next time.
    try {
      update({}).waitForFinished();
    } catch (const std::exception& e) {
      LoggerUtil::instance().w(std::string("从 config.yaml 移除明文密码失败: ") + e.what());
    }
  }
  if (auto password = storedPassword()) map.set(kPassword, QString::fromStdString(*password));
  return map;
}

std::optional<QString> ConfigUtil::takeNotice() {
  std::lock_guard lock(noticeMutex_);
  return std::exchange(notice_, std::nullopt);
}

ConfigMap ConfigUtil::readFile(bool* legacyPassword) {
  const fs::path path = configPath().toStdString();
  LoggerUtil::instance().d("读取配置文件: " + path.string());
  const std::optional<std::string> text = readBounded(path);
  if (!text) return {};
  ConfigParseResult parsed = parseConfigText(*text);
  if (parsed.failure) {
    const std::string warning =
        parsed.syntaxError.empty()
            ? "config.yaml 无法使用,已备份为 config.yaml.bak: " + parsed.failure->toStdString()
            : "config.yaml 解析失败,已备份为 config.yaml.bak: " + parsed.syntaxError;
    return backupCorruptFile(warning, *parsed.failure);
  }
  ConfigMap map = std::move(parsed.map);
  if (map.contains(kPassword)) {
    adoptLegacyPassword(map.text(kPassword).toStdString());
    map.remove(kPassword);
    if (legacyPassword) *legacyPassword = true;
  }
  return map;
}

void ConfigUtil::adoptLegacyPassword(const std::string& password) {
  if (storedPassword().has_value()) return;  // the store's entry wins over an old file
  try {
    storePassword(password);
  } catch (const CredentialStoreUnavailableException&) {
    LoggerUtil::instance().w(std::string("凭据存储不可用: config.yaml 中的明文密码只保留到本次运行结束"));
  }
}

ConfigMap ConfigUtil::backupCorruptFile(const std::string& warning, const QString& reason) {
  LoggerUtil::instance().w(warning);
  const fs::path path = configPath().toStdString();
  fs::path backup = path;
  backup += ".bak";
  std::error_code ec;
  fs::rename(path, backup, ec);
  if (!ec) {
    // Owner-only, set on the file itself: a link moved aside is left alone.
    const int fd = ::open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fchmod(fd, 0600);
      ::close(fd);
    }
  }
  std::lock_guard lock(noticeMutex_);
  if (!noticeGiven_) {
    noticeGiven_ = true;
    notice_ = QStringLiteral("config.yaml 无法读取，已备份为 config.yaml.bak，本次使用默认设置：") + reason;
  }
  return {};
}

void ConfigUtil::performUpdate(const ConfigMap& values) {
  const fs::path path = configPath().toStdString();
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  ConfigMap merged = readFile();
  for (const auto& [key, value] : values.entries()) merged.set(key, value);

  bool storeFailed = false;
  if (values.contains(kPassword)) {
    try {
      storePassword(values.text(kPassword).toStdString());
    } catch (const CredentialStoreUnavailableException&) {
      storeFailed = true;  // kept in memory for this session, never written in clear
    }
  }
  merged.remove(kPassword);

  fs::path tmp = path;
  tmp += ".tmp";
  writeNewPrivateFile(tmp, renderConfigText(merged));
  fs::rename(tmp, path);
  syncDirectory(path.has_parent_path() ? path.parent_path() : fs::path("."));

  if (storeFailed) {
    std::lock_guard lock(passwordMutex_);
    if (!storeFailureReported_) {
      storeFailureReported_ = true;
      throw CredentialStoreUnavailableException(
          "credential store unavailable: the password is kept for this session only");
    }
  }
}

std::optional<std::string> ConfigUtil::storedPassword() {
  try {
    auto password = store_->readPassword();
    if (password) return password;
  } catch (const CredentialStoreUnavailableException&) {
  }
  std::lock_guard lock(passwordMutex_);
  return memoryPassword_;
}

void ConfigUtil::storePassword(const std::string& password) {
  {
    std::lock_guard lock(passwordMutex_);
    memoryPassword_ = password;
  }
  store_->writePassword(password);
  std::lock_guard lock(passwordMutex_);
  memoryPassword_.reset();
}

}  // namespace zelk
