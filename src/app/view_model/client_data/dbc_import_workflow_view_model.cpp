#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

#include <QPromise>
#include <QStringList>

#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"

namespace zelk {

QString formatDbcCheckBlockingMessage(const std::vector<DbcTableCheckResult>& checks) {
  bool incompatible = false;
  for (const auto& check : checks) incompatible = incompatible || check.state == DbcTableState::incompatible;
  QStringList lines;
  for (std::size_t i = 0; i < checks.size() && i < 5; ++i) {
    const auto& check = checks[i];
    const QString table = QString::fromStdString(check.tableName);
    if (check.detail && !check.detail->empty()) {
      lines << table + QStringLiteral(": ") + QString::fromStdString(*check.detail);
    } else {
      lines << table + QStringLiteral(" (") + QString::fromUtf8(dbcTableStateName(check.state).data()) +
                   QStringLiteral(")");
    }
  }
  QString text = incompatible ? QStringLiteral("DBC 表结构不兼容") : QStringLiteral("DBC 表检查失败");
  text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
  if (checks.size() >= 6) text += QStringLiteral("\n...等 %1 张表").arg(checks.size());
  return text;
}

DbcImportWorkflowViewModel::DbcImportWorkflowViewModel(std::shared_ptr<ImportDbcUseCase> useCase,
                                                       std::shared_ptr<ConfigUtil> configUtil)
    : useCase_(std::move(useCase)), configUtil_(std::move(configUtil)) {}

DbcImportWorkflowViewModel::~DbcImportWorkflowViewModel() = default;

bool DbcImportWorkflowViewModel::isActive() const { return zelk::isActive(status.value()); }

bool DbcImportWorkflowViewModel::isRunning() const { return isActive() || useCase_->isRunning(); }

bool DbcImportWorkflowViewModel::tablesReady() const {
  const auto& checks = tableChecks.value();
  if (checks.empty()) return false;
  for (const auto& check : checks) {
    if (check.state != DbcTableState::ready) return false;
  }
  return true;
}

std::vector<DbcTableCheckResult> DbcImportWorkflowViewModel::blockingTableChecks() const {
  std::vector<DbcTableCheckResult> out;
  for (const auto& check : tableChecks.value()) {
    if (check.state == DbcTableState::error || check.state == DbcTableState::incompatible) out.push_back(check);
  }
  return out;
}

void DbcImportWorkflowViewModel::setPath(const QString& text) { path = trimmedOrNone(text); }

QFuture<void> DbcImportWorkflowViewModel::prepare() {
  if (isActive()) return readyFuture();
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  configUtil_->load().then(this, [this, generation, promise](QFuture<ConfigMap> loaded) {
    try {
      const ConfigMap config = loaded.result();
      if (generation_ == generation) {
        path = trimmedOrNone(config.text("dbc_path"));
        status = WorkflowStatus::idle;
      }
    } catch (...) {
      if (generation_ == generation) {
        error = QStringLiteral("加载 DBC 配置失败: ") + dbcWorkflowUserText(std::current_exception());
        status = WorkflowStatus::failed;
        promise->setException(std::current_exception());
      }
    }
    promise->finish();
  });
  return promise->future();
}

QFuture<void> DbcImportWorkflowViewModel::start() {
  if (isActive() || useCase_->isRunning()) return readyFuture();
  const QString dir = path.value().value_or(QString()).trimmed();
  if (dir.isEmpty()) {
    error = QStringLiteral("输入不合法，请检查后重试");
    status = WorkflowStatus::failed;
    return failedFuture<void>(std::make_exception_ptr(ValidationException("select the DBC file directory first")));
  }
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  progress = 0.0;
  message = QStringLiteral("准备导入...");
  detail = QString();
  error = std::nullopt;
  result = std::nullopt;

  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  ImportDbcInput input{dir.toStdString(),
                       [this, generation](const DbcSyncProgress& event) { applyProgress(generation, event); }};
  useCase_->execute(std::move(input)).then(this, [this, generation, promise](QFuture<DbcSyncResult> run) {
    try {
      const DbcSyncResult outcome = run.result();
      if (generation_ == generation) {
        result = outcome;
        progress = std::nullopt;
        message = QString();
        detail = QString();
        if (outcome.cancelled) {
          error = QStringLiteral("导入已取消");
          status = WorkflowStatus::failed;
        } else if (outcome.success()) {
          status = WorkflowStatus::succeeded;
        } else {
          error = QString::fromStdString(formatDbcSyncFailureSummary(outcome, "导入"));
          status = WorkflowStatus::failed;
        }
      }
    } catch (...) {
      if (generation_ == generation) {
        progress = std::nullopt;
        message = QString();
        detail = QString();
        error = QStringLiteral("导入出错：") + dbcWorkflowUserText(std::current_exception());
        status = WorkflowStatus::failed;
        promise->setException(std::current_exception());
      }
    }
    promise->finish();
  });
  return promise->future();
}

void DbcImportWorkflowViewModel::applyProgress(quint64 generation, const DbcSyncProgress& event) {
  if (generation != generation_) return;
  // Every event of the current run, also one that arrives while cancelling.
  status = WorkflowStatus::running;
  if (const auto* line = std::get_if<DbcSyncStatus>(&event)) {
    message = QString::fromStdString(line->message);
  } else if (const auto* count = std::get_if<DbcSyncCount>(&event)) {
    progress = dbcFileFraction(count->fileIndex, count->fileCount);
    message = QString::fromStdString(count->fileName);
    const QString rows = count->total ? QStringLiteral("%1 / %2 行").arg(count->written).arg(*count->total)
                                      : QStringLiteral("%1 行").arg(count->written);
    detail = QStringLiteral("已处理 %1 / %2 个文件，").arg(count->fileIndex).arg(count->fileCount) + rows;
  }
}

QFuture<void> DbcImportWorkflowViewModel::cancel() {
  if (!isActive() && !useCase_->isRunning()) return readyFuture();
  status = WorkflowStatus::cancelling;
  // The generation stays: the cancelled result still reaches start().
  return useCase_->cancel();
}

QFuture<void> DbcImportWorkflowViewModel::retry() {
  error = std::nullopt;
  return start();
}

QFuture<void> DbcImportWorkflowViewModel::checkTables() {
  if (isActive()) return readyFuture();
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  useCase_->checkTables().then(this, [this, generation, promise](QFuture<std::vector<DbcTableCheckResult>> checked) {
    try {
      auto checks = checked.result();
      if (generation_ == generation) {
        tableChecks = std::move(checks);
        const auto blocking = blockingTableChecks();
        if (!blocking.empty()) {
          error = formatDbcCheckBlockingMessage(blocking);
          status = WorkflowStatus::failed;
        } else {
          status = WorkflowStatus::idle;
        }
      }
    } catch (...) {
      if (generation_ == generation) {
        error = QStringLiteral("检查 DBC 导入状态失败: ") + dbcWorkflowUserText(std::current_exception());
        status = WorkflowStatus::failed;
      }
    }
    promise->finish();
  });
  return promise->future();
}

}  // namespace zelk
