/*
 * Builds the common frame of the setting dialogs and the small widgets that fill it. A caller
 * assembles a title row, a content widget and buttons into a SettingDialogShell and gives it to
 * SettingDialog::setShell, which swaps out the previous view, picks the Enter button and carries
 * the focus over. LiveSettingDialog adds a queued rebuild() on top, so a burst of property changes
 * leads to one redraw. Most helper functions return widgets without a parent, which belong to the
 * caller until a layout adopts them.
 */
#include "page/setting/setting_dialog_shell.hpp"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "form_model/field_controller.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_spinner.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// Layout numbers and texts of the frame.
constexpr int kTitleIconSize = 20;
constexpr int kTitleTextSize = 18;
constexpr int kBodyTextSize = 14;
constexpr int kSmallTextSize = 13;
constexpr int kShellGap = 8;
constexpr int kShellMinimumWidth = 460;
const char* const kBrowseText = "浏览";
const char* const kProgressText = "进度";
const char* const kPreparingText = "正在准备...";
const char* const kCancellingText = "正在取消…";

// A glyph of the icon font by name; an empty box of the same size without the font.
QLabel* glyph(const QString& name, int size, const QColor& color, QWidget* parent = nullptr) {
  QLabel* label = nullptr;
  if (const auto codePoint = ZelkIcons::codePointOf(name)) {
    label = ZelkIcons::label(*codePoint, size, color, parent);
  } else {
    label = new QLabel(parent);
  }
  // The box is 4 pixels larger than the glyph and fixed in both branches, so a row keeps its
  // alignment when the glyph is not found: a size of 16 gives 20 by 20.
  label->setFixedSize(size + 4, size + 4);
  return label;
}

QLabel* text(const QString& value, int size, const QColor& color, QWidget* parent = nullptr, int weight = 400) {
  auto* label = new QLabel(value, parent);
  label->setFont(theme::textFont(size, weight));
  // The colour is set through the palette, so the label needs no style sheet of its own. A style
  // sheet on an ancestor that sets a text colour for labels would win over it.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

}  // namespace

// Adding the title row, content and buttons to the layout makes them children of the shell, so
// they are deleted with it. The body must read actions_, since the parameter has been moved from.
SettingDialogShell::SettingDialogShell(QWidget* titleRow, QWidget* content, QList<QPushButton*> actions, QWidget* parent)
    : QWidget(parent), titleRow_(titleRow), content_(content), actions_(std::move(actions)) {
  setMinimumWidth(kShellMinimumWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  layout->addWidget(titleRow_);
  layout->addWidget(content_, 1);
  // Without actions no row is added, which avoids an empty strip and its spacing under the
  // content.
  if (!actions_.isEmpty()) {
    auto* row = new QHBoxLayout();
    row->setSpacing(kShellGap);
    row->addStretch(1);
    for (QPushButton* button : actions_) row->addWidget(button);
    layout->addLayout(row);
  }
}

SettingDialog::SettingDialog(QWidget* parent) : ZelkDialog(parent) { setCloseIconVisible(false); }

// Needs a non-null shell other than the current one: the current shell is queued for deletion
// here, even if it were passed in again.
void SettingDialog::setShell(SettingDialogShell* shell) {
  // The focus in the view that goes (or nowhere yet) moves to the new view; a hidden button would leave none.
  QWidget* focused = window() ? window()->focusWidget() : nullptr;
  // Decided before the old shell is hidden, because hiding it moves the focus and the answer would
  // be lost. Focus held by an unrelated widget is left alone, and a dialog not yet visible does
  // not ask for it.
  const bool refocus = isVisible() && (!focused || focused == this || isAncestorOf(focused) || focused == parentWidget());
  if (shell_) {
    contentLayout()->removeWidget(shell_);
    shell_->hide();
    // Deletion waits for the event loop because this call may come from a click on a button inside
    // the old shell, which must survive until its handler returns.
    shell_->deleteLater();
  }
  shell_ = shell;
  contentLayout()->addWidget(shell_);
  // Shown now rather than on the layout's next pass, so the old and the new view never show together.
  shell_->show();
  // Enter presses the view's own action, its last button; where that overwrites or destroys something, the way out.
  QPushButton* enterPresses = nullptr;
  // Searches from the last button backwards. A button without the property counts as not
  // destructive. For a cancel button followed by a destructive one, Enter presses cancel; if no
  // button qualifies, the default button is set to null.
  const auto& actions = shell_->actions();
  for (auto it = actions.rbegin(); it != actions.rend() && !enterPresses; ++it) {
    if (!(*it)->property("zelkDestructive").toBool()) enterPresses = *it;
  }
  setDefaultButton(enterPresses);
  // Fits the dialog to the new view, which may be smaller or larger than the old one.
  adjustSize();
  if (refocus) focusFirstControl();
}

// The size limit is computed at each show and set before the base class handles the event.
void SettingDialog::showEvent(QShowEvent* event) {
  setMaximumPanelSize(zelkDialogConstraints(this));
  ZelkDialog::showEvent(event);
}

// If three watched values change in one handler, the first call queues the redraw and the other
// two return at once, so rebuild() runs once and sees all three new values. Deferring also keeps
// rebuild() out of the property notification itself.
void LiveSettingDialog::scheduleRebuild() {
  if (rebuildQueued_) return;
  rebuildQueued_ = true;
  // Passing this as context drops the pending call if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this] {
    // Cleared before rebuild(), so a value that changes during the redraw queues another one
    // instead of being ignored.
    rebuildQueued_ = false;
    rebuild();
  });
}

// Clamps before rounding to the nearest whole number: -0.2 gives "0%", 1.7 gives "100%". Rounding
// means 0.999 already reads "100%", so the text alone does not prove that a run has finished.
QString settingDialogPercent(double progress) {
  const double clamped = std::clamp(progress * 100.0, 0.0, 100.0);
  return QStringLiteral("%1%").arg(static_cast<int>(std::lround(clamped)));
}

QWidget* settingDialogTitleRow(const QString& icon, const QString& title, std::optional<QColor> iconColor) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kShellGap);
  layout->addWidget(glyph(icon, kTitleIconSize, iconColor.value_or(theme::onSurface())));
  auto* label = text(title, kTitleTextSize, theme::onSurface(), nullptr, 600);
  label->setObjectName(QStringLiteral("settingDialogTitle"));
  layout->addWidget(label);
  layout->addStretch(1);
  return row;
}

// Both callbacks are copied into connections that live as long as the input and the button, so
// whatever they capture must live that long too. Either may be empty.
QWidget* settingDialogPathField(StringFieldController& controller, std::function<void()> browse,
                                const QString& placeholder, std::function<void(const QString&)> onChanged) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kShellGap);
  auto* input = new ZelkStringInput(controller, placeholder);
  if (const auto folder = ZelkIcons::codePointOf(QStringLiteral("folder"))) {
    input->addAction(ZelkIcons::icon(*folder, 16, theme::mutedForeground()), QLineEdit::LeadingPosition);
  }
  // textEdited fires when the user edits the text but not on setText, so a caller that sets the
  // path from code does not hear about it through onChanged.
  if (onChanged) QObject::connect(input, &QLineEdit::textEdited, input, [onChanged](const QString& t) { onChanged(t); });
  layout->addWidget(input, 1);
  auto* button = new QPushButton(QString::fromUtf8(kBrowseText));
  if (const auto open = ZelkIcons::codePointOf(QStringLiteral("folderOpen"))) {
    button->setIcon(ZelkIcons::icon(*open, 14, theme::onSurface()));
  }
  button->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline, true));
  QObject::connect(button, &QPushButton::clicked, button, [browse] {
    if (browse) browse();
  });
  layout->addWidget(button);
  return row;
}

QWidget* settingDialogReadonlyPath(QWidget* context, const QString& path) {
  auto* box = new QWidget(context);
  box->setObjectName(QStringLiteral("settingDialogReadonlyPath"));
  box->setAttribute(Qt::WA_StyledBackground);
  // The id selector confines the border and background to the box; without a selector the labels
  // inside would get them as well.
  box->setStyleSheet(QStringLiteral("#settingDialogReadonlyPath{border:1px solid %1;border-radius:6px;background:%2;}")
                         .arg(theme::css(theme::border()), theme::css(theme::muted())));
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(kShellGap);
  layout->addWidget(glyph(QStringLiteral("folder"), 16, theme::mutedForeground()));
  auto* label = text(path, kBodyTextSize, theme::onSurface());
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  layout->addWidget(label, 1);
  return box;
}

// Creates every part once, for both the waiting and the measured state, and leaves it to setValues
// to choose what is visible. Later updates therefore never rebuild widgets, and the spinner is not
// replaced on each report.
SettingDialogProgressPanel::SettingDialogProgressPanel(const QString& detail, const QString& message,
                                                       std::optional<double> progress, QWidget* trailing,
                                                       QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kShellGap);

  spinner_ = new QWidget(this);
  auto* spinnerRow = new QHBoxLayout(spinner_);
  spinnerRow->setContentsMargins(0, 0, 0, 0);
  spinnerRow->addStretch(1);
  spinnerRow->addWidget(new ZelkSpinner(28, 3, spinner_));
  spinnerRow->addStretch(1);
  layout->addWidget(spinner_);

  progressRow_ = new QWidget(this);
  auto* progressLayout = new QVBoxLayout(progressRow_);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  progressLayout->setSpacing(4);
  auto* labels = new QHBoxLayout();
  labels->addWidget(text(QString::fromUtf8(kProgressText), kSmallTextSize, theme::onSurface()));
  labels->addStretch(1);
  percent_ = text(QString(), kSmallTextSize, theme::mutedForeground());
  labels->addWidget(percent_);
  progressLayout->addLayout(labels);
  bar_ = new QProgressBar(progressRow_);
  // A thousand steps let the bar move between whole percentages: 0.456 sets it to 456 while the
  // label reads "46%".
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setFixedHeight(8);
  bar_->setStyleSheet(QStringLiteral("QProgressBar{background:%1;border:none;border-radius:4px;}"
                                     "QProgressBar::chunk{background:%2;border-radius:4px;}")
                          .arg(theme::css(theme::muted()), theme::css(theme::primary())));
  progressLayout->addWidget(bar_);
  layout->addWidget(progressRow_);

  message_ = text(QString(), kBodyTextSize, theme::onSurface(), this);
  message_->setWordWrap(true);
  layout->addWidget(message_);
  detail_ = text(QString(), kSmallTextSize, theme::mutedForeground(), this);
  detail_->setWordWrap(true);
  layout->addWidget(detail_);
  preparing_ = text(QString::fromUtf8(kPreparingText), kSmallTextSize, theme::mutedForeground(), this);
  layout->addWidget(preparing_);
  // The optional trailing widget becomes a child of the panel through the layout and is deleted
  // with it.
  if (trailing) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(trailing);
    layout->addLayout(row);
  }
  setValues(detail, message, progress);
}

void SettingDialogProgressPanel::setValues(const QString& detail, const QString& message,
                                           std::optional<double> progress) {
  spinner_->setVisible(!progress);
  progressRow_->setVisible(progress.has_value());
  if (progress) {
    percent_->setText(settingDialogPercent(*progress));
    bar_->setValue(static_cast<int>(std::lround(std::clamp(*progress, 0.0, 1.0) * 1000)));
  }
  message_->setText(message);
  message_->setVisible(!message.isEmpty());
  detail_->setText(detail);
  detail_->setVisible(!detail.isEmpty());
  preparing_->setVisible(!progress && message.isEmpty());
}

// These getters report what the panel presents, not what its labels store: a hidden percentage may
// be left from an earlier call, so it reads as empty. isVisibleTo(this) makes them work even
// before the panel is on screen.
QString SettingDialogProgressPanel::percentText() const { return progressRow_->isVisibleTo(this) ? percent_->text() : QString(); }
QString SettingDialogProgressPanel::messageText() const { return message_->isVisibleTo(this) ? message_->text() : QString(); }
QString SettingDialogProgressPanel::detailText() const { return detail_->isVisibleTo(this) ? detail_->text() : QString(); }
bool SettingDialogProgressPanel::showsSpinner() const { return spinner_->isVisibleTo(this); }
bool SettingDialogProgressPanel::showsPreparing() const { return preparing_->isVisibleTo(this); }

SettingDialogProgressPanel* settingDialogProgressPanel(QWidget* context, const QString& detail, const QString& message,
                                                       std::optional<double> progress, QWidget* trailing) {
  return new SettingDialogProgressPanel(detail, message, progress, trailing, context);
}

QWidget* settingDialogBanner(const QColor& color, const QString& icon, const QString& message) {
  auto* box = new QWidget();
  box->setObjectName(QStringLiteral("settingDialogBanner"));
  box->setAttribute(Qt::WA_StyledBackground);
  // One colour gives the whole banner its look: 8% opacity for the background, 40% for the border,
  // and full strength for the icon and text.
  box->setStyleSheet(QStringLiteral("#settingDialogBanner{background:%1;border:1px solid %2;border-radius:6px;}")
                         .arg(theme::css(theme::withOpacity(color, 0.08)), theme::css(theme::withOpacity(color, 0.4))));
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(kShellGap);
  // Aligned to the top so the icon stays beside the first line when the message wraps.
  layout->addWidget(glyph(icon, 16, color), 0, Qt::AlignTop);
  auto* label = text(message, kBodyTextSize, color);
  label->setObjectName(QStringLiteral("settingDialogBannerText"));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(label, 1);
  return box;
}

QWidget* settingDialogMutedHint(QWidget* context, const QString& value) {
  auto* label = text(value, kSmallTextSize, theme::mutedForeground(), context);
  label->setWordWrap(true);
  return label;
}

QLabel* settingDialogLabel(const QString& value, int size, const QColor& color, int weight) {
  return text(value, size, color, nullptr, weight);
}

// The row has no parent; the spinner gets one when the caller adds the row to a widget's layout.
QHBoxLayout* settingDialogSpinnerRow(int size, int lineWidth) {
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  row->addWidget(new ZelkSpinner(size, lineWidth));
  row->addStretch(1);
  return row;
}

QPushButton* settingDialogButton(const QString& label, theme::ButtonStyle style, bool small, const QString& icon) {
  auto* button = new QPushButton(label);
  button->setStyleSheet(theme::buttonStyle(style, small));
  button->setCursor(Qt::PointingHandCursor);
  if (!icon.isEmpty()) {
    // An unknown icon name leaves a button with text only.
    if (const auto codePoint = ZelkIcons::codePointOf(icon)) {
      button->setIcon(ZelkIcons::icon(*codePoint, 16, style == theme::ButtonStyle::primary ? theme::primaryForeground()
                                                                                           : theme::onSurface()));
    }
  }
  return button;
}

// Starts with an empty label and lets settingDialogSetCancelling fill it, so a new button and an
// updated one follow the same rule.
QPushButton* settingDialogCancelButton(const QString& label, bool cancelling) {
  QPushButton* button = settingDialogButton(QString(), theme::ButtonStyle::outline, true);
  settingDialogSetCancelling(button, label, cancelling);
  return button;
}

// The normal label is passed in each time because the cancelling text overwrites it, and nothing
// else here remembers it. Disabling the button stops a second click while the cancel is under way.
void settingDialogSetCancelling(QPushButton* cancel, const QString& label, bool cancelling) {
  cancel->setText(cancelling ? QString::fromUtf8(kCancellingText) : label);
  cancel->setEnabled(!cancelling);
}

}  // namespace zelk
