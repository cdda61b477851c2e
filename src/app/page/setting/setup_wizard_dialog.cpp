// The wizard redraws its shell when what it shows changes kind (step, card
// state, actions); while a task reports, only the progress panels are
// updated in place, and the directory form of a step is never rebuilt under
// the user's typing. Changes are coalesced into one redraw per event-loop turn.
#include "page/setting/setup_wizard_dialog.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "infrastructure/async/background_task.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/setting/directory_path_config_dialog.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// Texts and glyphs of the wizard.
const char* const kTitleLoading = "首次设置";
const char* const kTitle = "首次设置引导";
// Indexed by the step number 0 to 2; buildStepIndicator reads exactly three entries.
const char* const kStepLabels[] = {"客户端目录", "服务端 DBC 目录", "导入与提取"};
const char* const kImportHeading = "第 3 步：导入 DBC 数据并提取游戏图标";
const char* const kImportCardTitle = "导入 DBC 数据";
const char* const kIconCardTitle = "提取游戏图标";
const char* const kCancelImport = "取消导入";
const char* const kCancelIcon = "取消提取";
const char* const kImportFailed = "导入失败";
const char* const kImportFailedHint = "导入以 DBC 为准，将覆盖 zelk 库中对应表的数据。可重试。";
const char* const kImportIdleHint = "导入以 DBC 为准：将覆盖 zelk 库中对应表的数据；若需保留库内数据请先自行备份。";
const char* const kDbcDirHint = "服务端 DBC 目录：";
const char* const kIconDone = "提取完成：图标已缓存到应用数据目录，直接显示在列表页。";
const char* const kIconFailed = "提取失败";
const char* const kIconAuto = "自动开始提取图标（约 6300 个，BLP 原始格式），完成后显示在列表页。";
const char* const kIconAfterImport = "导入完成后自动开始提取图标。";
const char* const kClientDirHint = "客户端目录：";
const char* const kNext = "下一步";
const char* const kBack = "上一步";
const char* const kEnter = "进入应用";
const char* const kRetry = "重试";
const char* const kExit = "退出应用";
const char* const kLater = "稍后设置";
const char* const kStartImport = "开始导入";
const char* const kStartExtract = "开始提取";
const QString kIconWizard = QStringLiteral("wandSparkles");
const QString kIconImportCard = QStringLiteral("database");
const QString kIconIconCard = QStringLiteral("image");
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");
const QString kIconCheck = QStringLiteral("check");
const QString kIconStart = QStringLiteral("download");
constexpr int kChipSize = 28;
// The longest time rebuild waits for a first paint before it goes on without one.
constexpr int kFirstPaintWaitMs = 200;

QString tr8(const char* text) { return QString::fromUtf8(text); }

QLabel* label(const QString& text, int size, const QColor& color, int weight = 400) {
  auto* l = new QLabel(text);
  l->setFont(theme::textFont(size, weight));
  l->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(color)));
  l->setWordWrap(true);
  return l;
}

// A failure of a task's future is shown by its view model; only the end matters here.
void ignoreFailure(QFuture<void>& future) { (void)futureError(future); }

// One marker of the step indicator: a circle with the label under it.
QWidget* stepChip(int index, const QString& text, bool done, bool active) {
  auto* chip = new QWidget();
  auto* column = new QVBoxLayout(chip);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* circle = new QLabel();
  circle->setFixedSize(kChipSize, kChipSize);
  circle->setAlignment(Qt::AlignCenter);
  QColor fill = theme::surfaceContainer();
  QColor ink = theme::mutedForeground();
  // Done wins over active for the circle, so a finished step that the user returns to stays
  // filled.
  if (done) {
    fill = theme::primary();
    ink = theme::primaryForeground();
  } else if (active) {
    fill = theme::withOpacity(theme::primary(), 0.12);
    ink = theme::primary();
  }
  const auto check = ZelkIcons::codePointOf(kIconCheck);
  // Without a check glyph in the icon font a done step falls back to its number, in the done
  // colours. Index 0 is shown as "1".
  if (done && check) {
    circle->setFont(ZelkIcons::font(14));
    circle->setText(ZelkIcons::glyphText(*check));
  } else {
    circle->setFont(theme::textFont(13, 600));
    circle->setText(QString::number(index + 1));
  }
  // The first arg call fills %1 and %2 with the colours, the second fills %3 with 28 / 2 = 14, the
  // radius that turns the square label into a circle.
  circle->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:%3px;")
                            .arg(theme::css(fill), theme::css(ink))
                            .arg(kChipSize / 2));
  column->addWidget(circle, 0, Qt::AlignHCenter);
  column->addWidget(label(text, 12, active ? theme::onSurface() : theme::mutedForeground(), active ? 600 : 400), 0,
                    Qt::AlignHCenter);
  return chip;
}

// A bordered box: an icon and a title above the body.
QWidget* card(const QString& icon, const QString& title, QWidget* body) {
  auto* box = new QWidget();
  box->setObjectName(QStringLiteral("setupWizardCard"));
  // Lets a plain QWidget draw its stylesheet box. The name selector below keeps the border on this
  // box, so the widgets inside do not get one too.
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(QStringLiteral("#setupWizardCard{border:1px solid %1;border-radius:8px;}")
                         .arg(theme::css(theme::border())));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(10);
  column->addWidget(settingDialogTitleRow(icon, title));
  column->addWidget(body);
  return box;
}

}  // namespace

// Subscribes first, then puts up the loading view, then starts the check, so the dialog has a
// shell before it is presented and no change made by the check is missed.
SetupWizardDialog::SetupWizardDialog(SetupStatusViewModel& setupVm, SettingTaskView importVm, SettingTaskView iconVm,
                                     QWidget* parent)
    : LiveSettingDialog(parent), setupVm_(setupVm), importVm_(std::move(importVm)), iconVm_(std::move(iconVm)) {
  setObjectName(QStringLiteral("setupWizardDialog"));
  watch(step_, loaded_, setupVm_.clientDir, setupVm_.dbcPath, setupVm_.clientDirExists, setupVm_.dbcPathExists);
  // These lists include progress and message, so a running task triggers rebuild often; the
  // signature decides there whether new widgets are needed.
  for (auto& bindable : importVm_.watched) watch(bindable);
  for (auto& bindable : iconVm_.watched) watch(bindable);
  rebuild();
  check();
}

SetupWizardDialog::~SetupWizardDialog() = default;

// Null while loading and on the last step. Each new view replaces the form, so the pointer must
// not be kept across a redraw.
DirectoryPathForm* SetupWizardDialog::directoryForm() const { return form_; }

void SetupWizardDialog::later() {
  // Tasks already running go on: their view models belong to the application.
  closeWith(false);
}

void SetupWizardDialog::keyPressEvent(QKeyEvent* event) {
  // A click outside does not end the wizard, but the escape key is "稍后设置".
  if (event->key() == Qt::Key_Escape) {
    later();
    return;
  }
  LiveSettingDialog::keyPressEvent(event);
}

void SetupWizardDialog::open(QWidget* context, SetupStatusViewModel& setupVm, SettingTaskView importVm,
                             SettingTaskView iconVm) {
  // The result given to closeWith, true from the finish button and false from later, is dropped
  // here: callers of open learn nothing about how the wizard ended.
  ZelkDialogPresenter::present(context, new SetupWizardDialog(setupVm, std::move(importVm), std::move(iconVm)), false,
                               [](std::optional<std::any>) {});
}

// True for tables found ready when the wizard opened, even if no import has run and the status is
// still idle, and for an import that succeeded. The import card, the actions and the icon hint all
// rely on this one answer.
bool SetupWizardDialog::importCompleted() const {
  return tablesReadyAtCheck_ || importVm_.statusValue() == WorkflowStatus::succeeded;
}

bool SetupWizardDialog::isStepDone(int step) const {
  switch (step) {
    case 0:
      return setupVm_.isClientDirConfigured();
    case 1:
      return setupVm_.isDbcPathConfigured();
    default:
      // The last step needs both tasks: ready tables with idle icons still count as not done.
      return importCompleted() && iconVm_.statusValue() == WorkflowStatus::succeeded;
  }
}

// Runs in sequence: load the directories, check the tables, then choose the first step. Each
// handler runs on the application's thread and tests self, as the dialog may be gone by then. A
// failure in either stage is ignored, so the wizard still leaves its loading view.
void SetupWizardDialog::check() {
  QPointer<SetupWizardDialog> self(this);
  setupVm_.prepare().then(
      QCoreApplication::instance(), guardedBy(this, [self](QFuture<void> prepared) {
        ignoreFailure(prepared);
        if (!self) return;
        // A view without a table check gets a finished future, so both cases go through the same
        // handler.
        QFuture<void> checked = self->importVm_.checkTables ? self->importVm_.checkTables() : readyFuture();
        checked.then(QCoreApplication::instance(), guardedBy(self, [self](QFuture<void> done) {
                       ignoreFailure(done);
                       if (!self || !self->stillShown()) return;
                       // Set before step_ and loaded_: this value is not watched itself, and the
                       // redraw caused by those two reads it.
                       self->tablesReadyAtCheck_ = self->importVm_.tablesReady && self->importVm_.tablesReady();
                       // The first missing directory wins: with the client directory set and the
                       // DBC path missing the wizard opens on step 1, with both set on step 2.
                       int step = 2;
                       if (!self->setupVm_.isClientDirConfigured()) {
                         step = 0;
                       } else if (!self->setupVm_.isDbcPathConfigured()) {
                         step = 1;
                       }
                       self->step_ = step;
                       self->loaded_ = true;
                       // Only the icons are missing: extract them without importing again.
                       if (step == 2 && self->tablesReadyAtCheck_) self->startIconExtract();
                     }));
      }));
}

void SetupWizardDialog::saveAndAdvance(int step) {
  if (!form_) return;
  QPointer<SetupWizardDialog> self(this);
  form_->save().then(QCoreApplication::instance(), guardedBy(this, [self, step](QFuture<bool> saved) {
                       // Stays false unless the save yields true; result() rethrows a failed save,
                       // which then counts as not saved. In both cases the wizard stays on its
                       // step, with the form still there.
                       bool ok = false;
                       try {
                         ok = saved.result();
                       } catch (...) {
                         // The form shows the failure.
                       }
                       if (!ok || !self || !self->stillShown()) return;
                       // Advances by exactly one: from step 0 the user sees step 1 even if the DBC
                       // directory is already configured.
                       self->step_ = step + 1;
                       // The tables were ready at the check: arriving on the last step extracts the icons
                       // at once, as its hint says, instead of waiting for an import that would
                       // overwrite edits in the DBC tables.
                       if (step + 1 == 2 && self->importCompleted()) self->startIconExtract();
                     }));
}

void SetupWizardDialog::startImport() {
  const auto dir = setupVm_.dbcPath.value();
  // Does nothing without a DBC directory or while an import is running, so a second call cannot
  // start a second run.
  if (!dir || importVm_.isRunning()) return;
  importVm_.setPath(*dir);
  QPointer<SetupWizardDialog> self(this);
  importVm_.start().then(
      QCoreApplication::instance(), guardedBy(this, [self](QFuture<void> run) {
        ignoreFailure(run);
        // Only success leads on to the icons; a failed or cancelled import stops here. If the user
        // closed the wizard meanwhile, the import still finishes but no extraction follows.
        if (self && self->stillShown() && self->importVm_.statusValue() == WorkflowStatus::succeeded) {
          self->startIconExtract();
        }
      }));
}

// Reached from the opening check, from a saved step, after an import and from the start button.
// The isRunning test makes overlapping calls harmless: the later one returns at once.
void SetupWizardDialog::startIconExtract() {
  const auto dir = setupVm_.clientDir.value();
  if (!dir || iconVm_.isRunning()) return;
  iconVm_.setPath(*dir);
  // Nothing is done when the run ends, because the card and the actions are redrawn from the
  // watched status.
  iconVm_.start().then(QCoreApplication::instance(), guardedBy(this, [](QFuture<void> run) { ignoreFailure(run); }));
}

void SetupWizardDialog::retryImport() {
  // The failure may come from the opening table check, before any import set the directory.
  if (const auto dir = setupVm_.dbcPath.value()) importVm_.setPath(*dir);
  QPointer<SetupWizardDialog> self(this);
  // A successful retry goes on to the icons, just as after startImport.
  importVm_.retry().then(
      QCoreApplication::instance(), guardedBy(this, [self](QFuture<void> run) {
        ignoreFailure(run);
        if (self && self->stillShown() && self->importVm_.statusValue() == WorkflowStatus::succeeded) {
          self->startIconExtract();
        }
      }));
}

void SetupWizardDialog::retryIconExtract() {
  iconVm_.retry().then(QCoreApplication::instance(), guardedBy(this, [](QFuture<void> run) { ignoreFailure(run); }));
}

// A text that changes exactly when rebuild has to make new widgets. Progress, message and detail
// are left out on purpose: with them in it, each progress report would replace the whole view.
QString SetupWizardDialog::signature() const {
  if (!loaded_.value()) return QStringLiteral("loading");
  QStringList parts{QString::number(step_.value())};
  // On step 1 with only the client directory set, the parts are 1, 1, 0, 0: the step, then the
  // three done flags.
  for (int i = 0; i < 3; ++i) parts << QString::number(isStepDone(i));
  // Task states count only on the last step, so a task running in the background does not replace
  // a directory form while its done flag stays the same.
  if (step_.value() == 2) {
    for (const SettingTaskView* task : {&importVm_, &iconVm_}) {
      parts << QString::number(static_cast<int>(task->statusValue()));
      // The dash keeps "no error" apart from an error with an empty text.
      parts << task->error->value().value_or(QStringLiteral("-"));
    }
    const auto counts = importVm_.resultCounts ? importVm_.resultCounts() : std::pair<long long, long long>{0, 0};
    // importCompleted needs a part of its own: with ready tables and idle icons the done flag of
    // step 2 is still 0, yet the import card and the start button already differ.
    parts << QString::number(counts.first) << QString::number(counts.second) << QString::number(importCompleted());
    parts << setupVm_.clientDir.value().value_or(QString()) << setupVm_.dbcPath.value().value_or(QString());
  }
  // The separator keeps neighbouring parts from running together: 1 and 23 would otherwise read
  // the same as 12 and 3.
  return parts.join(QChar(0x1f));
}

void SetupWizardDialog::rebuild() {
  const QString current = signature();
  // Same kind of view: only the values of existing panels are refreshed. A panel pointer is set
  // only while its task was busy at the last build. Without a shell the view is built even if the
  // texts match.
  if (current == shownSignature_ && shell()) {
    if (importPanel_) {
      importPanel_->setValues(importVm_.detail->value(), importVm_.message->value(), importVm_.progress->value());
    }
    if (iconPanel_) iconPanel_->setValues(iconVm_.detail->value(), iconVm_.message->value(), iconVm_.progress->value());
    return;
  }
  if (isVisible() && !painted_) {
    // The dialog and the window under its barrier are painted first, in a turn of their own; a paint that never
    // comes (a window not shown on any screen) holds the view no longer than a moment.
    if (!rebuildAfterPaint_) {
      // Allows one pending wait at a time. The first paint and this timer both lead to
      // rebuildAfterFirstPaint; the first to arrive clears the flag and the other then does
      // nothing.
      rebuildAfterPaint_ = true;
      QTimer::singleShot(kFirstPaintWaitMs, this, [this] { rebuildAfterFirstPaint(); });
    }
    return;
  }
  // Recorded only once the build goes ahead. The early return above leaves the old value, so the
  // later call still sees a difference and builds.
  shownSignature_ = current;
  // These point into the view being replaced. They are cleared before buildShell sets the ones the
  // new view has; a stale panel pointer would be written to by the in-place update above.
  form_ = nullptr;
  importPanel_ = nullptr;
  iconPanel_ = nullptr;
  importCancel_ = nullptr;
  iconCancel_ = nullptr;
  // A view made but not shown yet gives way to this one.
  if (pendingShell_) pendingShell_->deleteLater();
  pendingShell_ = nullptr;
  SettingDialogShell* next = buildShell();
  if (!isVisible()) return setShell(next);
  // Over a shown window the new view is made and styled hidden in this turn and shown in the next, so no turn
  // holds the UI thread for making it and for painting the window under the dialog.
  next->ensurePolished();
  // Until the timer fires the old shell is still on screen, while form_ and the panels already
  // belong to next. Progress that arrives in between goes into the hidden view and is there when
  // it is shown.
  pendingShell_ = next;
  QTimer::singleShot(0, this, [this, next] {
    // A newer rebuild may have replaced next and scheduled its deletion; the pointer is only
    // compared here, so the outdated timer does not touch it.
    if (pendingShell_ != next) return;
    pendingShell_ = nullptr;
    setShell(next);
  });
}

bool SetupWizardDialog::event(QEvent* event) {
  // The base class handles the event first, so painted_ is set only after the paint was delivered.
  const bool handled = LiveSettingDialog::event(event);
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // Put off to the next turn, because replacing the shell inside a paint event would change the
    // widgets being painted.
    if (rebuildAfterPaint_) QTimer::singleShot(0, this, [this] { rebuildAfterFirstPaint(); });
  }
  return handled;
}

void SetupWizardDialog::rebuildAfterFirstPaint() {
  if (!rebuildAfterPaint_) return;
  rebuildAfterPaint_ = false;
  // Also needed when the timer came first: without it rebuild would find the dialog unpainted and
  // start waiting again.
  painted_ = true;
  rebuild();
}

SettingDialogShell* SetupWizardDialog::buildShell() {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(14);
  if (!loaded_.value()) {
    // The loading view has no step indicator, so no chip states from an earlier view may remain.
    chipStates_.clear();
    layout->addLayout(settingDialogSpinnerRow(24, 3));
    return new SettingDialogShell(settingDialogTitleRow(kIconWizard, tr8(kTitleLoading)), body, {}, this);
  }
  layout->addWidget(buildStepIndicator());
  const int step = step_.value();
  // Steps 0 and 1 share one layout and differ only in the target. The heading adds one to the
  // index, so step 0 reads "第 1 步".
  if (step < 2) {
    const DirectoryConfigTarget target = step == 0 ? DirectoryConfigTarget::clientDir : DirectoryConfigTarget::dbcPath;
    layout->addWidget(label(QStringLiteral("第 %1 步：设置").arg(step + 1) + directoryConfigTargetLabel(target), 15,
                            theme::onSurface(), 600));
    form_ = new DirectoryPathForm(setupVm_, target);
    layout->addWidget(form_);
  } else {
    layout->addWidget(label(tr8(kImportHeading), 15, theme::onSurface(), 600));
    layout->addWidget(buildImportCard());
    layout->addWidget(buildIconCard());
  }
  return new SettingDialogShell(settingDialogTitleRow(kIconWizard, tr8(kTitle)), body, buildActions(), this);
}

QWidget* SetupWizardDialog::buildStepIndicator() {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  chipStates_.clear();
  for (int i = 0; i < 3; ++i) {
    // The line goes before each chip but the first: three chips, two lines.
    if (i > 0) {
      auto* line = new QWidget();
      line->setFixedHeight(1);
      line->setMinimumWidth(24);
      line->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::border())));
      layout->addWidget(line, 1, Qt::AlignVCenter);
    }
    const bool done = isStepDone(i);
    const bool active = i == step_.value();
    // Mirrors the circles: a step that is both done and active is recorded as "done".
    chipStates_ << (done ? QStringLiteral("done") : active ? QStringLiteral("active") : QStringLiteral("other"));
    layout->addWidget(stepChip(i, tr8(kStepLabels[i]), done, active));
  }
  return row;
}

QWidget* SetupWizardDialog::buildImportCard() {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  const WorkflowStatus status = importVm_.statusValue();
  // The order of the cases matters. A running import shows its progress even if the tables were
  // ready before, and ready tables show as success even if the status says failed.
  if (importVm_.busy()) {
    const bool cancelling = status == WorkflowStatus::cancelling;
    importCancel_ = settingDialogCancelButton(tr8(kCancelImport), cancelling);
    // While a cancel is under way the button is not connected, so a click cannot ask for it twice.
    if (!cancelling) connect(importCancel_, &QPushButton::clicked, this, [this] { importVm_.cancel(); });
    importPanel_ = settingDialogProgressPanel(body, importVm_.detail->value(), importVm_.message->value(),
                                              importVm_.progress->value(), importCancel_);
    layout->addWidget(importPanel_);
  } else if (importCompleted()) {
    // Tables that were ready without a run have no result, so the counts are 0 and 0 and the list
    // of files is empty.
    const auto [written, skipped] =
        importVm_.resultCounts ? importVm_.resultCounts() : std::pair<long long, long long>{0, 0};
    const auto files = importVm_.resultSkippedFiles ? importVm_.resultSkippedFiles() : std::vector<std::string>{};
    layout->addWidget(
        settingDialogBanner(theme::primary(), kIconSuccess, dbcImportSuccessText(written, skipped, files)));
  } else if (status == WorkflowStatus::failed) {
    layout->addWidget(
        settingDialogBanner(theme::destructive(), kIconError, importVm_.error->value().value_or(tr8(kImportFailed))));
    layout->addWidget(settingDialogMutedHint(body, tr8(kImportFailedHint)));
  } else {
    layout->addWidget(settingDialogMutedHint(body, tr8(kImportIdleHint)));
    if (const auto dir = setupVm_.dbcPath.value()) layout->addWidget(settingDialogMutedHint(body, tr8(kDbcDirHint) + *dir));
  }
  return card(kIconImportCard, tr8(kImportCardTitle), body);
}

QWidget* SetupWizardDialog::buildIconCard() {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  const WorkflowStatus status = iconVm_.statusValue();
  // Unlike the import card, only the task's status decides here; there is no earlier check that
  // could count as done.
  if (iconVm_.busy()) {
    const bool cancelling = status == WorkflowStatus::cancelling;
    iconCancel_ = settingDialogCancelButton(tr8(kCancelIcon), cancelling);
    if (!cancelling) connect(iconCancel_, &QPushButton::clicked, this, [this] { iconVm_.cancel(); });
    iconPanel_ = settingDialogProgressPanel(body, iconVm_.detail->value(), iconVm_.message->value(),
                                            iconVm_.progress->value(), iconCancel_);
    layout->addWidget(iconPanel_);
  } else if (status == WorkflowStatus::succeeded) {
    layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, tr8(kIconDone)));
  } else if (status == WorkflowStatus::failed) {
    layout->addWidget(
        settingDialogBanner(theme::destructive(), kIconError, iconVm_.error->value().value_or(tr8(kIconFailed))));
  } else {
    // With completed tables the hint says that the extraction starts by itself; otherwise it says
    // that the import comes first.
    layout->addWidget(settingDialogMutedHint(body, tr8(importCompleted() ? kIconAuto : kIconAfterImport)));
    if (const auto dir = setupVm_.clientDir.value()) {
      layout->addWidget(settingDialogMutedHint(body, tr8(kClientDirHint) + *dir));
    }
  }
  return card(kIconIconCard, tr8(kIconCardTitle), body);
}

QList<QPushButton*> SetupWizardDialog::buildActions() {
  QList<QPushButton*> actions;
  const int step = step_.value();
  // Returns the button so that the caller can go on with it, as the start button does to get its
  // icon.
  auto add = [&](const char* text, theme::ButtonStyle style, std::function<void()> action) {
    QPushButton* b = settingDialogButton(tr8(text), style);
    connect(b, &QPushButton::clicked, this, std::move(action));
    actions << b;
    return b;
  };
  // The world-table editors need no client files: the user may go on without them.
  if (!(importCompleted() && iconVm_.statusValue() == WorkflowStatus::succeeded && step == 2)) {
    // Left out only on the last step with both tasks finished, where the enter button takes its
    // place.
    add(kLater, theme::ButtonStyle::ghost, [this] { later(); });
  }
  if (step == 0) {
    add(kNext, theme::ButtonStyle::primary, [this] { saveAndAdvance(0); });
    return actions;
  }
  if (step == 1) {
    // Setting the watched step is enough: the redraw builds the form for it. Nothing typed on this
    // step is saved when going back.
    add(kBack, theme::ButtonStyle::outline, [this] { step_ = 0; });
    add(kNext, theme::ButtonStyle::primary, [this] { saveAndAdvance(1); });
    return actions;
  }
  const WorkflowStatus iconStatus = iconVm_.statusValue();
  // While either task is active no new step or start is offered; cancelling is done from the
  // button inside its card.
  if (importVm_.busy() || iconVm_.busy()) return actions;
  if (importCompleted() && iconStatus == WorkflowStatus::succeeded) {
    add(kEnter, theme::ButtonStyle::primary, [this] { closeWith(true); });
  } else if (importVm_.statusValue() == WorkflowStatus::failed) {
    // Tested before the icon status, so after a failed import the user is asked to retry that
    // first, whatever the icons' state.
    add(kRetry, theme::ButtonStyle::outline, [this] { retryImport(); });
    add(kExit, theme::ButtonStyle::destructive, [] { ScaffoldPage::exitApplication(); });
  } else if (iconStatus != WorkflowStatus::failed) {
    // Covers what is left without a failure, such as both tasks idle or a cancelled run. Which
    // start button appears depends on the tables alone.
    add(kBack, theme::ButtonStyle::outline, [this] { step_ = 1; });
    // With the tables ready only the icons are missing: extracting them must not
    // re-import, which would overwrite edits in the DBC tables.
    QPushButton* start = importCompleted()
                             ? add(kStartExtract, theme::ButtonStyle::primary, [this] { startIconExtract(); })
                             : add(kStartImport, theme::ButtonStyle::primary, [this] { startImport(); });
    // Without the glyph the button keeps its text and simply has no icon.
    if (const auto glyph = ZelkIcons::codePointOf(kIconStart)) {
      start->setIcon(ZelkIcons::icon(*glyph, 16, theme::primaryForeground()));
    }
  } else {
    // Only the icons failed: the retry repeats the extraction and leaves the imported tables
    // alone.
    add(kRetry, theme::ButtonStyle::outline, [this] { retryIconExtract(); });
    add(kExit, theme::ButtonStyle::destructive, [] { ScaffoldPage::exitApplication(); });
  }
  return actions;
}

}  // namespace zelk
