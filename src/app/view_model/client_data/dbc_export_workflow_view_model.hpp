// The state of the DBC export dialog: the table list with counts and ticks,
// the output directory, progress and outcome. Made anew for each settings page
// and disposed with it; dispose drops what is still pending, as a new phase
// does. UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_sync_progress.hpp"
#include "view_model/core/workflow_view_model.hpp"

namespace zelk {

class ConfigUtil;
class ExportDbcUseCase;

// One line of the table list.
struct DbcExportItem {
  const DbcDefinition* definition = nullptr;
  std::optional<std::int64_t> recordCount;
  std::optional<QString> countError;  // the count's failure as text
  bool selected = false;
  bool missing = false;  // the table was never imported: nothing to export

  QString tableName() const { return QString::fromStdString(definition->tableName); }
  // "<Name>.dbc".
  QString dbcFileName() const { return QString::fromStdString(definition->fileName()); }
  // "计数失败", "未导入", "空表" or "<n> 条".
  QString recordCountLabel() const;
  // An empty table can be selected; a failed count or a missing table cannot.
  bool canSelect() const { return !countError && !missing; }
  DbcExportItem copyWith(bool isSelected) const { return {definition, recordCount, countError, isSelected, missing}; }
  bool operator==(const DbcExportItem&) const = default;
};

// The files already in a directory that an export would write over.
struct DbcExportReplacement {
  QString directory;
  QStringList files;  // in the list's order
};

// The "<Name>.dbc" files in `directory` that exporting the selected lines of
// `items` would replace: a table with rows writes its file, an empty one is
// skipped and leaves its file alone. Reads the directory; not for the UI thread.
QStringList dbcFilesToReplace(const std::vector<DbcExportItem>& items, const std::filesystem::path& directory);

class DbcExportWorkflowViewModel : public WorkflowViewModel {
  Q_OBJECT

 public:
  DbcExportWorkflowViewModel(std::shared_ptr<ExportDbcUseCase> useCase, std::shared_ptr<ConfigUtil> configUtil);
  ~DbcExportWorkflowViewModel() override;

  QProperty<std::vector<DbcExportItem>> items;
  QProperty<std::optional<QString>> outputDirectory;
  QProperty<std::optional<DbcSyncResult>> result;

  // Loads the table list and presets the output directory from dbc_path.
  QFuture<void> prepare();
  // Exports the selected tables into outputDirectory.
  QFuture<void> start();
  // After a failed export: clears the error and starts again. After a failed
  // table list (nothing listed yet) it loads the list again instead.
  QFuture<void> retry();
  void setItemSelected(const QString& tableName, bool selected);
  void setAllSelectableSelected(bool selected);
  void setOutputDirectory(const QString& text);
  std::vector<DbcExportItem> selectedExportableItems() const;
  // What a start would replace in outputDirectory, looked up on a worker.
  QFuture<DbcExportReplacement> filesToReplace() const;
  bool isRunning() const;
  // The last table list load failed: "重试" loads it again.
  bool listFailed() const { return listFailed_; }
  // Nothing still pending changes this view model afterwards.
  void dispose();

 private:
  void applyProgress(quint64 generation, const DbcSyncProgress& event);
  QFuture<void> loadList(bool presetDirectory);

  std::shared_ptr<ExportDbcUseCase> useCase_;
  bool listFailed_ = false;  // the last prepare ended without a table list
};

}  // namespace zelk
