// Shared pieces of the settings tests: a scratch directory with its own
// config.yaml and ConfigUtil, and waits for futures (the lookups of visible
// texts and buttons are the workflow ui tests').
#pragma once

#include <QFuture>
#include <QString>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "infrastructure/config/config_util.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"

namespace zelk::test {

struct SettingConfig {
  TempDir dir{"setting"};
  std::shared_ptr<ConfigUtil> config = configIn(dir.path());

  static QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
  // A directory under the scratch directory, created.
  // A directory with one file in it: an empty one is refused as a setting.
  QString makeDir(const std::string& name) const {
    std::filesystem::create_directories(dir.path() / name);
    std::ofstream(dir.path() / name / "placeholder");
    return qpath(dir.path() / name);
  }
  QString makeEmptyDir(const std::string& name) const {
    std::filesystem::create_directories(dir.path() / name);
    return qpath(dir.path() / name);
  }
  QString missingDir(const std::string& name) const { return qpath(dir.path() / name); }
  void writeConfig(const std::string& text) const { std::ofstream(dir.path() / "config.yaml") << text; }
  ConfigMap saved() const { return config->loadNow(); }
};

// Waits for the future on the event loop; its value, or none when it failed.
template <class T>
std::optional<T> await(QFuture<T> future) {
  if (!pumpUntil([&] { return future.isFinished(); })) return std::nullopt;
  try {
    return future.result();
  } catch (...) {
    return std::nullopt;
  }
}

inline bool awaitVoid(QFuture<void> future) {
  if (!pumpUntil([&] { return future.isFinished(); })) return false;
  try {
    future.waitForFinished();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zelk::test
