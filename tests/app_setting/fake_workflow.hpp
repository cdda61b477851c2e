// A workflow view model whose runs the test ends by hand, with the member
// names the settings page and the wizard read.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QProperty>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/async/background_task.hpp"
#include "view_model/core/workflow_status.hpp"

namespace zelk::test {

// Imitates a workflow without doing any work: start() marks the run as running and returns a
// future that stays open until the test calls finish(), which publishes the outcome and completes
// it. The counters record which calls the page or wizard made.
struct FakeResult {
  long long written = 0;
  long long skipped = 0;
  std::vector<std::string> skippedFiles{};
  bool operator==(const FakeResult&) const = default;
};

class FakeWorkflow : public QObject {
 public:
  QProperty<WorkflowStatus> status{WorkflowStatus::idle};
  QProperty<std::optional<double>> progress;
  QProperty<QString> message;
  QProperty<QString> detail;
  QProperty<std::optional<QString>> error;
  QProperty<std::optional<FakeResult>> result;

  QString path;
  int starts = 0;
  int retries = 0;
  int cancels = 0;
  int checks = 0;
  bool ready = false;
  // What checkTables leaves behind.
  WorkflowStatus checkStatus = WorkflowStatus::idle;
  std::optional<QString> checkError;

  bool isRunning() const { return isActive(status.value()); }
  void setPath(const QString& text) { path = text.trimmed(); }
  QFuture<void> start() {
    ++starts;
    status = WorkflowStatus::running;
    progress = 0.25;
    message = QStringLiteral("Spell.dbc");
    pending_ = std::make_unique<QPromise<void>>();
    pending_->start();
    return pending_->future();
  }
  // Counts as a start too, so both counters go up.
  QFuture<void> retry() {
    ++retries;
    error = std::nullopt;
    return start();
  }
  // Only announces the cancelling; the run's own future stays open until finish().
  QFuture<void> cancel() {
    ++cancels;
    status = WorkflowStatus::cancelling;
    return readyFuture();
  }
  // Publishes the outcome the test preset in checkStatus and checkError.
  QFuture<void> checkTables() {
    ++checks;
    status = checkStatus;
    error = checkError;
    return readyFuture();
  }
  bool tablesReady() const { return ready; }

  // Ends the current run.
  void finish(WorkflowStatus end, std::optional<QString> failure = std::nullopt,
              std::optional<FakeResult> counts = std::nullopt) {
    progress = std::nullopt;
    message = QString();
    result = counts;
    error = failure;
    status = end;
    // Completed after the properties are set, so whoever waits on the future finds the final
    // state. Without a run in progress, only the properties change.
    if (pending_) pending_->finish();
    pending_.reset();
  }

 private:
  // Null before the first start and after each finish().
  std::unique_ptr<QPromise<void>> pending_;
};

}  // namespace zelk::test
