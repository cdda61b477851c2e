// The DBC import dialog of the settings page: shows the configured DBC
// directory, starts the import, follows it with a cancel button and ends with
// the success banner or the failure text. It draws the process-wide workflow
// view model, so an import started elsewhere (the first-run wizard) shows here
// too; while one runs the dialog offers no way to close it. UI thread only.
#pragma once

#include "page/client_data/workflow_run_dialog.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

namespace zelk {

class DbcImportDialog : public WorkflowRunDialogOf<DbcImportWorkflowViewModel> {
  Q_OBJECT

 public:
  explicit DbcImportDialog(DbcImportWorkflowViewModel& viewModel, QWidget* parent = nullptr);
  ~DbcImportDialog() override;

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, DbcImportWorkflowViewModel& viewModel);

  bool prepared() const { return ready(); }
};

}  // namespace zelk
