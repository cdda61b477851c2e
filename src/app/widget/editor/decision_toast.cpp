#include "widget/editor/decision_toast.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QPropertyNotifier>

#include <memory>
#include <optional>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "widget/dialog/zelk_toast.hpp"

namespace zelk {

namespace {

// Lives with its toast: the toast shows the line until the line's words change once.
class ToastFollower final : public QObject {
 public:
  ToastFollower(QWidget* toast, QObject* machine, WriteLine* line)
      : QObject(toast), toast_(toast), shown_(std::make_unique<ShownLine>(line)) {
    notifier_ = line->addNotifier([this, line] {
      if (done_ || line->looking()) return;
      done_ = true;
      if (const auto& now = line->value()) {
        ZelkToaster::retell(toast_, *now,
                            line->decision() == true ? ZelkToastStyle::primary : ZelkToastStyle::warning);
      }
      // Released once the decision has asked whether it was shown.
      QMetaObject::invokeMethod(this, [this] { shown_.reset(); }, Qt::QueuedConnection);
    });
    // The line goes with its machine.
    connect(machine, &QObject::destroyed, this, [this] {
      done_ = true;
      shown_.reset();
    });
  }

 private:
  QPointer<QWidget> toast_;
  std::unique_ptr<ShownLine> shown_;
  QPropertyNotifier notifier_;
  bool done_ = false;
};

}  // namespace

void followInToast(QWidget* toast, QObject* machine, WriteLine* line) {
  if (!toast || !machine || !line || !line->looking()) return;
  new ToastFollower(toast, machine, line);
}

void toastWriteOutcome(QWidget* context, QFuture<void> save, SaveLine line, std::function<QString()> successText,
                       std::function<QString(std::exception_ptr)> failureText) {
  save.then(QCoreApplication::instance(),
            guardedBy(context, [guard = QPointer<QWidget>(context), machine = QPointer<QObject>(line.machine),
                                line, successText = std::move(successText),
                                failureText = std::move(failureText)](QFuture<void> done) {
              if (!guard) return;
              const std::exception_ptr failure = futureError(done);
              if (!failure) return ZelkToaster::show(guard, successText());
              const QString text = failureText(failure);
              // A form whose line shows the failure tells it there alone.
              if (line.failureShown && line.failureShown()) return;
              if (!isWriteOutcomeUnknown(failure) || !machine) {
                return ZelkToaster::show(guard, text, ZelkToastStyle::destructive);
              }
              if (line.shownElsewhere) return;
              // Decided already, before this heard of the save's end: the notice told it.
              if (!line.line->looking()) return;
              followInToast(ZelkToaster::showLasting(guard, text, ZelkToastStyle::destructive), machine, line.line);
            }));
}

}  // namespace zelk
