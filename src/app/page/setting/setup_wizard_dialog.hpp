// The first-run setup wizard: client directory, DBC directory, then the DBC
// import followed by the icon extraction. It owns no workflow: it edits the
// directories through SetupStatusViewModel and drives the process-wide import
// and icon view models, so a task started elsewhere shows here too. A click
// outside does not close it; "稍后设置" (or the escape key) closes it until the
// next start or until the settings page opens it again, "进入应用" closes it
// once done, "退出应用" ends the process. UI thread only.
#pragma once

#include <QPointer>
#include <QProperty>
#include <QStringList>

#include "page/setting/setting_dialog_shell.hpp"
#include "page/setting/setting_task_view.hpp"

class QPushButton;

namespace zelk {

class DirectoryPathForm;
class SetupStatusViewModel;

class SetupWizardDialog : public LiveSettingDialog {
  Q_OBJECT

 public:
  SetupWizardDialog(SetupStatusViewModel& setupVm, SettingTaskView importVm, SettingTaskView iconVm,
                    QWidget* parent = nullptr);
  ~SetupWizardDialog() override;

  // Shows the wizard over the window of context (not closed by a click outside).
  static void open(QWidget* context, SetupStatusViewModel& setupVm, SettingTaskView importVm,
                   SettingTaskView iconVm);

  int step() const { return step_.value(); }
  // The check is done and its view shown.
  bool loaded() const { return loaded_.value() && !pendingShell_ && !rebuildAfterPaint_; }
  // The directory form of the step shown, when it is 0 or 1.
  DirectoryPathForm* directoryForm() const;
  SettingDialogProgressPanel* importPanel() const { return importPanel_; }
  SettingDialogProgressPanel* iconPanel() const { return iconPanel_; }
  // Chip i as "done", "active" or "other".
  QStringList chipStates() const { return chipStates_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void later();
  bool importCompleted() const;
  bool isStepDone(int step) const;
  bool stillShown() const { return !isClosed(); }

  void check();
  void saveAndAdvance(int step);
  void startImport();
  void startIconExtract();
  void retryImport();
  void retryIconExtract();

  QString signature() const;
  void rebuild() override;
  void rebuildAfterFirstPaint();
  SettingDialogShell* buildShell();
  QWidget* buildStepIndicator();
  QWidget* buildImportCard();
  QWidget* buildIconCard();
  QList<QPushButton*> buildActions();

  SetupStatusViewModel& setupVm_;
  SettingTaskView importVm_;
  SettingTaskView iconVm_;
  QProperty<int> step_{0};
  QProperty<bool> loaded_{false};
  bool tablesReadyAtCheck_ = false;
  QString shownSignature_;
  // The view made for the next turn, until it is shown.
  QPointer<SettingDialogShell> pendingShell_;
  // Shown but not painted yet: a new view waits for the first paint (or a short while).
  bool painted_ = false;
  bool rebuildAfterPaint_ = false;
  QStringList chipStates_;
  QPointer<DirectoryPathForm> form_;
  SettingDialogProgressPanel* importPanel_ = nullptr;
  SettingDialogProgressPanel* iconPanel_ = nullptr;
  QPushButton* importCancel_ = nullptr;
  QPushButton* iconCancel_ = nullptr;
};

}  // namespace zelk
