// The DBC export dialog of the settings page: pick the tables (with counts, a
// search and select-all) and the output directory, run the export and follow
// it, then show the outcome. It draws the view model it is given, so a running
// export shows again when the dialog is reopened. While the selection view is
// up, ticking and searching update it in place; the rows past the list's
// height come in the turns after it. A run that would write over
// files already in the chosen directory asks first. UI thread only.
#pragma once

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <optional>
#include <vector>

#include "page/client_data/dbc_export_table_row.hpp"
#include "page/setting/setting_dialog_shell.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"
#include "form_model/field_controller.hpp"

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace zelk {

class StagedBuild;

class DbcExportDialog : public LiveSettingDialog {
  Q_OBJECT

 public:
  enum class View { loading, succeeded, running, selection };
  using DirectoryPicker = std::function<std::optional<QString>(QWidget* parent)>;

  explicit DbcExportDialog(DbcExportWorkflowViewModel& viewModel, QWidget* parent = nullptr);
  ~DbcExportDialog() override;

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, DbcExportWorkflowViewModel& viewModel);

  View view() const { return shown_; }
  bool ready() const { return ready_.value(); }
  const std::optional<QString>& chosenDirectory() const { return chosen_; }
  StringFieldController& pathController() { return pathController_; }
  StringFieldController& searchController() { return searchController_; }
  // The lines shown, after the search (those still to come made first).
  QList<DbcExportTableRow*> rows() const;
  SettingDialogProgressPanel* progressPanel() const { return panel_; }
  QPushButton* startButton() const { return startButton_; }
  QPushButton* retryButton() const { return retryButton_; }
  QPushButton* selectAllButton() const { return selectAllButton_; }
  QLabel* selectedCountLabel() const { return countLabel_; }
  // Test hook: the directory picker behind "浏览".
  void setDirectoryPicker(DirectoryPicker picker) { picker_ = std::move(picker); }
  // While the files a start would replace are looked up.
  bool checkingReplacement() const { return checking_; }

  // The question before `replacement` is overwritten: true only for "覆盖".
  static QFuture<bool> askToReplace(QWidget* context, const DbcExportReplacement& replacement);

 protected:
  void rebuild() override;

 private:
  void bootstrap();
  void browse();
  void chooseDirectory(const QString& text);
  void startExport();
  void retryExport();
  // Runs `run` once nothing would be overwritten, or the user said "覆盖".
  void afterReplaceCheck(std::function<void()> run);
  View currentView() const;
  SettingDialogShell* buildShell(View view);
  QWidget* buildSelection(QWidget* body, QList<QPushButton*>& actions);
  void refreshSelection();
  void addRow(std::size_t index);
  void updateActions();
  std::vector<DbcExportItem> filterItems() const;
  QString selectionShape() const;

  DbcExportWorkflowViewModel& viewModel_;
  StringFieldController pathController_;
  StringFieldController searchController_;
  std::optional<QString> chosen_;
  QProperty<bool> ready_{false};
  QString query_;
  DirectoryPicker picker_;
  bool checking_ = false;
  bool listing_ = false;  // the first list is being read

  View shown_ = View::loading;
  QString shownShape_;
  SettingDialogProgressPanel* panel_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* retryButton_ = nullptr;
  QPushButton* selectAllButton_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QWidget* listHost_ = nullptr;
  QVBoxLayout* listLayout_ = nullptr;
  std::vector<DbcExportItem> listed_;              // the items the list shows, in its order
  std::vector<QPointer<DbcExportTableRow>> rows_;  // the rows of listed_ made so far
  StagedBuild* rowStaging_ = nullptr;              // the rows still to come
};

}  // namespace zelk
