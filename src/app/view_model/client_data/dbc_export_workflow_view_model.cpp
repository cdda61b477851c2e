/*
 * Drives a DBC export from table list to outcome. loadList reads the configuration, then the
 * tables, and fills the items that start and filesToReplace work from. Each load or run takes a
 * generation number, and callbacks compare it with the current one before they touch any property,
 * so a newer phase or dispose silences older work. An export goes from start through the use case,
 * reports through applyProgress and ends in the callback given to followRun. The flag listFailed_
 * decides whether retry loads the list again or exports.
 */
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

#include <QPromise>

#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"

namespace zelk {

// The order of the tests matters: a failed count or a missing table may also lack a count, and
// would otherwise read as an empty table. An absent count is taken as 0, so the dereference in the
// last line is reached only with a value.
QString DbcExportItem::recordCountLabel() const {
  if (countError) return QStringLiteral("计数失败");
  if (missing) return QStringLiteral("未导入");
  if (recordCount.value_or(0) == 0) return QStringLiteral("空表");
  return QStringLiteral("%1 条").arg(*recordCount);
}

QStringList dbcFilesToReplace(const std::vector<DbcExportItem>& items, const std::filesystem::path& directory) {
  QStringList out;
  for (const DbcExportItem& item : items) {
    // An unknown count is taken as 1 here, so a selected table without a count is still listed as
    // one that may replace its file. Only a known 0 rules it out.
    if (!item.selected || !item.canSelect() || item.recordCount.value_or(1) == 0) continue;
    std::error_code ec;
    const std::filesystem::path target = directory / item.definition->fileName();
    // With the error code overload, a path that cannot be examined counts as not existing instead
    // of throwing out of the background task.
    if (std::filesystem::exists(target, ec)) out << item.dbcFileName();
  }
  return out;
}

DbcExportWorkflowViewModel::DbcExportWorkflowViewModel(std::shared_ptr<ExportDbcUseCase> useCase,
                                                       std::shared_ptr<ConfigUtil> configUtil)
    : WorkflowViewModel(std::move(configUtil)), useCase_(std::move(useCase)) {}

DbcExportWorkflowViewModel::~DbcExportWorkflowViewModel() = default;

// The use case can be busy with work this view model did not start, so its own status alone is not
// enough.
bool DbcExportWorkflowViewModel::isRunning() const { return isActive() || useCase_->isBusy(); }

void DbcExportWorkflowViewModel::dispose() { newPhase(); }

void DbcExportWorkflowViewModel::setOutputDirectory(const QString& text) { outputDirectory = trimmedOrNone(text); }

std::vector<DbcExportItem> DbcExportWorkflowViewModel::selectedExportableItems() const {
  std::vector<DbcExportItem> out;
  for (const auto& item : items.value()) {
    if (item.selected && item.canSelect()) out.push_back(item);
  }
  return out;
}

QFuture<DbcExportReplacement> DbcExportWorkflowViewModel::filesToReplace() const {
  const QString directory = outputDirectory.value().value_or(QString()).trimmed();
  if (directory.isEmpty()) return QtFuture::makeReadyFuture(DbcExportReplacement{});
  // The task gets copies of the list and the directory, because the properties belong to the UI
  // thread and may change while the files are looked up. The directory is returned with the files,
  // so the caller can tell which one the answer is about.
  return runInBackground([items = items.value(), directory] {
    return DbcExportReplacement{directory, dbcFilesToReplace(items, std::filesystem::path(directory.toStdString()))};
  });
}

void DbcExportWorkflowViewModel::setItemSelected(const QString& tableName, bool selected) {
  // The change is made on a copy and assigned as a whole, since a QProperty notifies on assignment
  // and not on edits inside its value. An unknown name or a line that cannot be selected leaves
  // the property untouched.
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
  // Lines that cannot be selected end up unticked for either value of the argument.
  for (auto& item : next) item = item.copyWith(item.canSelect() && selected);
  items = std::move(next);
}

QFuture<void> DbcExportWorkflowViewModel::prepare() {
  if (isActive()) return readyFuture();
  return loadList(true);
}

// Chains two asynchronous steps behind one promise: the configuration first, then the tables. A
// failure in either goes to listFailure. A load overtaken by a newer phase changes nothing and
// finishes its future without an exception, even if it failed.
QFuture<void> DbcExportWorkflowViewModel::loadList(bool presetDirectory) {
  const quint64 generation = beginPhase();
  result = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  auto listFailure = [this, generation, promise](std::exception_ptr failure) {
    if (isCurrent(generation)) {
      listFailed_ = true;
      fail(QStringLiteral("读取 DBC 表统计失败：") + workflowUserText(failure));
      promise->setException(failure);
    }
    promise->finish();
  };
  configUtil_->load().then(
      QCoreApplication::instance(),
      guardedBy(this, [this, generation, promise, presetDirectory, listFailure](QFuture<ConfigMap> loaded) {
        if (std::exception_ptr failure = futureError(loaded)) return listFailure(failure);
        // Checked before the directory is preset, so an overtaken load cannot write over a
        // directory chosen since.
        if (!isCurrent(generation)) return promise->finish();
        // The server's DBC directory is the default output directory.
        if (presetDirectory) outputDirectory = trimmedOrNone(loaded.result().text("dbc_path"));
        useCase_->loadTables().then(
            QCoreApplication::instance(),
            guardedBy(this, [this, generation, promise, listFailure](QFuture<std::vector<DbcExportTable>> listed) {
              if (std::exception_ptr failure = futureError(listed)) return listFailure(failure);
              if (isCurrent(generation)) {
                std::vector<DbcExportItem> list;
                for (const DbcExportTable& table : listed.result()) {
                  std::optional<QString> countError;
                  if (table.error) countError = QString::fromStdString(dbcFailureText(table.error));
                  // Tables that can be exported start out ticked, including empty ones: a count of
                  // 0 without an error gives a ticked line, while a failed count gives an unticked
                  // line with its error text. A reload therefore replaces earlier ticks.
                  const bool exportable = !table.error && !table.missing;
                  list.push_back(
                      DbcExportItem{table.definition, table.recordCount, countError, exportable, table.missing});
                }
                items = std::move(list);
                listFailed_ = false;
                status = WorkflowStatus::idle;
              }
              promise->finish();
            }));
      }));
  return promise->future();
}

// The guards run before newPhase, so a refused start does not advance the generation here. The
// selection and directory are read once, and later edits in the dialog do not reach the running
// export.
QFuture<void> DbcExportWorkflowViewModel::start() {
  if (isActive() || useCase_->isBusy()) return readyFuture();
  const auto selected = selectedExportableItems();
  if (selected.empty()) return refuse("select at least one DBC table to export", "请至少选择一个要导出的 DBC 表");
  const QString directory = outputDirectory.value().value_or(QString()).trimmed();
  if (directory.isEmpty()) return refuse("select the DBC output directory first", "请先选择 DBC 输出目录");

  const quint64 generation = newPhase();
  beginRun(QStringLiteral("准备导出..."));
  result = std::nullopt;

  ExportDbcInput input;
  for (const auto& item : selected) input.definitions.push_back(item.definition);
  input.outputDirectory = directory.toStdString();
  // The engine outlives this view model: its events reach it only while it lives.
  input.onProgress = guardedBy(this, [this, generation](const DbcSyncProgress& event) { applyProgress(generation, event); });

  return followRun(useCase_->execute(std::move(input)), generation, QStringLiteral("导出出错："),
                   [this](const DbcSyncResult& outcome) {
                     result = outcome;
                     // The outcome is published before the run is concluded. A cancelled run
                     // yields the text "导出已取消", a success yields no text.
                     conclude(dbcSyncFailure(outcome, "导出"));
                   });
}

QFuture<void> DbcExportWorkflowViewModel::retry() {
  error = std::nullopt;
  // A failed table list is loaded again; an export never starts from it.
  if (listFailed_) {
    if (isActive()) return readyFuture();
    // The directory is preset from the configuration only when none is set, so a retry keeps the
    // one the user entered.
    return loadList(!outputDirectory.value().has_value());
  }
  return start();
}

void DbcExportWorkflowViewModel::applyProgress(quint64 generation, const DbcSyncProgress& event) {
  if (!isCurrent(generation)) return;
  status = WorkflowStatus::running;
  if (const auto* line = std::get_if<DbcSyncStatus>(&event)) {
    message = QString::fromStdString(line->message);
  } else if (const auto* count = std::get_if<DbcSyncCount>(&event)) {
    // With fileIndex 3 and fileCount 12 the fraction is 0.25. A fileCount of 0 gives no fraction
    // instead of a division by zero.
    progress = dbcFileFraction(count->fileIndex, count->fileCount);
    message = QString::fromStdString(count->fileName);
    QString text = QStringLiteral("已处理 %1 / %2 个文件").arg(count->fileIndex).arg(count->fileCount);
    // The row part is left out while nothing has been written for the file.
    if (count->written >= 1) text += QStringLiteral("，%1 行").arg(count->written);
    detail = text;
  }
}

}  // namespace zelk
