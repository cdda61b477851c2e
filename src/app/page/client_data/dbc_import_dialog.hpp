// The DBC import dialog of the settings page: shows the configured DBC
// directory, starts the import, follows it with a cancel button and ends with
// the success banner or the failure text. It draws the process-wide workflow
// view model, so an import started elsewhere (the first-run wizard) shows here
// too; while one runs the dialog offers no way to close it. UI thread only.
#pragma once

#include <QPointer>

#include "page/client_data/dbc_workflow_dialog.hpp"

namespace zelk {

class DbcImportWorkflowViewModel;

class DbcImportDialog : public DbcWorkflowDialog {
  Q_OBJECT

 public:
  enum class View { notReady, succeeded, running, idle };

  explicit DbcImportDialog(DbcImportWorkflowViewModel& viewModel, QWidget* parent = nullptr);
  ~DbcImportDialog() override;

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, DbcImportWorkflowViewModel& viewModel);

  bool prepared() const { return prepared_.value(); }
  View view() const { return shown_; }
  SettingDialogProgressPanel* progressPanel() const { return panel_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* startButton() const { return startButton_; }

 protected:
  void rebuild() override;

 private:
  void prepareViewModel();
  void startImport();
  View currentView() const;
  SettingDialogShell* buildShell(View view);

  DbcImportWorkflowViewModel& viewModel_;
  QProperty<bool> prepared_{false};
  View shown_ = View::notReady;
  SettingDialogProgressPanel* panel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
};

}  // namespace zelk
