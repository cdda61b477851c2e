// The shell is rebuilt when the kind of view changes; while an import reports,
// only the progress panel and the cancel button change in place.
#include "page/client_data/dbc_import_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "view_model/client_data/dbc_import_workflow_view_model.hpp"
#include "widget/zelk_spinner.hpp"

namespace zelk {

namespace {

const char* const kTitleIdle = "导入 DBC";
const char* const kTitleDone = "导入完成";
const char* const kTitleRunning = "正在导入 DBC";
const char* const kHint =
    "从配置的服务端 DBC 目录导入。导入以 DBC 为准：将覆盖数据库中对应表的数据；若需保留库内数据请先自行备份。";
const char* const kDirLabel = "服务端 DBC 目录";
const char* const kNoDir = "尚未配置服务端 DBC 目录，请先前往设置页「目录设置」中配置。";
const char* const kCancel = "取消导入";
const char* const kCancelling = "正在取消…";
const char* const kClose = "关闭";
const char* const kStart = "开始导入";
const char* const kDone = "完成";
const QString kIconTitle = QStringLiteral("databaseImport");
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");
const QString kIconStart = QStringLiteral("play");

QString tr8(const char* text) { return QString::fromUtf8(text); }

QString successText(const std::optional<DbcSyncResult>& result) {
  const int written = result ? result->written : 0;
  const int skipped = result ? result->skipped : 0;
  QString text = QStringLiteral("导入完成：写入 %1 个文件").arg(written);
  if (skipped >= 1) text += QStringLiteral("，跳过 %1 个").arg(skipped);
  return text + QStringLiteral("。");
}

}  // namespace

DbcImportDialog::DbcImportDialog(DbcImportWorkflowViewModel& viewModel, QWidget* parent)
    : DbcWorkflowDialog(parent), viewModel_(viewModel) {
  setObjectName(QStringLiteral("dbcImportDialog"));
  watch(viewModel_.status, viewModel_.progress, viewModel_.message, viewModel_.detail, viewModel_.error,
        viewModel_.path, viewModel_.result, prepared_);
  rebuild();
  prepareViewModel();
}

DbcImportDialog::~DbcImportDialog() = default;

void DbcImportDialog::open(QWidget* context, DbcImportWorkflowViewModel& viewModel) {
  ZelkDialogPresenter::present(context, new DbcImportDialog(viewModel), false, [](std::optional<std::any>) {});
}

void DbcImportDialog::prepareViewModel() {
  QPointer<DbcImportDialog> self(this);
  // The view model lives for the process, so its continuation never outlives its context.
  viewModel_.prepare().then(&viewModel_, [self](QFuture<void> prepared) {
    try {
      prepared.waitForFinished();
    } catch (...) {
      // Shown through the view model's error text.
    }
    if (self && !self->isClosed()) self->prepared_ = true;
  });
}

void DbcImportDialog::startImport() {
  viewModel_.start().then(&viewModel_, [](QFuture<void> run) {
    try {
      run.waitForFinished();
    } catch (...) {
      // Shown through the view model's error text.
    }
  });
}

DbcImportDialog::View DbcImportDialog::currentView() const {
  if (!prepared_.value()) return View::notReady;
  const WorkflowStatus status = viewModel_.status.value();
  if (status == WorkflowStatus::succeeded) return View::succeeded;
  if (isActive(status)) return View::running;
  return View::idle;
}

void DbcImportDialog::rebuild() {
  const View view = currentView();
  const bool cancelling = viewModel_.status.value() == WorkflowStatus::cancelling;
  if (view == View::running && shown_ == View::running && panel_ && cancelButton_) {
    panel_->setValues(viewModel_.detail.value(), viewModel_.message.value(), viewModel_.progress.value());
    cancelButton_->setText(tr8(cancelling ? kCancelling : kCancel));
    cancelButton_->setEnabled(!cancelling);
    return;
  }
  panel_ = nullptr;
  cancelButton_ = nullptr;
  startButton_ = nullptr;
  shown_ = view;
  // No way out of the dialog while an import runs.
  setDismissBlocked(view == View::running);
  setShell(buildShell(view));
}

SettingDialogShell* DbcImportDialog::buildShell(View view) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  QList<QPushButton*> actions;
  QWidget* title = nullptr;

  switch (view) {
    case View::notReady: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleIdle));
      auto* row = new QHBoxLayout();
      row->addStretch(1);
      row->addWidget(new ZelkSpinner(20, 2));
      row->addStretch(1);
      layout->addLayout(row);
      break;
    }
    case View::succeeded: {
      title = settingDialogTitleRow(kIconSuccess, tr8(kTitleDone), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, successText(viewModel_.result.value())));
      QPushButton* done = makeButton(tr8(kDone), theme::ButtonStyle::primary);
      connect(done, &QPushButton::clicked, this, [this] { closeWith(true); });
      actions << done;
      break;
    }
    case View::running: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleRunning));
      const bool cancelling = viewModel_.status.value() == WorkflowStatus::cancelling;
      cancelButton_ = makeButton(tr8(cancelling ? kCancelling : kCancel), theme::ButtonStyle::outline, true);
      cancelButton_->setEnabled(!cancelling);
      connect(cancelButton_, &QPushButton::clicked, this, [this] { viewModel_.cancel(); });
      panel_ = settingDialogProgressPanel(body, viewModel_.detail.value(), viewModel_.message.value(),
                                          viewModel_.progress.value(), cancelButton_);
      layout->addWidget(panel_);
      break;
    }
    case View::idle: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleIdle));
      layout->addWidget(settingDialogMutedHint(body, tr8(kHint)));
      auto* label = new QLabel(tr8(kDirLabel), body);
      label->setFont(theme::textFont(14, 600));
      layout->addWidget(label);
      const QString dir = viewModel_.path.value().value_or(QString()).trimmed();
      if (!dir.isEmpty()) {
        layout->addWidget(settingDialogReadonlyPath(body, dir));
      } else {
        layout->addWidget(settingDialogMutedHint(body, tr8(kNoDir)));
      }
      if (const auto& error = viewModel_.error.value()) {
        layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, *error));
      }
      QPushButton* close = makeButton(tr8(kClose), theme::ButtonStyle::outline);
      connect(close, &QPushButton::clicked, this, [this] { dismiss(); });
      startButton_ = makeButton(tr8(kStart), theme::ButtonStyle::primary, false, kIconStart);
      startButton_->setEnabled(!dir.isEmpty());
      connect(startButton_, &QPushButton::clicked, this, [this] { startImport(); });
      actions << close << startButton_;
      break;
    }
  }
  return new SettingDialogShell(title, body, actions);
}

}  // namespace zelk
