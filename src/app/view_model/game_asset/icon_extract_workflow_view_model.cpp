#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

#include <QStringList>

#include <variant>

#include "infrastructure/async/background_task.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"

namespace zelk {

QString formatIconExtractionFailureSummary(const GameIconExtractionResult& result) {
  // Nothing extracted or skipped: the run failed as a whole (no archive, no icon list).
  QString text = result.extracted == 0 && result.skipped == 0
                     ? QStringLiteral("提取失败：\n")
                     : QStringLiteral("提取结束，部分文件失败（成功 %1，跳过 %2）：\n").arg(result.extracted).arg(result.skipped);
  QStringList lines;
  for (std::size_t i = 0; i < result.errors.size() && i < 5; ++i) lines << QString::fromStdString(result.errors[i]);
  text += lines.join(QLatin1Char('\n'));
  if (result.errors.size() > 5) text += QStringLiteral("\n...等 %1 个错误").arg(result.errors.size());
  return text;
}

IconExtractWorkflowViewModel::IconExtractWorkflowViewModel(std::shared_ptr<ExtractGameIconsUseCase> useCase,
                                                           std::shared_ptr<ConfigUtil> configUtil)
    : WorkflowViewModel(std::move(configUtil)), useCase_(std::move(useCase)) {}

IconExtractWorkflowViewModel::~IconExtractWorkflowViewModel() = default;

bool IconExtractWorkflowViewModel::isRunning() const { return isActive() || useCase_->running(); }

void IconExtractWorkflowViewModel::setPath(const QString& text) { path = trimmedOrNone(text); }

QFuture<void> IconExtractWorkflowViewModel::prepare() {
  return prepareFromConfig("client_dir", path, QStringLiteral("加载客户端配置失败: "));
}

QFuture<void> IconExtractWorkflowViewModel::start() {
  if (isActive() || useCase_->running()) return readyFuture();
  const QString dir = path.value().value_or(QString()).trimmed();
  if (dir.isEmpty()) return refuse("select the client directory first", "请先选择游戏客户端目录");
  const quint64 generation = newPhase();
  beginRun(QStringLiteral("准备提取..."));
  result = std::nullopt;

  ExtractGameIconsInput input{dir, [this, generation](const GameIconExtractProgress& value) {
                                applyProgress(generation, value);
                              }};
  return followRun(useCase_->execute(std::move(input)), generation, QStringLiteral("提取出错："),
                   [this](const GameIconExtractionResult& outcome) {
                     result = outcome;
                     if (outcome.cancelled) {
                       fail(QStringLiteral("提取已取消"));
                     } else if (outcome.failed != 0) {
                       fail(formatIconExtractionFailureSummary(outcome));
                     } else {
                       status = WorkflowStatus::succeeded;
                     }
                   });
}

void IconExtractWorkflowViewModel::applyProgress(quint64 generation, const GameIconExtractProgress& value) {
  if (!isCurrent(generation)) return;
  // Progress that is still on its way after a cancel must not bring the cancel button back.
  if (status.value() != WorkflowStatus::cancelling) status = WorkflowStatus::running;
  if (const auto* phase = std::get_if<GameIconExtractStatus>(&value)) {
    message = QString::fromStdString(phase->message);
  } else if (const auto* count = std::get_if<GameIconExtractCount>(&value)) {
    progress = count->total >= 1 ? std::optional<double>(double(count->processed) / double(count->total)) : std::nullopt;
    message = QString::fromStdString(count->iconName);
    detail = QStringLiteral("已处理 %1 / %2 个图标").arg(count->processed).arg(count->total);
  }
}

QFuture<void> IconExtractWorkflowViewModel::cancel() {
  if (isActive() || useCase_->running()) {
    status = WorkflowStatus::cancelling;
    useCase_->cancel();
  }
  return readyFuture();
}

QFuture<void> IconExtractWorkflowViewModel::retry() {
  error = std::nullopt;
  return start();
}

}  // namespace zelk
