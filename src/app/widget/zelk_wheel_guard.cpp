#include "widget/zelk_wheel_guard.hpp"

#include <QEvent>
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
    // Consumed here but left unaccepted: the application hands it to the parent.
    event->ignore();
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
