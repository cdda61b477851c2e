// The state of the DBC import as the screens show it, shared by the settings
// dialog and the first-run wizard: one instance for the process, so an import
// outlives the dialog that started it. UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "infrastructure/dbc/dbc_sync_progress.hpp"
#include "view_model/core/workflow_view_model.hpp"

namespace zelk {

class ConfigUtil;
class ImportDbcUseCase;

// The error text of blocking table checks: a title, the first five tables and,
// from six on, "...等 <n> 张表".
QString formatDbcCheckBlockingMessage(const std::vector<DbcTableCheckResult>& checks);

class DbcImportWorkflowViewModel : public WorkflowViewModel {
  Q_OBJECT

 public:
  DbcImportWorkflowViewModel(std::shared_ptr<ImportDbcUseCase> useCase, std::shared_ptr<ConfigUtil> configUtil);
  ~DbcImportWorkflowViewModel() override;

  QProperty<std::optional<QString>> path;  // trimmed, never empty
  QProperty<std::optional<DbcSyncResult>> result;
  QProperty<std::vector<DbcTableCheckResult>> tableChecks;

  // Reads the configured DBC directory (nothing while a phase is active).
  QFuture<void> prepare();
  // Imports `path` (nothing while a phase is active or any DBC task runs).
  QFuture<void> start();
  QFuture<void> cancel();
  QFuture<void> retry();
  void setPath(const QString& text);
  // Fills tableChecks; blocking checks end failed. Never fails itself.
  QFuture<void> checkTables();

  bool isRunning() const;
  bool tablesReady() const;
  std::vector<DbcTableCheckResult> blockingTableChecks() const;

  ImportDbcUseCase& useCase() const { return *useCase_; }

 private:
  void applyProgress(quint64 generation, const DbcSyncProgress& event);

  std::shared_ptr<ImportDbcUseCase> useCase_;
};

}  // namespace zelk
