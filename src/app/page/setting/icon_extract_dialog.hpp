// The icon extraction dialog of the settings page: shows the configured client
// directory, starts the extraction, follows its progress with a cancel button,
// and ends with the success banner or the failure text. It draws the state of
// the process-wide workflow view model, so a run started elsewhere (the
// first-run wizard) shows here too. Opened so that a click outside does not
// close it. UI thread only.
#pragma once

#include <QPointer>
#include <QProperty>

#include <vector>

#include "page/setting/setting_dialog_shell.hpp"

class QPushButton;

namespace zelk {

class IconExtractWorkflowViewModel;

class IconExtractDialog : public SettingDialog {
  Q_OBJECT

 public:
  enum class View { notReady, succeeded, running, idle };

  explicit IconExtractDialog(IconExtractWorkflowViewModel& viewModel, QWidget* parent = nullptr);
  ~IconExtractDialog() override;

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, IconExtractWorkflowViewModel& viewModel);

  bool ready() const { return ready_.value(); }
  View view() const { return shown_; }
  SettingDialogProgressPanel* progressPanel() const { return panel_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* startButton() const { return startButton_; }

 private:
  void prepareViewModel();
  void startRun();
  View currentView() const;
  void scheduleRebuild();
  void rebuild();
  SettingDialogShell* buildShell(View view);

  IconExtractWorkflowViewModel& viewModel_;
  QProperty<bool> ready_{false};
  std::vector<QPropertyNotifier> notifiers_;
  bool rebuildQueued_ = false;
  View shown_ = View::notReady;
  SettingDialogProgressPanel* panel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
};

}  // namespace zelk
