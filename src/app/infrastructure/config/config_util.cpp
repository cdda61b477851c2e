#include "infrastructure/config/config_util.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <QDir>
#include <QPromise>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace fs = std::filesystem;

namespace {

const std::string kPassword = "password";

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// A plain scalar resolved as the YAML core schema does.
QVariant plainScalar(const std::string& text) {
  static const std::regex kNull("^(~|null|Null|NULL|)$");
  static const std::regex kTrue("^(true|True|TRUE)$");
  static const std::regex kFalse("^(false|False|FALSE)$");
  static const std::regex kInt("^[-+]?[0-9]+$");
  static const std::regex kHex("^0x[0-9a-fA-F]+$");
  static const std::regex kOct("^0o[0-7]+$");
  static const std::regex kFloat("^[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?$");
  static const std::regex kInf("^[-+]?\\.(inf|Inf|INF)$");
  static const std::regex kNan("^\\.(nan|NaN|NAN)$");
  if (std::regex_match(text, kNull)) return QVariant::fromValue(nullptr);
  if (std::regex_match(text, kTrue)) return QVariant(true);
  if (std::regex_match(text, kFalse)) return QVariant(false);
  try {
    if (std::regex_match(text, kInt)) return QVariant(static_cast<qlonglong>(std::stoll(text)));
    if (std::regex_match(text, kHex)) return QVariant(static_cast<qlonglong>(std::stoll(text.substr(2), nullptr, 16)));
    if (std::regex_match(text, kOct)) return QVariant(static_cast<qlonglong>(std::stoll(text.substr(2), nullptr, 8)));
  } catch (const std::out_of_range&) {
    return QVariant(QString::fromStdString(text));  // too large for an integer: keep the text
  }
  if (std::regex_match(text, kFloat)) return QVariant(std::stod(text));
  if (std::regex_match(text, kInf)) return QVariant(text[0] == '-' ? -INFINITY : INFINITY);
  if (std::regex_match(text, kNan)) return QVariant(NAN);
  return QVariant(QString::fromStdString(text));
}

QVariant fromNode(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Scalar:
      // A quoted scalar carries the tag "!" and is always text.
      if (node.Tag() == "!") return QVariant(QString::fromStdString(node.Scalar()));
      return plainScalar(node.Scalar());
    case YAML::NodeType::Sequence: {
      QVariantList list;
      for (const auto& item : node) list.append(fromNode(item));
      return list;
    }
    case YAML::NodeType::Map: {
      QVariantMap map;
      for (const auto& item : node) map.insert(QString::fromStdString(item.first.as<std::string>()), fromNode(item.second));
      return map;
    }
    default:
      return QVariant::fromValue(nullptr);
  }
}

void emitValue(YAML::Emitter& out, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      out << YAML::TrueFalseBool << value.toBool();
      break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      out << value.toString().toStdString();
      break;
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      if (std::isnan(d)) {
        out << ".nan";
      } else if (std::isinf(d)) {
        out << (d < 0 ? "-.inf" : ".inf");
      } else {
        std::string text = QString::number(d, 'g', 17).toStdString();
        if (text.find_first_of(".eE") == std::string::npos) text += ".0";
        out << text;
      }
      break;
    }
    case QMetaType::QVariantList:
      out << YAML::BeginSeq;
      for (const auto& item : value.toList()) emitValue(out, item);
      out << YAML::EndSeq;
      break;
    case QMetaType::QVariantMap: {
      out << YAML::BeginMap;
      const auto map = value.toMap();
      for (auto it = map.begin(); it != map.end(); ++it) {
        out << YAML::Key << YAML::DoubleQuoted << it.key().toStdString() << YAML::Value;
        emitValue(out, it.value());
      }
      out << YAML::EndMap;
      break;
    }
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
      out << YAML::Null;
      break;
    default:
      out << YAML::DoubleQuoted << value.toString().toStdString();
      break;
  }
}

std::string render(const ConfigMap& map) {
  YAML::Emitter out;
  out << YAML::BeginMap;
  for (const auto& [key, value] : map.entries()) {
    out << YAML::Key << key << YAML::Value;
    emitValue(out, value);
  }
  out << YAML::EndMap;
  return std::string(out.c_str()) + "\n";
}

[[noreturn]] void throwErrno(const std::string& what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Writes the whole text to a file readable by the owner only, then flushes it to disk.
void writePrivateFile(const fs::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throwErrno("cannot open for writing", path);
  ::fchmod(fd, 0600);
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
  if (::fsync(fd) != 0 || ::close(fd) != 0) throwErrno("cannot write", path);
}

}  // namespace

ConfigUtil::ConfigUtil(std::shared_ptr<CredentialStore> store, QString directory)
    : store_(std::move(store)), directory_(directory.isEmpty() ? QDir::currentPath() : std::move(directory)) {
  writer_.setMaxThreadCount(1);
  tail_ = readyFuture();
}

ConfigUtil::~ConfigUtil() { writer_.waitForDone(); }

QString ConfigUtil::configPath() const { return QDir(directory_).filePath(QStringLiteral("config.yaml")); }

QFuture<ConfigMap> ConfigUtil::load() {
  return runInBackground([this] { return loadNow(); });
}

QFuture<void> ConfigUtil::update(const ConfigMap& values) {
  // One writer thread runs the queued updates strictly in call order; a failed
  // update fails only its own future.
  // The future carries no runnable, so a waiter cannot run an update out of turn.
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  std::lock_guard lock(tailMutex_);
  tail_ = promise->future();
  writer_.start([this, copy = values, promise] {
    try {
      performUpdate(copy);
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  return tail_;
}

ConfigMap ConfigUtil::loadNow() {
  ConfigMap map = readFile();
  if (auto password = storedPassword()) map.set(kPassword, QString::fromStdString(*password));
  return map;
}

ConfigMap ConfigUtil::readFile() {
  const fs::path path = configPath().toStdString();
  LoggerUtil::instance().d("读取配置文件: " + path.string());
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) throwErrno("cannot open for reading", path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throwErrno("cannot read", path);
  const std::string text = buffer.str();
  if (isBlank(text)) return {};
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::ParserException& ex) {
    return backupCorruptFile("config.yaml 解析失败,已备份为 config.yaml.bak: " + std::string(ex.what()));
  }
  if (!root.IsMap()) {
    return backupCorruptFile("config.yaml 的根节点不是键值映射,已备份为 config.yaml.bak");
  }
  ConfigMap map;
  for (const auto& item : root) {
    if (!item.first.IsScalar()) continue;
    map.set(item.first.Scalar(), fromNode(item.second));
  }
  return map;
}

ConfigMap ConfigUtil::backupCorruptFile(const std::string& warning) {
  LoggerUtil::instance().w(warning);
  const fs::path path = configPath().toStdString();
  fs::path backup = path;
  backup += ".bak";
  std::error_code ec;
  fs::rename(path, backup, ec);
  if (!ec) fs::permissions(backup, fs::perms::owner_read | fs::perms::owner_write, ec);
  return {};
}

void ConfigUtil::performUpdate(const ConfigMap& values) {
  const fs::path path = configPath().toStdString();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    writePrivateFile(path, "");
  }
  const ConfigMap file = readFile();
  ConfigMap merged = file;
  for (const auto& [key, value] : values.entries()) merged.set(key, value);

  bool storeFailed = false;
  if (values.contains(kPassword)) {
    try {
      storePassword(values.text(kPassword).toStdString());
      merged.remove(kPassword);
    } catch (const CredentialStoreUnavailableException&) {
      // Never written in clear: an older clear value in the file stays as it was.
      storeFailed = true;
      if (file.contains(kPassword)) {
        merged.set(kPassword, file.value(kPassword));
      } else {
        merged.remove(kPassword);
      }
    }
  } else if (merged.contains(kPassword)) {
    // An older file with a clear password: move it into the store.
    try {
      if (!storedPassword().has_value()) storePassword(merged.text(kPassword).toStdString());
      merged.remove(kPassword);
    } catch (const CredentialStoreUnavailableException&) {
      // The store is unreachable: the file keeps its value until a later update can move it.
    }
  }

  fs::path tmp = path;
  tmp += ".tmp";
  writePrivateFile(tmp, render(merged));
  fs::rename(tmp, path);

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
