// The settings page ("设置") of the route SettingRoute: the two directory
// rows, the DBC import and export, the icon extraction, the update check and
// the project page. The directory settings and the import, icon and update
// view models are process-wide; the export view model is made for the page
// and released with it. UI thread only.
#pragma once

#include <QProperty>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "page/setting/setting_task_view.hpp"

class QLabel;
class QPushButton;

namespace zelk {

class SetupStatusViewModel;

// What the page drives besides the directory settings. A tool without its
// opener leaves its button disabled.
struct SettingPageTools {
  // The first-run wizard, for a user who chose "稍后设置".
  std::function<void(QWidget* context)> openSetupWizard;
  std::optional<SettingTaskView> importTask;
  std::function<void(QWidget* context)> openImport;
  std::optional<SettingTaskView> exportTask;
  std::function<void(QWidget* context)> openExport;
  // Keeps the page's own export view model alive; released with the page.
  std::shared_ptr<void> exportOwner;
  std::optional<SettingTaskView> iconTask;
  std::function<void(QWidget* context)> openIcon;
  // The update view model's current version text, when known.
  std::function<std::optional<QString>()> currentVersion;
  std::vector<QUntypedBindable> updateWatched;
  std::function<void()> prepareUpdate;
  // False for a build without update settings: the row says so.
  bool updatesConfigured = true;
  // Starts the manual check and opens the update dialog.
  std::function<void(QWidget* context)> checkUpdate;
};

// The tools of the service locator.
SettingPageTools applicationSettingPageTools();

class SettingPage : public QWidget {
  Q_OBJECT

 public:
  // From the service locator.
  explicit SettingPage(QWidget* parent = nullptr);
  SettingPage(SetupStatusViewModel& setup, SettingPageTools tools, QWidget* parent = nullptr);
  ~SettingPage() override;

  QPushButton* wizardButton() const { return wizardButton_; }
  QPushButton* importButton() const { return importButton_; }
  QPushButton* exportButton() const { return exportButton_; }
  QPushButton* iconButton() const { return iconButton_; }
  QPushButton* updateButton() const { return updateButton_; }
  QPushButton* projectButton() const { return projectButton_; }
  QString updateDescription() const;

  // Opens an address in the system's browser; false when that failed (tests replace it).
  using UrlOpener = std::function<bool(const QUrl&)>;
  static void setUrlOpener(UrlOpener opener);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void refresh();
  void openProjectPage();

  SetupStatusViewModel& setup_;
  SettingPageTools tools_;
  bool shownOnce_ = false;
  QPushButton* wizardButton_ = nullptr;
  QPushButton* importButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* iconButton_ = nullptr;
  QPushButton* updateButton_ = nullptr;
  QPushButton* projectButton_ = nullptr;
  QWidget* projectRow_ = nullptr;
  QLabel* updateDescription_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
