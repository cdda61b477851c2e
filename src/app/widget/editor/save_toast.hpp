// The toast of a save's outcome over the page that started it. UI thread only.
#pragma once

#include <QFuture>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace zelk {

// Waits for the save; a toast over `context` shows `successText()`, or the
// failure's text (kit::errorText without `failureText`). Nothing happens when
// `context` has gone by then.
void toastSaveOutcome(QWidget* context, QFuture<void> save, std::function<QString()> successText,
                      std::function<QString(std::exception_ptr)> failureText = {});

}  // namespace zelk
