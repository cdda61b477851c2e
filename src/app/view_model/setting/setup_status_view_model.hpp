// The directory settings of the client data tools and the rule that decides
// whether the first-run setup is complete. One instance for the process (a
// global-state view model of the service locator), shared by the shell's
// set-up check, the settings page and the first-run wizard. UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace zelk {

class ConfigUtil;

class SetupStatusViewModel : public QObject {
  Q_OBJECT

 public:
  explicit SetupStatusViewModel(std::shared_ptr<ConfigUtil> configUtil);
  ~SetupStatusViewModel() override;

  // Saved directories, trimmed; none when unset or blank.
  QProperty<std::optional<QString>> clientDir;
  QProperty<std::optional<QString>> dbcPath;
  // True when no directory is saved, or when it existed at the last check.
  QProperty<bool> clientDirExists{false};
  QProperty<bool> dbcPathExists{false};
  // Only the boolean true of icons_extracted counts.
  QProperty<bool> iconsExtracted{false};
  QProperty<std::optional<QString>> clientDirError;
  QProperty<std::optional<QString>> dbcPathError;
  // The project page's address: config.yaml's project_page_url; empty (and
  // the link hidden) until it is set, since this build has no address of its own.
  QProperty<QString> projectPageUrl;

  // Loads config.yaml and refreshes the five values that come from it.
  QFuture<void> prepare();

  bool isClientDirConfigured() const;
  bool isDbcPathConfigured() const;
  bool isSetupComplete() const;

  // True when saved. A refused path sets the target's error; a failed write
  // of the configuration fails the future (the error stays cleared).
  QFuture<bool> saveClientDir(const QString& path);
  QFuture<bool> saveDbcPath(const QString& path);

 private:
  QFuture<bool> savePath(QProperty<std::optional<QString>>& pathValue, QProperty<bool>& existsValue,
                         QProperty<std::optional<QString>>& errorValue, const std::string& key,
                         const QString& label, const QString& path);

  std::shared_ptr<ConfigUtil> configUtil_;
};

}  // namespace zelk
