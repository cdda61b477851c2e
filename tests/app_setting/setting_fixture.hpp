// Shared pieces of the settings tests: a scratch directory with its own
// config.yaml and ConfigUtil, and lookups of visible texts and buttons.
#pragma once

#include <QFuture>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "infrastructure/config/config_util.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"

namespace zelk::test {

struct SettingConfig {
  TempDir dir{"setting"};
  std::shared_ptr<ConfigUtil> config =
      std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), qpath(dir.path()));

  static QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
  // A directory under the scratch directory, created.
  QString makeDir(const std::string& name) const {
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

inline QStringList visibleTexts(QWidget* root) {
  QStringList out;
  for (QLabel* l : root->findChildren<QLabel*>()) {
    if (l->isVisibleTo(root) && !l->text().isEmpty()) out << l->text();
  }
  return out;
}

inline QPushButton* visibleButton(QWidget* root, const QString& text) {
  for (QPushButton* b : root->findChildren<QPushButton*>()) {
    if (b->text() == text && b->isVisibleTo(root)) return b;
  }
  return nullptr;
}

inline QStringList visibleButtons(QWidget* root) {
  QStringList out;
  for (QPushButton* b : root->findChildren<QPushButton*>()) {
    if (b->isVisibleTo(root) && !b->text().isEmpty()) out << b->text();
  }
  return out;
}

}  // namespace zelk::test
