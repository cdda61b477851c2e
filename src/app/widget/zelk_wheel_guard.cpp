#include "widget/zelk_wheel_guard.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace zelk {

namespace {

class WheelGuard final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->hasFocus()) return false;
    // Handed up the parents here, as the application hands on an ignored
    // wheel event; it does not for events sent from code.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QPointF position = wheel->position();
    for (QWidget* w = widget; !w->isWindow() && w->parentWidget();) {
      position = w->mapToParent(position);
      w = w->parentWidget();
      QWheelEvent passed(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                         wheel->pointingDevice());
      passed.setTimestamp(wheel->timestamp());
      passed.setAccepted(true);
      QCoreApplication::sendEvent(w, &passed);
      if (passed.isAccepted()) break;
    }
    event->accept();
    return true;
  }
};

}  // namespace

void guardWheel(QWidget* control) {
  // A control that took focus from the wheel would change on the same turn.
  const Qt::FocusPolicy policy = control->focusPolicy();
  if ((policy & Qt::WheelFocus) == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
  static WheelGuard* const guard = new WheelGuard(nullptr);
  control->installEventFilter(guard);
}

}  // namespace zelk
