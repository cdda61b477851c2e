/*
 * Reports how a save ended by attaching a continuation to its future, which shows either the
 * failure's text or the success text.
 */
#include "widget/editor/save_toast.hpp"

#include <QCoreApplication>
#include <QPointer>

#include "infrastructure/async/background_task.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"

namespace zelk {

void toastSaveOutcome(QWidget* context, QFuture<void> save, std::function<QString()> successText,
                      std::function<QString(std::exception_ptr)> failureText) {
  // The continuation takes the future rather than a value, so it runs for a failed save too and
  // can read the exception from it.
  save.then(QCoreApplication::instance(),
            guardedBy(context, [guard = QPointer<QWidget>(context), successText = std::move(successText),
                                failureText = std::move(failureText)](QFuture<void> done) mutable {
              if (!guard) return;
              if (const std::exception_ptr failure = futureError(done)) {
                ZelkToaster::show(guard, failureText ? failureText(failure) : kit::errorText(failure),
                                  ZelkToastStyle::destructive);
              } else {
                // Called only after the save has succeeded; unlike failureText it has no fallback,
                // so it must hold a function.
                ZelkToaster::show(guard, successText());
              }
            }));
}

}  // namespace zelk
