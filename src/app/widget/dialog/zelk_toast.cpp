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

void placeToasts(QWidget* window) {
  int bottom = window->height() - 24;
  const auto toasts = window->findChildren<QLabel*>(kToastName, Qt::FindDirectChildrenOnly);
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    QLabel* toast = *it;
    if (toast->isHidden()) continue;
    toast->adjustSize();
    bottom -= toast->height();
    toast->move(window->width() - toast->width() - 24, bottom);
    toast->raise();
    bottom -= 8;
  }
}

// Keeps the toasts in the corner when the window is resized.
class ToastPlacer final : public QObject {
 public:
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
    deleteLater();
  }
};

}  // namespace

void ZelkToaster::show(QWidget* context, const QString& message, ZelkToastStyle style) {
  QWidget* window = ZelkDialogPresenter::windowFor(context);
  if (!window) return;
  if (!window->findChild<QObject*>(QStringLiteral("zelkToastPlacer"), Qt::FindDirectChildrenOnly)) new ToastPlacer(window);
  auto* toast = new ToastLabel(message, window);
  toast->setObjectName(kToastName);
  toast->setWordWrap(true);
  toast->setMaximumWidth(420);
  const bool destructive = style == ZelkToastStyle::destructive;
  toast->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border:1px solid %3;border-radius:8px;"
                                      "padding:12px 16px;font-size:14px;}")
                           .arg(theme::css(destructive ? theme::destructive() : theme::surface()),
                                theme::css(destructive ? QColor(Qt::white) : theme::onSurface()),
                                theme::css(destructive ? theme::destructive() : theme::border())));
  toast->show();
  placeToasts(window);
  QPointer<QWidget> guard(window);
  QTimer::singleShot(kDurationMs, toast, [toast, guard] {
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

}  // namespace zelk
