// The dialog of a one-shot workflow (the DBC import, the icon extraction): a
// spinner until the workflow has read its settings, then the configured
// directory with 开始, the progress panel with its cancel button while it runs,
// and the success banner at the end. The shell is rebuilt when the kind of view
// changes; while a run reports, only the progress panel and the cancel button
// change in place, so thousands of progress steps cost no widget churn.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QProperty>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>

#include "page/setting/setting_dialog_shell.hpp"
#include "view_model/core/workflow_status.hpp"

namespace zelk {

class WorkflowRunDialog : public LiveSettingDialog {
  Q_OBJECT

 public:
  enum class View { notReady, succeeded, running, idle };

  bool ready() const { return ready_.value(); }
  View view() const { return shown_; }
  SettingDialogProgressPanel* progressPanel() const { return panel_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* startButton() const { return startButton_; }

 protected:
  struct Texts {
    const char* titleIdle;
    const char* titleDone;
    const char* titleRunning;
    const char* hint;
    const char* dirLabel;
    const char* noDir;
    const char* cancel;
    const char* start;
    QString titleIcon;
    QString startIcon;
    bool holdOpenWhileRunning = false;  // no way out of the dialog while it runs
    bool startOverwrites = false;       // the run replaces stored data: Enter never starts it unasked
  };
  // What the dialog draws, read from the workflow's view model.
  struct State {
    WorkflowStatus status = WorkflowStatus::idle;
    std::optional<double> progress;
    QString message;
    QString detail;
    std::optional<QString> error;
    std::optional<QString> path;
    QString successText;
  };

  WorkflowRunDialog(Texts texts, QWidget* parent);

  // Draws the first view and marks the dialog ready once the workflow has read
  // its settings. Called at the end of the subclass's constructor.
  void begin(QFuture<void> prepared, QObject* context);
  virtual State state() const = 0;
  virtual QFuture<void> start() = 0;
  virtual void cancel() = 0;
  void rebuild() override;

 private:
  View currentView(const State& state) const;
  SettingDialogShell* buildShell(View view, const State& state);
  void run();

  Texts texts_;
  QPointer<QObject> context_;
  QProperty<bool> ready_{false};
  View shown_ = View::notReady;
  SettingDialogProgressPanel* panel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
};

// The dialog over one workflow view model: every such view model has the
// same observable values (status, progress, message, detail, error, path,
// result) and operations (prepare, start, cancel).
template <class ViewModel>
class WorkflowRunDialogOf : public WorkflowRunDialog {
 protected:
  using SuccessText = std::function<QString(const ViewModel&)>;

  WorkflowRunDialogOf(ViewModel& viewModel, Texts texts, SuccessText successText, QWidget* parent)
      : WorkflowRunDialog(std::move(texts), parent), viewModel_(viewModel), successText_(std::move(successText)) {
    watch(viewModel_.status, viewModel_.progress, viewModel_.message, viewModel_.detail, viewModel_.error,
          viewModel_.path, viewModel_.result);
    begin(viewModel_.prepare(), &viewModel_);
  }

  State state() const override {
    return State{.status = viewModel_.status.value(),
                 .progress = viewModel_.progress.value(),
                 .message = viewModel_.message.value(),
                 .detail = viewModel_.detail.value(),
                 .error = viewModel_.error.value(),
                 .path = viewModel_.path.value(),
                 .successText = successText_(viewModel_)};
  }
  QFuture<void> start() override { return viewModel_.start(); }
  void cancel() override { viewModel_.cancel(); }

  ViewModel& viewModel_;

 private:
  SuccessText successText_;
};

}  // namespace zelk
