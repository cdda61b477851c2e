/*
 * Shows toasts as labels that are direct children of the window, stacked from its top edge. No
 * separate list is kept: the toasts are found again by object name, their order is the order of
 * the window's children, and the style is stored as a property on the label. Creating, retelling
 * or timing out a toast and resizing the window lead to placeToasts, which measures and stacks the
 * ones not hidden.
 */
#include "widget/dialog/zelk_toast.hpp"

#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_theme.hpp"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QMouseEvent>
#include <QTimer>

namespace zelk {

namespace {

const QString kToastName = QStringLiteral("zelkToast");

constexpr int kTopMargin = 16;
constexpr int kToastGap = 8;
constexpr int kMaxWidth = 420;
const char* const kStyleProperty = "zelkToastStyle";

struct ToastColours {
  QColor background;
  QColor foreground;
  QColor frame;
};

ToastColours colours(ZelkToastStyle style) {
  switch (style) {
    case ZelkToastStyle::destructive:
      return {theme::destructive(), QColor(Qt::white), theme::destructive()};
    case ZelkToastStyle::warning:
      return {theme::warningSurface(), theme::warningForeground(), theme::warning()};
    case ZelkToastStyle::primary:
      break;
  }
  // Serves primary, and also a value outside the enumeration.
  return {theme::surface(), theme::onSurface(), theme::border()};
}

// As wide as its text on one line; a text too long for that wraps at the widest toast.
void sizeToText(QLabel* toast) {
  toast->setWordWrap(false);
  const QSize oneLine = toast->sizeHint();
  if (oneLine.width() <= kMaxWidth) {
    toast->resize(oneLine);
    return;
  }
  toast->setWordWrap(true);
  toast->resize(kMaxWidth, toast->heightForWidth(kMaxWidth));
}

// Oldest first, top to bottom, centred at the top of the window.
void placeToasts(QWidget* window) {
  int top = kTopMargin;
  for (QLabel* toast : window->findChildren<QLabel*>(kToastName, Qt::FindDirectChildrenOnly)) {
    // A hidden toast may still be waiting for deletion; skipping it lets the later ones move up.
    if (toast->isHidden()) continue;
    sizeToText(toast);
    toast->move((window->width() - toast->width()) / 2, top);
    // Lifts the toast above the barrier of an open dialog. Raising them one after another leaves
    // their order among themselves unchanged.
    toast->raise();
    // Two toasts 40 high get their tops at 16 and 64.
    top += toast->height() + kToastGap;
  }
}

// Keeps the toasts centred when the window is resized.
class ToastPlacer final : public QObject {
 public:
  // The window owns the placer, and makeToast looks for one by name first, so a window gets a
  // single placer.
  explicit ToastPlacer(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("zelkToastPlacer"));
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Resize) placeToasts(window_);
    return false;
  }

 private:
  QWidget* window_;
};

class ToastLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    hide();
    // Deferred, because the label is still handling its own mouse event.
    deleteLater();
  }
};

void styleToast(QLabel* toast, ZelkToastStyle style) {
  // Kept for visibleStyle, as the colours in the style sheet do not tell the style directly.
  toast->setProperty(kStyleProperty, int(style));
  const auto [background, foreground, frame] = colours(style);
  toast->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border:1px solid %3;border-radius:8px;"
                                      "padding:12px 16px;font-size:14px;}")
                           .arg(theme::css(background), theme::css(foreground), theme::css(frame)));
}

QLabel* makeToast(QWidget* context, const QString& message, ZelkToastStyle style) {
  QWidget* window = ZelkDialogPresenter::windowFor(context);
  if (!window) return nullptr;
  if (!window->findChild<QObject*>(QStringLiteral("zelkToastPlacer"), Qt::FindDirectChildrenOnly)) new ToastPlacer(window);
  auto* toast = new ToastLabel(message, window);
  toast->setObjectName(kToastName);
  styleToast(toast, style);
  // Must come before placeToasts, which passes over hidden toasts and would leave this one
  // unplaced.
  toast->show();
  placeToasts(window);
  return toast;
}

}  // namespace

QWidget* ZelkToaster::showLasting(QWidget* context, const QString& message, ZelkToastStyle style) {
  QLabel* toast = makeToast(context, message, style);
  if (toast) toast->setToolTip(QStringLiteral("点击关闭"));
  return toast;
}

void ZelkToaster::retell(QWidget* toast, const QString& message, ZelkToastStyle style) {
  auto* label = qobject_cast<QLabel*>(toast);
  // Does nothing for null, for a widget that is not a toast, or for one already clicked away. The
  // pointer is read here, so it must be null or still alive.
  if (!label || label->objectName() != kToastName || label->isHidden()) return;
  label->setText(message);
  styleToast(label, style);
  if (QWidget* window = label->parentWidget()) placeToasts(window);
}

void ZelkToaster::show(QWidget* context, const QString& message, ZelkToastStyle style) {
  QLabel* toast = makeToast(context, message, style);
  if (!toast) return;
  QPointer<QWidget> guard(toast->parentWidget());
  // The toast is the timer's context object: if it is clicked away and deleted earlier, the
  // pending call is dropped with it.
  QTimer::singleShot(kDurationMs, toast, [toast, guard] {
    // Hidden first, since deletion comes later and placeToasts would otherwise still reserve its
    // place.
    toast->hide();
    toast->deleteLater();
    if (guard) placeToasts(guard);
  });
}

QStringList ZelkToaster::visibleMessages(QWidget* context) {
  QStringList out;
  QWidget* window = ZelkDialogPresenter::windowFor(context);
  if (!window) return out;
  for (QLabel* toast : window->findChildren<QLabel*>(kToastName, Qt::FindDirectChildrenOnly)) {
    if (!toast->isHidden()) out << toast->text();
  }
  return out;
}

std::optional<ZelkToastStyle> ZelkToaster::visibleStyle(QWidget* context, const QString& message) {
  QWidget* window = ZelkDialogPresenter::windowFor(context);
  if (!window) return std::nullopt;
  for (QLabel* toast : window->findChildren<QLabel*>(kToastName, Qt::FindDirectChildrenOnly)) {
    // Of several shown toasts with the same text, the oldest one answers.
    if (!toast->isHidden() && toast->text() == message) return ZelkToastStyle(toast->property(kStyleProperty).toInt());
  }
  return std::nullopt;
}

}  // namespace zelk
