#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

#include <QPromise>

#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"

namespace zelk {

QString DbcExportItem::recordCountLabel() const {
  if (countError) return QStringLiteral("计数失败");
  if (recordCount.value_or(0) == 0) return QStringLiteral("空表");
  return QStringLiteral("%1 条").arg(*recordCount);
}

DbcExportWorkflowViewModel::DbcExportWorkflowViewModel(std::shared_ptr<ExportDbcUseCase> useCase,
                                                       std::shared_ptr<ConfigUtil> configUtil)
    : useCase_(std::move(useCase)), configUtil_(std::move(configUtil)) {}

DbcExportWorkflowViewModel::~DbcExportWorkflowViewModel() = default;

bool DbcExportWorkflowViewModel::isActive() const { return zelk::isActive(status.value()); }

bool DbcExportWorkflowViewModel::isRunning() const { return isActive() || useCase_->isBusy(); }

void DbcExportWorkflowViewModel::dispose() { ++generation_; }

void DbcExportWorkflowViewModel::setOutputDirectory(const QString& text) { outputDirectory = trimmedOrNone(text); }

std::vector<DbcExportItem> DbcExportWorkflowViewModel::selectedExportableItems() const {
  std::vector<DbcExportItem> out;
  for (const auto& item : items.value()) {
    if (item.selected && item.canSelect()) out.push_back(item);
  }
  return out;
}

void DbcExportWorkflowViewModel::setItemSelected(const QString& tableName, bool selected) {
  std::vector<DbcExportItem> next = items.value();
  for (auto& item : next) {
    if (item.tableName() != tableName) continue;
    if (!item.canSelect()) return;
    item = item.copyWith(selected);
    items = std::move(next);
    return;
  }
}

void DbcExportWorkflowViewModel::setAllSelectableSelected(bool selected) {
  std::vector<DbcExportItem> next = items.value();
  for (auto& item : next) item = item.copyWith(item.canSelect() && selected);
  items = std::move(next);
}

QFuture<void> DbcExportWorkflowViewModel::prepare() {
  if (isActive()) return readyFuture();
  return loadList(true);
}

QFuture<void> DbcExportWorkflowViewModel::loadList(bool presetDirectory) {
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  result = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto fail = [this, generation, promise](std::exception_ptr failure) {
    if (generation_ == generation) {
      listFailed_ = true;
      error = QStringLiteral("读取 DBC 表统计失败：") + dbcWorkflowUserText(failure);
      status = WorkflowStatus::failed;
      promise->setException(failure);
    }
    promise->finish();
  };
  configUtil_->load().then(this, [this, generation, promise, presetDirectory, fail](QFuture<ConfigMap> loaded) {
    if (std::exception_ptr failure = futureError(loaded)) return fail(failure);
    if (generation_ != generation) return promise->finish();
    // The server's DBC directory is the default output directory.
    if (presetDirectory) outputDirectory = trimmedOrNone(loaded.result().text("dbc_path"));
    useCase_->loadTables().then(this, [this, generation, promise, fail](QFuture<std::vector<DbcExportTable>> listed) {
      if (std::exception_ptr failure = futureError(listed)) return fail(failure);
      if (generation_ == generation) {
        std::vector<DbcExportItem> list;
        for (const DbcExportTable& table : listed.result()) {
          std::optional<QString> countError;
          if (table.error) countError = QString::fromStdString(dbcFailureText(table.error));
          list.push_back(DbcExportItem{table.definition, table.recordCount, countError, !table.error});
        }
        items = std::move(list);
        listFailed_ = false;
        status = WorkflowStatus::idle;
      }
      promise->finish();
    });
  });
  return promise->future();
}

QFuture<void> DbcExportWorkflowViewModel::refuse(const char* reason) {
  error = QStringLiteral("输入不合法，请检查后重试");
  status = WorkflowStatus::failed;
  return failedFuture<void>(std::make_exception_ptr(ValidationException(reason)));
}

QFuture<void> DbcExportWorkflowViewModel::start() {
  if (isActive() || useCase_->isBusy()) return readyFuture();
  const auto selected = selectedExportableItems();
  if (selected.empty()) return refuse("select at least one DBC table to export");
  const QString directory = outputDirectory.value().value_or(QString()).trimmed();
  if (directory.isEmpty()) return refuse("select the DBC output directory first");

  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  progress = 0.0;
  message = QStringLiteral("准备导出...");
  detail = QString();
  error = std::nullopt;
  result = std::nullopt;

  ExportDbcInput input;
  for (const auto& item : selected) input.definitions.push_back(item.definition);
  input.outputDirectory = directory.toStdString();
  input.onProgress = [this, generation](const DbcSyncProgress& event) { applyProgress(generation, event); };

  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  useCase_->execute(std::move(input)).then(this, [this, generation, promise](QFuture<DbcSyncResult> run) {
    const std::exception_ptr failure = futureError(run);
    if (generation_ != generation) return promise->finish();
    progress = std::nullopt;
    message = QString();
    detail = QString();
    if (failure) {
      error = QStringLiteral("导出出错：") + dbcWorkflowUserText(failure);
      status = WorkflowStatus::failed;
      promise->setException(failure);
      return promise->finish();
    }
    const DbcSyncResult outcome = run.result();
    result = outcome;
    if (outcome.cancelled) {
      error = QStringLiteral("导出已取消");
      status = WorkflowStatus::failed;
    } else if (outcome.success()) {
      status = WorkflowStatus::succeeded;
    } else {
      error = QString::fromStdString(formatDbcSyncFailureSummary(outcome, "导出"));
      status = WorkflowStatus::failed;
    }
    promise->finish();
  });
  return promise->future();
}

QFuture<void> DbcExportWorkflowViewModel::retry() {
  error = std::nullopt;
  // A failed table list is loaded again; an export never starts from it.
  if (listFailed_) {
    if (isActive()) return readyFuture();
    return loadList(!outputDirectory.value().has_value());
  }
  return start();
}

void DbcExportWorkflowViewModel::applyProgress(quint64 generation, const DbcSyncProgress& event) {
  if (generation != generation_) return;
  status = WorkflowStatus::running;
  if (const auto* line = std::get_if<DbcSyncStatus>(&event)) {
    message = QString::fromStdString(line->message);
  } else if (const auto* count = std::get_if<DbcSyncCount>(&event)) {
    progress = dbcFileFraction(count->fileIndex, count->fileCount);
    message = QString::fromStdString(count->fileName);
    QString text = QStringLiteral("已处理 %1 / %2 个文件").arg(count->fileIndex).arg(count->fileCount);
    if (count->written >= 1) text += QStringLiteral("，%1 行").arg(count->written);
    detail = text;
  }
}

}  // namespace zelk
