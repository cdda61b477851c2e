// The shell is rebuilt when the kind of view changes; while a download reports,
// only the progress panel is updated in place. Changes are coalesced into one
// rebuild per turn of the event loop.
#include "page/update/update_dialog.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "view_model/update/update_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

// Texts, glyphs and sizes of this dialog.
const char* const kTitleCheck = "检查更新";
const char* const kNotConfigured = "此版本未配置更新服务（更新清单地址或发布公钥），无法检查和安装更新。";
const char* const kChecking = "正在检查更新…";
const char* const kCurrentVersion = "当前版本 ";
const char* const kTitleDownloading = "正在下载更新";
const char* const kDownloadDetail = "下载完成后需要重启应用以完成更新";
const char* const kDownloadMessage = "正在下载 Zelk ";
const char* const kCancelDownload = "取消下载";
const char* const kTitleReady = "更新已就绪";
const char* const kReadyBefore = "新版本 ";
const char* const kReadyAfter = " 已下载并校验完毕。点击「立即重启」将关闭 Zelk 并自动完成更新，重启后即为新版本。";
const char* const kLater = "稍后";
const char* const kRestartNow = "立即重启";
const char* const kTitleRestartFailed = "重启更新失败";
const char* const kTitleUpToDate = "已是最新版本";
const char* const kUpToDate = "当前已是最新版本，无需更新。";
const char* const kDone = "完成";
const char* const kTitleCheckFailed = "检查更新失败";
const char* const kClose = "关闭";
const char* const kRetry = "重试";
const char* const kTitleAvailable = "发现新版本 ";
const char* const kUnknown = "未知";
const char* const kArrow = " → 新版本 ";
const char* const kLaterAgain = "稍后再说";
const char* const kDownloadAndUpdate = "下载并更新";
const char* const kNoNotes = "（本次更新没有说明）";
const char* const kConfirmTitle = "重启完成更新";
const char* const kConfirmMessage = "更新会关闭并重启 Zelk，请先保存正在编辑的内容。";
const QString kIconRefresh = QStringLiteral("refreshCw");
const QString kIconInfo = QStringLiteral("info");
const QString kIconDownload = QStringLiteral("download");
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");
const QString kIconAvailable = QStringLiteral("sparkles");
const QString kIconRestart = QStringLiteral("rotateCw");
constexpr int kNotesHeight = 180;

QString tr8(const char* text) { return QString::fromUtf8(text); }

QLabel* centredLabel(const QString& text, bool muted) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  if (muted) label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::mutedForeground().name()));
  return label;
}

}  // namespace

UpdateDialog::ReleaseNotes::ReleaseNotes(const QString& notes, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("updateReleaseNotes"));
  setFrameShape(QFrame::StyledPanel);
  setStyleSheet(QStringLiteral("#updateReleaseNotes { border: 1px solid %1; border-radius: 6px; }")
                    .arg(theme::border().name()));
  setFixedHeight(kNotesHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setPlainText(notes.isEmpty() ? tr8(kNoNotes) : notes);
  layout->addWidget(text_);
}

QString UpdateDialog::ReleaseNotes::text() const { return text_->toPlainText(); }

UpdateDialog::UpdateDialog(UpdateViewModel& viewModel, QWidget* parent)
    : LiveSettingDialog(parent), viewModel_(viewModel) {
  setObjectName(QStringLiteral("updateDialog"));
  watch(viewModel_.checking, viewModel_.available, viewModel_.upToDate, viewModel_.downloadProgress, viewModel_.ready,
        viewModel_.error, versionText_);
  loadCurrentVersion();
  shown_ = currentView();
  setShell(buildShell(shown_));
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::open(QWidget* context, UpdateViewModel& viewModel) {
  ZelkDialogPresenter::present(context, new UpdateDialog(viewModel), false, [](std::optional<std::any>) {});
}

void UpdateDialog::loadCurrentVersion() {
  if (const auto& known = viewModel_.currentVersion.value()) {
    versionText_ = *known;
    return;
  }
  try {
    const AppInfo info = viewModel_.environment().readAppInfo();
    if (!isClosed()) versionText_ = info.text();
  } catch (...) {
    // The texts then say "未知" or leave the version out.
  }
}

void UpdateDialog::retry() {
  viewModel_.checkManually().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<bool> run) {
                                    try {
                                      run.waitForFinished();
                                    } catch (...) {
                                      // Shown through the view model's error text.
                                    }
                                  }));
}

void UpdateDialog::download() {
  viewModel_.downloadAndPrepare().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<bool> run) {
                                         try {
                                           run.waitForFinished();
                                         } catch (...) {
                                           // Shown through the view model's error text.
                                         }
                                       }));
}

void UpdateDialog::confirmRestart() {
  QPointer<UpdateDialog> self(this);
  UpdateViewModel* viewModel = &viewModel_;
  DialogUtil::instance()
      .confirm(tr8(kRestartNow), tr8(kConfirmMessage), tr8(kConfirmTitle))
      .then(QCoreApplication::instance(), guardedBy(&viewModel_, [self, viewModel](QFuture<bool> answer) {
              bool confirmed = false;
              try {
                confirmed = answer.result();
              } catch (...) {
              }
              if (confirmed && self && !self->isClosed()) viewModel->restartToApply();
            }));
}

UpdateDialog::View UpdateDialog::currentView() const {
  const bool hasError = viewModel_.error.value().has_value();
  if (!viewModel_.isConfigured()) return View::notConfigured;
  if (viewModel_.checking.value()) return View::checking;
  if (viewModel_.downloadProgress.value()) return View::downloading;
  if (viewModel_.ready.value()) return hasError ? View::restartFailed : View::ready;
  if (!viewModel_.available.value()) {
    if (hasError) return View::checkFailed;
    return viewModel_.upToDate.value() ? View::upToDate : View::waiting;
  }
  return View::available;
}

void UpdateDialog::rebuild() {
  const View view = currentView();
  if (view == View::downloading && shown_ == View::downloading && panel_) {
    const auto release = viewModel_.available.value();
    panel_->setValues(tr8(kDownloadDetail), tr8(kDownloadMessage) + (release ? release->version : QString()),
                      viewModel_.downloadProgress.value());
    return;
  }
  panel_ = nullptr;
  shown_ = view;
  setShell(buildShell(view));
}

SettingDialogShell* UpdateDialog::buildShell(View view) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  QList<QPushButton*> actions;
  QWidget* title = nullptr;
  const auto release = viewModel_.available.value();
  const QString releaseVersion = release ? release->version : QString();
  const QString errorText = viewModel_.error.value().value_or(QString());
  const auto closeButton = [this](const char* label, theme::ButtonStyle style) {
    QPushButton* b = settingDialogButton(tr8(label), style);
    connect(b, &QPushButton::clicked, this, [this] { dismiss(); });
    return b;
  };

  switch (view) {
    case View::notConfigured:
      title = settingDialogTitleRow(kIconRefresh, tr8(kTitleCheck));
      layout->addWidget(settingDialogBanner(theme::mutedForeground(), kIconInfo, tr8(kNotConfigured)));
      actions << closeButton(kClose, theme::ButtonStyle::primary);
      break;
    case View::checking: {
      title = settingDialogTitleRow(kIconRefresh, tr8(kTitleCheck));
      layout->addLayout(settingDialogSpinnerRow());
      layout->addWidget(centredLabel(tr8(kChecking), false));
      if (const auto& version = versionText_.value()) layout->addWidget(centredLabel(tr8(kCurrentVersion) + *version, true));
      break;
    }
    case View::downloading: {
      title = settingDialogTitleRow(kIconDownload, tr8(kTitleDownloading));
      QPushButton* cancel = settingDialogButton(tr8(kCancelDownload), theme::ButtonStyle::outline, true);
      connect(cancel, &QPushButton::clicked, this, [this] { viewModel_.cancelDownload(); });
      panel_ = settingDialogProgressPanel(body, tr8(kDownloadDetail), tr8(kDownloadMessage) + releaseVersion,
                                          viewModel_.downloadProgress.value(), cancel);
      layout->addWidget(panel_);
      break;
    }
    case View::ready: {
      title = settingDialogTitleRow(kIconSuccess, tr8(kTitleReady), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, tr8(kReadyBefore) + releaseVersion + tr8(kReadyAfter)));
      QPushButton* restart = settingDialogButton(tr8(kRestartNow), theme::ButtonStyle::primary, false, kIconRestart);
      connect(restart, &QPushButton::clicked, this, [this] { confirmRestart(); });
      actions << closeButton(kLater, theme::ButtonStyle::outline) << restart;
      break;
    }
    case View::restartFailed:
      title = settingDialogTitleRow(kIconError, tr8(kTitleRestartFailed), theme::destructive());
      layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, errorText));
      actions << closeButton(kLater, theme::ButtonStyle::outline);
      break;
    case View::waiting:
      title = settingDialogTitleRow(kIconRefresh, tr8(kTitleCheck));
      break;
    case View::upToDate:
      title = settingDialogTitleRow(kIconSuccess, tr8(kTitleUpToDate), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, tr8(kUpToDate)));
      actions << closeButton(kDone, theme::ButtonStyle::primary);
      break;
    case View::checkFailed: {
      title = settingDialogTitleRow(kIconError, tr8(kTitleCheckFailed));
      layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, errorText));
      QPushButton* again = settingDialogButton(tr8(kRetry), theme::ButtonStyle::primary, false, kIconRefresh);
      connect(again, &QPushButton::clicked, this, [this] { retry(); });
      actions << closeButton(kClose, theme::ButtonStyle::outline) << again;
      break;
    }
    case View::available: {
      title = settingDialogTitleRow(kIconAvailable, tr8(kTitleAvailable) + releaseVersion, theme::primary());
      const QString current = versionText_.value().value_or(tr8(kUnknown));
      layout->addWidget(settingDialogMutedHint(body, tr8(kCurrentVersion) + current + tr8(kArrow) + releaseVersion +
                                                         QStringLiteral("（") + (release ? release->buildNumber : QString()) +
                                                         QStringLiteral("）")));
      layout->addWidget(new ReleaseNotes(release ? release->notes : QString(), body));
      if (!errorText.isEmpty()) layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, errorText));
      QPushButton* start =
          settingDialogButton(tr8(kDownloadAndUpdate), theme::ButtonStyle::primary, false, kIconDownload);
      start->setEnabled(errorText.isEmpty());
      connect(start, &QPushButton::clicked, this, [this] { download(); });
      actions << closeButton(kLaterAgain, theme::ButtonStyle::outline) << start;
      break;
    }
  }
  return new SettingDialogShell(title, body, actions, this);
}

}  // namespace zelk
