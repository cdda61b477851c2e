/*
 * Moves a workflow through its states and reads a configured directory before a run. Asynchronous
 * work remembers the generation it started with and touches the properties only while that
 * generation is current. Texts and progress are set before the status that ends a step, so an
 * observer of the status finds them in place.
 */
#include "view_model/core/workflow_view_model.hpp"

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

QString workflowUserText(const std::exception_ptr& error) { return QString::fromStdString(zelkErrorMessage(error)); }

// "  data  " gives "data"; an empty text or one of spaces alone gives no value.
std::optional<QString> trimmedOrNone(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

WorkflowViewModel::WorkflowViewModel(std::shared_ptr<ConfigUtil> configUtil) : configUtil_(std::move(configUtil)) {}

WorkflowViewModel::~WorkflowViewModel() = default;

quint64 WorkflowViewModel::beginPhase() {
  const quint64 generation = newPhase();
  status = WorkflowStatus::preparing;
  error = std::nullopt;
  return generation;
}

// Does not raise the generation; a caller that starts a new phase has to do that itself.
void WorkflowViewModel::beginRun(const QString& firstMessage) {
  status = WorkflowStatus::preparing;
  progress = 0.0;
  message = firstMessage;
  detail = QString();
  error = std::nullopt;
}

void WorkflowViewModel::clearRunProgress() {
  // No value means no progress to draw, unlike the 0.0 that beginRun sets.
  progress = std::nullopt;
  message = QString();
  detail = QString();
}

void WorkflowViewModel::fail(const QString& text) {
  error = text;
  status = WorkflowStatus::failed;
}

void WorkflowViewModel::conclude(const std::optional<QString>& failure) {
  if (failure) {
    fail(*failure);
  } else {
    // The error is left untouched here; beginPhase and beginRun are what clear it.
    status = WorkflowStatus::succeeded;
  }
}

QFuture<void> WorkflowViewModel::refuse(const char* reason, const char* userText) {
  fail(QString::fromUtf8(userText));
  return failedFuture<void>(std::make_exception_ptr(RefusedInputException(reason, userText)));
}

QFuture<void> WorkflowViewModel::prepareFromConfig(const char* key, QProperty<std::optional<QString>>& target,
                                                   const QString& failurePrefix) {
  // The future is already finished and successful here, so it does not tell the caller that
  // nothing was read.
  if (isActive()) return readyFuture();
  const quint64 generation = beginPhase();
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  // The key is copied because the continuation runs later, when the caller's pointer may no longer
  // be valid. The target is held by reference and must outlive the read.
  const std::string name = key;
  configUtil_->load().then(QCoreApplication::instance(), guardedBy(this, [this, generation, promise, name, &target,
                                                                          failurePrefix](QFuture<ConfigMap> loaded) {
                             try {
                               const ConfigMap config = loaded.result();
                               // If a newer phase has begun, the loaded value is dropped, and so
                               // is a failure; in both cases the future finishes without an error.
                               if (isCurrent(generation)) {
                                 target = trimmedOrNone(config.text(name));
                                 status = WorkflowStatus::idle;
                               }
                             } catch (...) {
                               if (isCurrent(generation)) {
                                 fail(failurePrefix + workflowUserText(std::current_exception()));
                                 promise->setException(std::current_exception());
                               }
                             }
                             promise->finish();
                           }));
  return promise->future();
}

}  // namespace zelk
