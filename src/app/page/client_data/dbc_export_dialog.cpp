// The dialog's views and its run: the view chosen from the view model's state,
// the loading, running and result views, and the steps from the directory to a
// started export. The selection view is dbc_export_dialog_selection.cpp.
#include "page/client_data/dbc_export_dialog.hpp"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "infrastructure/async/background_task.hpp"
#include "page/client_data/dbc_export_dialog_texts.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/staged_build.hpp"

namespace zelk {

using namespace dbc_export_text;

namespace {

// Draws the state of a view model that lives longer than the dialog's own steps: currentView()
// picks one of four views, rebuild() updates that view in place or swaps the whole shell, and
// buildShell() makes the new one. The slow steps are futures whose continuations come back on the
// application's thread, so each must allow for a dialog that was closed or moved to another view
// meanwhile. An export passes from startExport() or retryExport() through afterReplaceCheck(),
// which may ask before files are replaced, to the view model.
QString successText(const std::optional<DbcSyncResult>& result) {
  // Without a result both counts read as 0. Three written and two skipped give "成功导出 3 个文件，跳过 2
  // 个空表。"; with none skipped the middle part is left out.
  const int written = result ? result->written : 0;
  const int skipped = result ? result->skipped : 0;
  QString text = QStringLiteral("成功导出 %1 个文件").arg(written);
  if (skipped >= 1) text += QStringLiteral("，跳过 %1 个空表").arg(skipped);
  return text + QStringLiteral("。");
}

// "A.dbc、B.dbc、C.dbc" or, past a few, the first ones and "等".
QString fileList(const QStringList& files) {
  constexpr int kNamed = 5;
  // Five names are listed in full; of six, the sixth is dropped and " 等" ends the list.
  if (files.size() <= kNamed) return files.join(QStringLiteral("、"));
  return files.mid(0, kNamed).join(QStringLiteral("、")) + QStringLiteral(" 等");
}

}  // namespace

// The view model is held by reference, not owned, so it must outlive the dialog.
DbcExportDialog::DbcExportDialog(DbcExportWorkflowViewModel& viewModel, QWidget* parent)
    : LiveSettingDialog(parent), viewModel_(viewModel) {
  setObjectName(QStringLiteral("dbcExportDialog"));
  picker_ = [](QWidget* parentWidget) -> std::optional<QString> {
    const QString dir = QFileDialog::getExistingDirectory(parentWidget, tr8(kDirPlaceholder));
    // A cancelled picker returns an empty string; as nullopt it lets browse() leave the present
    // path alone.
    return dir.isEmpty() ? std::nullopt : std::optional<QString>(dir);
  };
  searchController_.addListener([this] {
    // filterItems() compares against lower-cased names, so the query must be lower case too. "
    // Spell " becomes "spell", and an edit that changes only case or outer spaces stops at the
    // next line without touching the list.
    const QString next = searchController_.collect().trimmed().toLower();
    if (next == query_) return;
    query_ = next;
    if (shown_ == View::selection) refreshSelection();
  });
  watch(viewModel_.status, viewModel_.progress, viewModel_.message, viewModel_.detail, viewModel_.error,
        viewModel_.items, viewModel_.result, ready_);
  // Comes first so that the dialog has a shell before the counts arrive: the loading view, or the
  // running one if the view model is already active.
  rebuild();
  bootstrap();
}

DbcExportDialog::~DbcExportDialog() {
  pathController_.dispose();
  searchController_.dispose();
}

void DbcExportDialog::open(QWidget* context, DbcExportWorkflowViewModel& viewModel) {
  ZelkDialogPresenter::present(context, new DbcExportDialog(viewModel), false, [](std::optional<std::any>) {});
}

void DbcExportDialog::bootstrap() {
  QPointer<DbcExportDialog> self(this);
  // The counts are read (the view model "preparing"): the loading view, not a run's, unless a run was going on.
  listing_ = !isActive(viewModel_.status.value());
  viewModel_.prepare().then(QCoreApplication::instance(), guardedBy(&viewModel_, [self](QFuture<void> prepared) {
                              try {
                                // The future is already finished here, so this does not block; it
                                // rethrows a stored exception for the catch below.
                                prepared.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                              // The guard is tied to the view model, which can outlive the dialog,
                              // so the dialog is checked on its own through the QPointer.
                              if (!self || self->isClosed()) return;
                              // A plain member announces no change, so it is cleared, and the
                              // directory filled in, before the watched ready_ is set below.
                              self->listing_ = false;
                              if (const auto dir = self->viewModel_.outputDirectory.value()) {
                                self->pathController_.editingController().setText(*dir);
                                self->chosen_ = dir;
                              }
                              self->ready_ = true;
                            }));
}

void DbcExportDialog::chooseDirectory(const QString& text) {
  const QString trimmed = text.trimmed();
  // Blank text counts as no directory, which keeps the start button disabled.
  chosen_ = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
  viewModel_.setOutputDirectory(text);
  if (shown_ == View::selection) refreshSelection();
}

void DbcExportDialog::browse() {
  QPointer<DbcExportDialog> self(this);
  const std::optional<QString> dir = picker_ ? picker_(this) : std::nullopt;
  // The picker runs its own event loop, in which this dialog can be closed or deleted. self is
  // tested before isClosed(), which needs a living object.
  if (!dir || !self || isClosed()) return;
  pathController_.editingController().setText(*dir);
  chooseDirectory(*dir);
}

QFuture<bool> DbcExportDialog::askToReplace(QWidget* context, const DbcExportReplacement& replacement) {
  QPointer<QPushButton> keeping;
  QFuture<std::optional<bool>> answer = showZelkDialog<bool>(context, [&] {
           ZelkDialog* dialog = makeZelkAlertDialog(
               context, QStringLiteral("覆盖已有文件？"),
               QStringLiteral("目录 %1 中已有 %2 个文件会被本次导出替换：%3。替换后原文件无法恢复。")
                   .arg(replacement.directory)
                   .arg(replacement.files.size())
                   .arg(fileList(replacement.files)));
           // 放弃 comes first, takes the focus and is the default: Enter keeps the files.
           QPushButton* keep = settingDialogButton(QStringLiteral("放弃"), theme::ButtonStyle::outline);
           // Carries the button out of the builder, so that it can take the focus once the dialog
           // is up.
           keeping = keep;
           keep->setObjectName(QStringLiteral("confirmCancel"));
           keep->setDefault(true);
           QPushButton* replace = settingDialogButton(QStringLiteral("覆盖"), theme::ButtonStyle::destructive);
           replace->setObjectName(QStringLiteral("confirmAccept"));
           dialog->footerLayout()->addWidget(keep);
           dialog->footerLayout()->addWidget(replace);
           QObject::connect(keep, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(false); });
           QObject::connect(replace, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           return dialog;
         });
  // The question's own focus would land on its selectable text.
  if (keeping) keeping->setFocus(Qt::OtherFocusReason);
  // A question dismissed without either button has no value and counts as "放弃".
  return answer.then([](std::optional<bool> chosen) { return chosen.value_or(false); });
}

void DbcExportDialog::afterReplaceCheck(std::function<void()> run) {
  if (checking_) return;
  // Set before the lookup starts: updateActions() then disables start and retry, and a second call
  // returns at the top, so one click cannot lead to two runs.
  checking_ = true;
  updateActions();
  viewModel_.filesToReplace().then(
      QCoreApplication::instance(), guardedBy(this, [this, run](QFuture<DbcExportReplacement> looked) {
        // Cleared ahead of the returns below, or the buttons would stay disabled after them.
        checking_ = false;
        updateActions();
        if (isClosed() || shown_ != View::selection) return;
        DbcExportReplacement replacement;
        try {
          replacement = looked.result();
        } catch (...) {
          // A directory that cannot be read is the run's own failure to report.
        }
        // Also taken when the lookup threw, since the replacement is then still the empty one made
        // above.
        if (replacement.files.isEmpty()) return run();
        askToReplace(this, replacement).then(QCoreApplication::instance(), guardedBy(this, [this, run](bool replace) {
                                               // Asked again because the dialog may have been
                                               // closed, or may show another view, by the time the
                                               // answer comes.
                                               if (replace && !isClosed() && shown_ == View::selection) run();
                                             }));
      }));
}

void DbcExportDialog::startExport() {
  if (!chosen_) return;
  // Passes the trimmed path; chooseDirectory() handed over the text as typed.
  viewModel_.setOutputDirectory(*chosen_);
  afterReplaceCheck([this] {
    viewModel_.start().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<void> run) {
                              try {
                                run.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                            }));
  });
}

void DbcExportDialog::retryExport() {
  // The directory is optional here, because reloading a failed list needs none.
  if (chosen_) viewModel_.setOutputDirectory(*chosen_);
  auto retry = [this] {
    viewModel_.retry().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<void> run) {
                              try {
                                run.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                            }));
  };
  // A failed list is only loaded again; a failed export writes again.
  if (viewModel_.listFailed()) return retry();
  afterReplaceCheck(retry);
}

DbcExportDialog::View DbcExportDialog::currentView() const {
  const WorkflowStatus status = viewModel_.status.value();
  // Must come first: while the counts are read the view model can be active, and the test further
  // down would show that as a run. An active status with listing_ false skips this line, so a
  // dialog reopened during an export goes straight to its progress.
  if (listing_ || (!ready_.value() && !isActive(status))) return View::loading;
  if (status == WorkflowStatus::succeeded) return View::succeeded;
  if (isActive(status)) return View::running;
  // Everything else lands here, so an error is shown as a banner above the table list, with the
  // ticks still at hand.
  return View::selection;
}

void DbcExportDialog::rebuild() {
  const View view = currentView();
  if (view == View::running && shown_ == View::running && panel_) {
    panel_->setValues(viewModel_.detail.value(), viewModel_.message.value(), viewModel_.progress.value());
    return;
  }
  // The shape is the error text plus the number of failed counts. While both stay the same, a tick
  // only refreshes the rows, and the search field and scroll position survive.
  if (view == View::selection && shown_ == View::selection && shownShape_ == selectionShape()) {
    refreshSelection();
    return;
  }
  // These point into the shell about to be replaced. refreshSelection() and updateActions() test
  // them for null, so they must not keep their old values.
  panel_ = nullptr;
  startButton_ = nullptr;
  retryButton_ = nullptr;
  selectAllButton_ = nullptr;
  countLabel_ = nullptr;
  listHost_ = nullptr;
  listLayout_ = nullptr;
  // Its parent is the dialog, not the shell, so it would otherwise live on and add rows to a list
  // that is gone.
  delete rowStaging_;
  rowStaging_ = nullptr;
  rows_.clear();
  // Emptied so that refreshSelection() makes new rows; a list of equal length and content would
  // only be followed in place.
  listed_.clear();
  shown_ = view;
  shownShape_ = selectionShape();
  setShell(buildShell(view));
  // Only after buildShell(), which creates the list layout this fills.
  if (view == View::selection) refreshSelection();
}

SettingDialogShell* DbcExportDialog::buildShell(View view) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  // Stays empty for the loading and running views, which therefore have no buttons;
  // buildSelection() fills it by reference.
  QList<QPushButton*> actions;
  QWidget* title = nullptr;
  switch (view) {
    case View::loading: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitle));
      layout->addLayout(settingDialogSpinnerRow());
      auto* text = settingDialogLabel(tr8(kLoading), 14, theme::mutedForeground());
      text->setAlignment(Qt::AlignCenter);
      layout->addWidget(text);
      break;
    }
    case View::succeeded: {
      title = settingDialogTitleRow(kIconSuccess, tr8(kTitleDone), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, successText(viewModel_.result.value())));
      if (chosen_) layout->addWidget(settingDialogMutedHint(body, QStringLiteral("输出目录：") + *chosen_));
      QPushButton* done = settingDialogButton(tr8(kDone), theme::ButtonStyle::primary);
      connect(done, &QPushButton::clicked, this, [this] { closeWith(true); });
      actions << done;
      break;
    }
    case View::running: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleRunning));
      // Kept in a member so that rebuild() can pass later progress to this panel instead of making
      // a new shell for each change.
      panel_ = settingDialogProgressPanel(body, viewModel_.detail.value(), viewModel_.message.value(),
                                          viewModel_.progress.value());
      layout->addWidget(panel_);
      break;
    }
    case View::selection:
      title = settingDialogTitleRow(kIconTitle, tr8(kTitle));
      layout->addWidget(buildSelection(body, actions));
      break;
  }
  return new SettingDialogShell(title, body, actions, this);
}

}  // namespace zelk
