// config.yaml in the working directory: read tolerantly (a broken file is moved
// to config.yaml.bak), updated key by key through config.yaml.tmp, one update at
// a time in call order. The connection password never enters the file: it goes
// to the credential store, or stays in memory when that store is unavailable.
//
// load() and update() are called on the UI thread and do their file work on
// worker threads; the returned futures resolve there.
#pragma once

#include <QFuture>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "infrastructure/config/config_map.hpp"
#include "infrastructure/config/credential_store.hpp"

namespace zelk {

class ConfigUtil {
 public:
  // directory: where config.yaml lives (the working directory by default).
  explicit ConfigUtil(std::shared_ptr<CredentialStore> store = createPlatformCredentialStore(),
                      QString directory = {});
  ~ConfigUtil();

  QString configPath() const;

  QFuture<ConfigMap> load();
  // The map is copied at the call. The future fails with this update's error.
  QFuture<void> update(const ConfigMap& values);

  // Synchronous forms of the two, for code that already runs off the UI thread.
  // An older file's clear password is moved to the store (or, while the store
  // is unavailable, kept in memory) and dropped from the file before loadNow
  // returns: no caller ever gets a password read from the file.
  ConfigMap loadNow();
  void performUpdate(const ConfigMap& values);

  // Once per process, after a load moved an unusable file to config.yaml.bak:
  // the message for the user (the first taker gets it, later calls nothing).
  std::optional<QString> takeNotice();

 private:
  // Steps of load without the stored password; the file's password key is
  // taken over and left out of the map.
  ConfigMap readFile(bool* legacyPassword = nullptr);
  void adoptLegacyPassword(const std::string& password);
  ConfigMap backupCorruptFile(const std::string& warning, const QString& reason);
  std::optional<std::string> storedPassword();
  void storePassword(const std::string& password);

  std::shared_ptr<CredentialStore> store_;
  QString directory_;
  QThreadPool writer_;        // one thread: updates run strictly in call order
  QThreadPool reader_;        // loads, so that the destructor can wait for them
  std::mutex tailMutex_;
  QFuture<void> tail_;        // the last requested update
  std::mutex passwordMutex_;
  std::optional<std::string> memoryPassword_;  // used while the store is unavailable
  bool storeFailureReported_ = false;
  std::mutex noticeMutex_;
  std::optional<QString> notice_;
  bool noticeGiven_ = false;
};

}  // namespace zelk
