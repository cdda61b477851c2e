/*
 * Draws a workflow as one of four views chosen from its state. The subclass supplies state(),
 * start() and cancel(); begin() draws the first view, and later changes to watched values lead
 * back to rebuild(). That either updates the running view in place or replaces the whole shell.
 * Button clicks only call the workflow, and the dialog changes when the workflow's values do.
 */
#include "page/client_data/workflow_run_dialog.hpp"
#include "infrastructure/async/background_task.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zelk {

namespace {

const char* const kClose = "关闭";
const char* const kDone = "完成";
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");

QString tr8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

WorkflowRunDialog::WorkflowRunDialog(Texts texts, QWidget* parent)
    : LiveSettingDialog(parent), texts_(std::move(texts)) {
  // ready_ is watched like the workflow's own values, so setting it in begin() is enough to
  // replace the spinner.
  watch(ready_);
}

void WorkflowRunDialog::begin(QFuture<void> prepared, QObject* context) {
  context_ = context;
  // Reaches the subclass's state() through a virtual call, so begin() must run after the members
  // state() reads are set. Called from this class's own constructor it would hit a pure virtual
  // function.
  rebuild();
  // The dialog may be destroyed before the workflow has read its settings; the QPointer then turns
  // null and the continuation does nothing to it.
  QPointer<WorkflowRunDialog> self(this);
  // The view model lives for the process, so its continuation never outlives its context.
  prepared.then(QCoreApplication::instance(), guardedBy(context, [self](QFuture<void> done) {
                  try {
                    done.waitForFinished();
                  } catch (...) {
                    // Shown through the view model's error text.
                  }
                  // Reached after a failed preparation too, so the spinner gives way to a view
                  // that can show the error.
                  if (self && !self->isClosed()) self->ready_ = true;
                }));
}

void WorkflowRunDialog::run() {
  // This continuation only takes up an exception from the run; progress and outcome reach the
  // dialog through the watched values.
  start().then(QCoreApplication::instance(), guardedBy(context_.data(), [](QFuture<void> done) {
                 try {
                   done.waitForFinished();
                 } catch (...) {
                   // Shown through the view model's error text.
                 }
               }));
}

// The order matters: until ready_ is set even a workflow already running shows the spinner. A
// status that is neither succeeded nor active falls through to idle, where the error text is drawn
// and the run can be started again.
WorkflowRunDialog::View WorkflowRunDialog::currentView(const State& state) const {
  if (!ready_.value()) return View::notReady;
  if (state.status == WorkflowStatus::succeeded) return View::succeeded;
  if (isActive(state.status)) return View::running;
  return View::idle;
}

void WorkflowRunDialog::rebuild() {
  const State now = state();
  const View view = currentView(now);
  const bool cancelling = now.status == WorkflowStatus::cancelling;
  // Progress within a run ends here and keeps the existing widgets. Both pointers must be set,
  // since they are what gets updated.
  if (view == View::running && shown_ == View::running && panel_ && cancelButton_) {
    panel_->setValues(now.detail, now.message, now.progress);
    settingDialogSetCancelling(cancelButton_, tr8(texts_.cancel), cancelling);
    return;
  }
  // These point into the shell about to be replaced. buildShell() sets only those its view has, so
  // the accessors return null for a button or panel that is not shown.
  panel_ = nullptr;
  cancelButton_ = nullptr;
  startButton_ = nullptr;
  shown_ = view;
  // Set on each full rebuild, so leaving the running view also lifts the block.
  if (texts_.holdOpenWhileRunning) setDismissBlocked(view == View::running);
  setShell(buildShell(view, now));
}

SettingDialogShell* WorkflowRunDialog::buildShell(View view, const State& state) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  QList<QPushButton*> actions;
  QWidget* title = nullptr;

  // Each case must set title; a new View value without a case would pass a null title to the
  // shell.
  switch (view) {
    case View::notReady: {
      title = settingDialogTitleRow(texts_.titleIcon, tr8(texts_.titleIdle));
      layout->addLayout(settingDialogSpinnerRow());
      break;
    }
    case View::succeeded: {
      title = settingDialogTitleRow(kIconSuccess, tr8(texts_.titleDone), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, state.successText));
      QPushButton* done = settingDialogButton(tr8(kDone), theme::ButtonStyle::primary);
      connect(done, &QPushButton::clicked, this, [this] { closeWith(true); });
      actions << done;
      break;
    }
    case View::running: {
      title = settingDialogTitleRow(texts_.titleIcon, tr8(texts_.titleRunning));
      const bool cancelling = state.status == WorkflowStatus::cancelling;
      // Made before the panel, which takes the button as an argument and is the only widget added
      // to the layout here.
      cancelButton_ = settingDialogCancelButton(tr8(texts_.cancel), cancelling);
      connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
      panel_ = settingDialogProgressPanel(body, state.detail, state.message, state.progress, cancelButton_);
      layout->addWidget(panel_);
      break;
    }
    case View::idle: {
      title = settingDialogTitleRow(texts_.titleIcon, tr8(texts_.titleIdle));
      layout->addWidget(settingDialogMutedHint(body, tr8(texts_.hint)));
      auto* label = new QLabel(tr8(texts_.dirLabel), body);
      label->setFont(theme::textFont(14, 600));
      layout->addWidget(label);
      // A missing path and one of only spaces both become empty: the hint to configure a directory
      // replaces the path, and the start button stays disabled.
      const QString dir = state.path.value_or(QString()).trimmed();
      if (!dir.isEmpty()) {
        layout->addWidget(settingDialogReadonlyPath(body, dir));
      } else {
        layout->addWidget(settingDialogMutedHint(body, tr8(texts_.noDir)));
      }
      if (state.error) layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, *state.error));
      QPushButton* close = settingDialogButton(tr8(kClose), theme::ButtonStyle::outline);
      connect(close, &QPushButton::clicked, this, [this] { dismiss(); });
      startButton_ = settingDialogButton(tr8(texts_.start), theme::ButtonStyle::primary, false, texts_.startIcon);
      startButton_->setEnabled(!dir.isEmpty());
      startButton_->setProperty("zelkDestructive", texts_.startOverwrites);
      connect(startButton_, &QPushButton::clicked, this, [this] { run(); });
      actions << close << startButton_;
      break;
    }
  }
  return new SettingDialogShell(title, body, actions, this);
}

}  // namespace zelk
