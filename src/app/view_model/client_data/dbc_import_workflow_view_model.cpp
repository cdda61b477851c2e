/*
 * Checks whether the DBC tables are usable and runs the import that fills them. Both paths take a
 * generation number at their start, and their callbacks compare it with the current one before
 * changing state. start hands the directory and a progress callback to the use case, applyProgress
 * turns the events into status, message and detail, and the final outcome lands in result.
 * checkTables stores its findings in tableChecks, from which tablesReady and blockingTableChecks
 * derive their answers.
 */
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

#include <QPromise>
#include <QStringList>

#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"

namespace zelk {

QString formatDbcCheckBlockingMessage(const std::vector<DbcTableCheckResult>& checks) {
  bool incompatible = false;
  // The whole list is scanned, not just the five tables shown, so an incompatible table in seventh
  // place still decides the title.
  for (const auto& check : checks) incompatible = incompatible || check.state == DbcTableState::incompatible;
  QStringList lines;
  for (std::size_t i = 0; i < checks.size() && i < 5; ++i) {
    const auto& check = checks[i];
    const QString table = QString::fromStdString(check.tableName);
    // An empty detail is treated like an absent one, and the name of the state stands in for it.
    if (check.detail && !check.detail->empty()) {
      lines << table + QStringLiteral(": ") + QString::fromStdString(*check.detail);
    } else {
      lines << table + QStringLiteral(" (") + QString::fromUtf8(dbcTableStateName(check.state).data()) +
                   QStringLiteral(")");
    }
  }
  QString text = incompatible ? QStringLiteral("DBC 表结构不兼容") : QStringLiteral("DBC 表检查失败");
  text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
  // The number is the total, not the remainder: 7 checks show five lines followed by "...等 7 张表".
  if (checks.size() >= 6) text += QStringLiteral("\n...等 %1 张表").arg(checks.size());
  return text;
}

DbcImportWorkflowViewModel::DbcImportWorkflowViewModel(std::shared_ptr<ImportDbcUseCase> useCase,
                                                       std::shared_ptr<ConfigUtil> configUtil)
    : WorkflowViewModel(std::move(configUtil)), useCase_(std::move(useCase)) {}

DbcImportWorkflowViewModel::~DbcImportWorkflowViewModel() = default;

bool DbcImportWorkflowViewModel::isRunning() const { return isActive() || useCase_->isRunning(); }

bool DbcImportWorkflowViewModel::tablesReady() const {
  const auto& checks = tableChecks.value();
  // No checks means nothing has been learned yet, which must not pass as ready.
  if (checks.empty()) return false;
  for (const auto& check : checks) {
    if (check.state != DbcTableState::ready) return false;
  }
  return true;
}

// Not the opposite of tablesReady: a table in a state other than ready, error or incompatible
// keeps tablesReady false without being returned here. An empty answer therefore does not mean
// that the tables can be used.
std::vector<DbcTableCheckResult> DbcImportWorkflowViewModel::blockingTableChecks() const {
  std::vector<DbcTableCheckResult> out;
  for (const auto& check : tableChecks.value()) {
    if (check.state == DbcTableState::error || check.state == DbcTableState::incompatible) out.push_back(check);
  }
  return out;
}

void DbcImportWorkflowViewModel::setPath(const QString& text) { path = trimmedOrNone(text); }

QFuture<void> DbcImportWorkflowViewModel::prepare() {
  return prepareFromConfig("dbc_path", path, QStringLiteral("加载 DBC 配置失败: "));
}

QFuture<void> DbcImportWorkflowViewModel::start() {
  if (isActive() || useCase_->isBusy()) return readyFuture();
  const QString dir = path.value().value_or(QString()).trimmed();
  if (dir.isEmpty()) return refuse("select the DBC file directory first", "请先选择 DBC 文件所在的目录");
  // Taken before the callback is built, because the callback carries this number to recognise
  // events of its own run.
  const quint64 generation = newPhase();
  beginRun(QStringLiteral("准备导入..."));
  result = std::nullopt;

  ImportDbcInput input{dir.toStdString(), guardedBy(this, [this, generation](const DbcSyncProgress& event) {
                         applyProgress(generation, event);
                       })};
  return followRun(useCase_->execute(std::move(input)), generation, QStringLiteral("导入出错："),
                   [this](const DbcSyncResult& outcome) {
                     result = outcome;
                     // A cancelled outcome also gives a text here, "导入已取消", and is tested before
                     // success.
                     conclude(dbcSyncFailure(outcome, "导入"));
                   });
}

void DbcImportWorkflowViewModel::applyProgress(quint64 generation, const DbcSyncProgress& event) {
  if (!isCurrent(generation)) return;
  // Every event of the current run, also one that arrives while cancelling.
  status = WorkflowStatus::running;
  if (const auto* line = std::get_if<DbcSyncStatus>(&event)) {
    message = QString::fromStdString(line->message);
  } else if (const auto* count = std::get_if<DbcSyncCount>(&event)) {
    progress = dbcFileFraction(count->fileIndex, count->fileCount);
    message = QString::fromStdString(count->fileName);
    // The total is optional. With file 3 of 12 and 500 of 2000 rows written the detail reads "已处理
    // 3 / 12 个文件，500 / 2000 行"; without a total it ends in "500 行".
    const QString rows = count->total ? QStringLiteral("%1 / %2 行").arg(count->written).arg(*count->total)
                                      : QStringLiteral("%1 行").arg(count->written);
    detail = QStringLiteral("已处理 %1 / %2 个文件，").arg(count->fileIndex).arg(count->fileCount) + rows;
  }
}

QFuture<void> DbcImportWorkflowViewModel::cancel() {
  // The use case is asked as well, so an import it still runs can be cancelled when this view
  // model's own status is no longer active.
  if (!isActive() && !useCase_->isRunning()) return readyFuture();
  status = WorkflowStatus::cancelling;
  // The generation stays: the cancelled result still reaches start().
  return useCase_->cancel();
}

QFuture<void> DbcImportWorkflowViewModel::retry() {
  // Cleared here too because start may return at its first guard, before it reaches the code that
  // begins a run.
  error = std::nullopt;
  return start();
}

// The returned future carries no exception, even when the check fails. Callers learn the outcome
// from the status, the error and tableChecks.
QFuture<void> DbcImportWorkflowViewModel::checkTables() {
  if (isActive()) return readyFuture();
  const quint64 generation = beginPhase();
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  useCase_->checkTables().then(
      QCoreApplication::instance(),
      guardedBy(this, [this, generation, promise](QFuture<std::vector<DbcTableCheckResult>> checked) {
        try {
          // Rethrows a failure of the background check, which the catch below turns into the error
          // text.
          auto checks = checked.result();
          if (isCurrent(generation)) {
            // Must be assigned before blockingTableChecks is called, since that method reads this
            // property.
            tableChecks = std::move(checks);
            const auto blocking = blockingTableChecks();
            if (!blocking.empty()) {
              fail(formatDbcCheckBlockingMessage(blocking));
            } else {
              status = WorkflowStatus::idle;
            }
          }
        } catch (...) {
          if (isCurrent(generation)) {
            fail(QStringLiteral("检查 DBC 导入状态失败: ") + workflowUserText(std::current_exception()));
          }
        }
        promise->finish();
      }));
  return promise->future();
}

}  // namespace zelk
