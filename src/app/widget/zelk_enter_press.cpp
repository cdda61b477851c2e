/*
 * An event filter turns a plain Enter or Return press on one button into a click on it.
 */
#include "widget/zelk_enter_press.hpp"

#include <QAbstractButton>
#include <QKeyEvent>

namespace zelk {
namespace {

class EnterPress final : public QObject {
 public:
  explicit EnterPress(QAbstractButton* button) : QObject(button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that flag is masked out first; Ctrl+Enter and
    // the repeats of a held key pass on untouched.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat()) return false;
    if (button_->isEnabled()) button_->click();
    // Consumed even when the button is disabled, so the press does not travel on to the parent
    // widget.
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

// The button is the filter's QObject parent and deletes it; the button must not be null.
void pressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterPress(button)); }

}  // namespace zelk
