// The dialog rebuilds its shell when the kind of view changes; while a run
// reports, only the progress panel and the cancel button are updated in place,
// so thousands of progress steps cost no widget churn. Changes are coalesced
// into one rebuild per turn of the event loop.
#include "page/setting/icon_extract_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_spinner.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// Texts and glyphs of this dialog.
const char* const kTitleIdle = "提取游戏图标";
const char* const kTitleDone = "提取完成";
const char* const kTitleRunning = "正在提取图标";
const char* const kHint = "从配置的客户端目录的 Data\\<语言> 下 MPQ 归档提取全部图标（BLP 格式，约 6300 个），不内置在应用中。";
const char* const kClientDirLabel = "客户端目录";
const char* const kNoClientDir = "尚未配置客户端目录，请先前往设置页「目录设置」中配置。";
const char* const kCancel = "取消提取";
const char* const kCancelling = "正在取消…";
const char* const kClose = "关闭";
const char* const kStart = "开始提取";
const char* const kDone = "完成";
const QString kIconTitle = QStringLiteral("image");
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");
const QString kIconStart = QStringLiteral("download");

QString tr8(const char* text) { return QString::fromUtf8(text); }

QPushButton* button(const QString& label, theme::ButtonStyle style, bool small = false) {
  auto* b = new QPushButton(label);
  b->setStyleSheet(theme::buttonStyle(style, small));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QString successText(const std::optional<GameIconExtractionResult>& result) {
  const qint64 extracted = result ? result->extracted : 0;
  QString text = QStringLiteral("提取完成：成功 %1 个").arg(extracted);
  if (result && result->skipped >= 1) text += QStringLiteral("，跳过已存在 %1 个").arg(result->skipped);
  return text + QStringLiteral("。图标已缓存到应用数据目录，直接显示在列表页。");
}

}  // namespace

IconExtractDialog::IconExtractDialog(IconExtractWorkflowViewModel& viewModel, QWidget* parent)
    : SettingDialog(parent), viewModel_(viewModel) {
  setObjectName(QStringLiteral("iconExtractDialog"));
  auto queue = [this] { scheduleRebuild(); };
  notifiers_.push_back(viewModel_.status.addNotifier(queue));
  notifiers_.push_back(viewModel_.progress.addNotifier(queue));
  notifiers_.push_back(viewModel_.message.addNotifier(queue));
  notifiers_.push_back(viewModel_.detail.addNotifier(queue));
  notifiers_.push_back(viewModel_.error.addNotifier(queue));
  notifiers_.push_back(viewModel_.path.addNotifier(queue));
  notifiers_.push_back(viewModel_.result.addNotifier(queue));
  notifiers_.push_back(ready_.addNotifier(queue));
  rebuild();
  prepareViewModel();
}

IconExtractDialog::~IconExtractDialog() = default;

void IconExtractDialog::open(QWidget* context, IconExtractWorkflowViewModel& viewModel) {
  ZelkDialogPresenter::present(context, new IconExtractDialog(viewModel), false, [](std::optional<std::any>) {});
}

void IconExtractDialog::prepareViewModel() {
  QPointer<IconExtractDialog> self(this);
  // The view model lives for the process, so its continuation never outlives its context.
  viewModel_.prepare().then(&viewModel_, [self](QFuture<void> prepared) {
    try {
      prepared.waitForFinished();
    } catch (...) {
      // Shown through the view model's error text.
    }
    if (self && !self->isClosed()) self->ready_ = true;
  });
}

void IconExtractDialog::startRun() {
  viewModel_.start().then(&viewModel_, [](QFuture<void> run) {
    try {
      run.waitForFinished();
    } catch (...) {
      // Shown through the view model's error text.
    }
  });
}

IconExtractDialog::View IconExtractDialog::currentView() const {
  if (!ready_.value()) return View::notReady;
  const WorkflowStatus status = viewModel_.status.value();
  if (status == WorkflowStatus::succeeded) return View::succeeded;
  if (isActive(status)) return View::running;
  return View::idle;
}

void IconExtractDialog::scheduleRebuild() {
  if (rebuildQueued_) return;
  rebuildQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    rebuildQueued_ = false;
    rebuild();
  });
}

void IconExtractDialog::rebuild() {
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
  setShell(buildShell(view));
}

SettingDialogShell* IconExtractDialog::buildShell(View view) {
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
      QPushButton* done = button(tr8(kDone), theme::ButtonStyle::primary);
      connect(done, &QPushButton::clicked, this, [this] { closeWith(true); });
      actions << done;
      break;
    }
    case View::running: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleRunning));
      const bool cancelling = viewModel_.status.value() == WorkflowStatus::cancelling;
      cancelButton_ = button(tr8(cancelling ? kCancelling : kCancel), theme::ButtonStyle::outline, true);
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
      auto* label = new QLabel(tr8(kClientDirLabel), body);
      label->setFont(theme::textFont(14, 600));
      layout->addWidget(label);
      const QString dir = viewModel_.path.value().value_or(QString()).trimmed();
      if (!dir.isEmpty()) {
        layout->addWidget(settingDialogReadonlyPath(body, dir));
      } else {
        layout->addWidget(settingDialogMutedHint(body, tr8(kNoClientDir)));
      }
      if (const auto& error = viewModel_.error.value()) {
        layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, *error));
      }
      QPushButton* close = button(tr8(kClose), theme::ButtonStyle::outline);
      connect(close, &QPushButton::clicked, this, [this] { dismiss(); });
      startButton_ = button(tr8(kStart), theme::ButtonStyle::primary);
      if (const auto glyph = ZelkIcons::codePointOf(kIconStart)) {
        startButton_->setIcon(ZelkIcons::icon(*glyph, 16, theme::primaryForeground()));
      }
      startButton_->setEnabled(!dir.isEmpty());
      connect(startButton_, &QPushButton::clicked, this, [this] { startRun(); });
      actions << close << startButton_;
      break;
    }
  }
  return new SettingDialogShell(title, body, actions);
}

}  // namespace zelk
