// The icon extraction dialog of the settings page: shows the configured client
// directory, starts the extraction, follows its progress with a cancel button,
// and ends with the success banner or the failure text. It draws the state of
// the process-wide workflow view model, so a run started elsewhere (the
// first-run wizard) shows here too. Opened so that a click outside does not
// close it. UI thread only.
#pragma once

#include "page/client_data/workflow_run_dialog.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

namespace zelk {

class IconExtractDialog : public WorkflowRunDialogOf<IconExtractWorkflowViewModel> {
  Q_OBJECT

 public:
  explicit IconExtractDialog(IconExtractWorkflowViewModel& viewModel, QWidget* parent = nullptr);
  ~IconExtractDialog() override;

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, IconExtractWorkflowViewModel& viewModel);
};

}  // namespace zelk
