#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

#include <QPromise>

#include <variant>

#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"

namespace zelk {

namespace {

QFuture<void> done() {
  QPromise<void> promise;
  promise.start();
  promise.finish();
  return promise.future();
}

QFuture<void> failedWith(std::exception_ptr error) {
  QPromise<void> promise;
  promise.start();
  promise.setException(error);
  promise.finish();
  return promise.future();
}

QString userText(std::exception_ptr error) { return QString::fromStdString(zelkErrorMessage(error)); }

}  // namespace

QString formatIconExtractionFailureSummary(const GameIconExtractionResult& result) {
  QString text = QStringLiteral("提取结束，部分文件失败（成功 %1，跳过 %2）：\n").arg(result.extracted).arg(result.skipped);
  QStringList lines;
  for (std::size_t i = 0; i < result.errors.size() && i < 5; ++i) lines << QString::fromStdString(result.errors[i]);
  text += lines.join(QLatin1Char('\n'));
  if (result.errors.size() > 5) text += QStringLiteral("\n...等 %1 个错误").arg(result.errors.size());
  return text;
}

IconExtractWorkflowViewModel::IconExtractWorkflowViewModel(std::shared_ptr<ExtractGameIconsUseCase> useCase,
                                                           std::shared_ptr<ConfigUtil> configUtil)
    : useCase_(std::move(useCase)), configUtil_(std::move(configUtil)) {}

IconExtractWorkflowViewModel::~IconExtractWorkflowViewModel() = default;

bool IconExtractWorkflowViewModel::isActive() const { return zelk::isActive(status.value()); }

bool IconExtractWorkflowViewModel::isRunning() const { return isActive() || useCase_->running(); }

void IconExtractWorkflowViewModel::setPath(const QString& text) {
  const QString trimmed = text.trimmed();
  path = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QFuture<void> IconExtractWorkflowViewModel::prepare() {
  if (isActive()) return done();
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  configUtil_->load().then(this, [this, generation, promise](QFuture<ConfigMap> loaded) {
    try {
      const ConfigMap config = loaded.result();
      if (generation_ == generation) {
        const QString dir = config.text("client_dir").trimmed();
        path = dir.isEmpty() ? std::nullopt : std::optional<QString>(dir);
        status = WorkflowStatus::idle;
      }
    } catch (...) {
      if (generation_ == generation) {
        error = QStringLiteral("加载客户端配置失败: ") + userText(std::current_exception());
        status = WorkflowStatus::failed;
        promise->setException(std::current_exception());
      }
    }
    promise->finish();
  });
  return promise->future();
}

QFuture<void> IconExtractWorkflowViewModel::start() {
  if (isActive() || useCase_->running()) return done();
  const QString dir = path.value().value_or(QString()).trimmed();
  if (dir.isEmpty()) {
    error = QStringLiteral("输入不合法，请检查后重试");
    status = WorkflowStatus::failed;
    return failedWith(std::make_exception_ptr(ValidationException("select the client directory first")));
  }
  const quint64 generation = ++generation_;
  status = WorkflowStatus::preparing;
  progress = 0.0;
  message = QStringLiteral("准备提取...");
  detail = QString();
  error = std::nullopt;
  result = std::nullopt;

  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  ExtractGameIconsInput input{dir, [this, generation](const GameIconExtractProgress& value) {
                                applyProgress(generation, value);
                              }};
  useCase_->execute(std::move(input)).then(this, [this, generation, promise](QFuture<GameIconExtractionResult> run) {
    try {
      const GameIconExtractionResult outcome = run.result();
      if (generation_ == generation) {
        result = outcome;
        progress = std::nullopt;
        message = QString();
        detail = QString();
        if (outcome.cancelled) {
          error = QStringLiteral("提取已取消");
          status = WorkflowStatus::failed;
        } else if (outcome.failed != 0) {
          error = formatIconExtractionFailureSummary(outcome);
          status = WorkflowStatus::failed;
        } else {
          status = WorkflowStatus::succeeded;
        }
      }
    } catch (...) {
      if (generation_ == generation) {
        progress = std::nullopt;
        message = QString();
        detail = QString();
        error = QStringLiteral("提取出错：") + userText(std::current_exception());
        status = WorkflowStatus::failed;
        promise->setException(std::current_exception());
      }
    }
    promise->finish();
  });
  return promise->future();
}

void IconExtractWorkflowViewModel::applyProgress(quint64 generation, const GameIconExtractProgress& value) {
  if (generation != generation_) return;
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
  return done();
}

QFuture<void> IconExtractWorkflowViewModel::retry() {
  error = std::nullopt;
  return start();
}

}  // namespace zelk
