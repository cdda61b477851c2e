// The run machine of every long workflow view model (the DBC import and
// export, the icon extraction): the values the screens draw and the steps of a
// phase. Every new phase raises the generation; events and outcomes of an
// older one are dropped. Failures reach the screen through `error`.
// UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QProperty>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

#include "view_model/core/workflow_status.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

class ConfigUtil;

// The user text of a failure (zelkErrorMessage) as a QString.
QString workflowUserText(const std::exception_ptr& error);

// A trimmed text, or none when nothing is left.
std::optional<QString> trimmedOrNone(const QString& text);

class WorkflowViewModel : public QObject {
  Q_OBJECT

 public:
  ~WorkflowViewModel() override;

  QProperty<WorkflowStatus> status{WorkflowStatus::idle};
  QProperty<std::optional<double>> progress;
  QProperty<QString> message;
  QProperty<QString> detail;
  QProperty<std::optional<QString>> error;

 protected:
  explicit WorkflowViewModel(std::shared_ptr<ConfigUtil> configUtil);

  bool isActive() const { return zelk::isActive(status.value()); }
  // A new phase; what an older one still reports is dropped from now on.
  quint64 newPhase() { return ++generation_; }
  bool isCurrent(quint64 generation) const { return generation == generation_; }
  // A new phase that reads before it runs: preparing, no error. Its generation.
  quint64 beginPhase();

  // Preparing at 0 with the run's first message.
  void beginRun(const QString& firstMessage);
  void clearRunProgress();
  void fail(const QString& text);
  // Succeeded, or failed with the text.
  void conclude(const std::optional<QString>& failure);
  // A start that cannot run: the user's sentence as the error, and the reason
  // (with that sentence) as a refused input.
  QFuture<void> refuse(const char* reason, const char* userText);
  // Reads the trimmed directory `key` of the configuration into `target`
  // (nothing while a phase is active); a failure shows after `failurePrefix`.
  QFuture<void> prepareFromConfig(const char* key, QProperty<std::optional<QString>>& target,
                                  const QString& failurePrefix);

  // Follows a run of phase `generation`. Its outcome clears the progress and
  // goes to judge, which sets the result and the end; a failure of the run
  // shows after `failurePrefix` and fails the returned future.
  template <class Outcome, class Judge>
  QFuture<void> followRun(QFuture<Outcome> run, quint64 generation, const QString& failurePrefix, Judge judge) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    run.then(QCoreApplication::instance(),
             guardedBy(this, [this, generation, promise, failurePrefix, judge](QFuture<Outcome> done) {
               try {
                 const Outcome outcome = done.result();
                 if (isCurrent(generation)) {
                   clearRunProgress();
                   judge(outcome);
                 }
               } catch (...) {
                 if (isCurrent(generation)) {
                   clearRunProgress();
                   fail(failurePrefix + workflowUserText(std::current_exception()));
                   promise->setException(std::current_exception());
                 }
               }
               promise->finish();
             }));
    return promise->future();
  }

  std::shared_ptr<ConfigUtil> configUtil_;

 private:
  quint64 generation_ = 0;
};

}  // namespace zelk
