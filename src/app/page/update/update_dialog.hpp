// The update dialog: shows the state of the application-wide update view
// model (checking, the release found, its download, ready to restart, and the
// failures) and offers the next step; a build without update settings says so
// instead. Closing it cancels nothing. Opened so
// that a click outside does not close it. UI thread only.
#pragma once

#include <QFrame>
#include <QProperty>

#include <optional>

#include "page/setting/setting_dialog_shell.hpp"

class QPlainTextEdit;
class QPushButton;

namespace zelk {

class UpdateViewModel;

class UpdateDialog : public LiveSettingDialog {
  Q_OBJECT

 public:
  enum class View { notConfigured, checking, downloading, ready, restartFailed, waiting, upToDate, checkFailed, available };

  // The release notes: a bordered box of fixed height whose text can be selected and scrolls.
  class ReleaseNotes : public QFrame {
   public:
    explicit ReleaseNotes(const QString& notes, QWidget* parent = nullptr);
    QString text() const;

   private:
    QPlainTextEdit* text_;
  };

  explicit UpdateDialog(UpdateViewModel& viewModel, QWidget* parent = nullptr);
  ~UpdateDialog() override;

  static void open(QWidget* context, UpdateViewModel& viewModel);

  View view() const { return shown_; }
  std::optional<QString> versionText() const { return versionText_.value(); }
  SettingDialogProgressPanel* progressPanel() const { return panel_; }

 private:
  void loadCurrentVersion();
  void retry();
  void download();
  void confirmRestart();
  View currentView() const;
  void rebuild() override;
  SettingDialogShell* buildShell(View view);

  UpdateViewModel& viewModel_;
  QProperty<std::optional<QString>> versionText_;
  View shown_ = View::waiting;
  SettingDialogProgressPanel* panel_ = nullptr;
};

}  // namespace zelk
