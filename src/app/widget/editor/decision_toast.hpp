// The toast of a form's save, where its failure is told once: over a form
// whose line shows it (a tab's banner), only there; else in a toast. A save
// of unknown outcome over a form whose view model's error line is shown is
// told on that line; over one that shows no such line (a main form), in a
// toast that says "…正在确认…" until the decision takes its place, and then
// stays until clicked. UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

#include "view_model/generic/decision_place.hpp"

namespace zelk {

// Where a save's decision is told: the machine that saved and its error line.
struct SaveLine {
  QObject* machine;
  WriteLine* line;
  bool shownElsewhere;  // the form shows the line: no toast of a save of unknown outcome
  // The form's line shows the failure, asked once its words were: no toast repeats it.
  std::function<bool()> failureShown = {};
};

// Waits for the save; a toast over `context` shows `successText()`, or the
// failure's words (`failureText`, always asked: it may note the failure), a
// save of unknown outcome as above. Nothing is shown once `context` has gone.
void toastWriteOutcome(QWidget* context, QFuture<void> save, SaveLine line, std::function<QString()> successText,
                       std::function<QString(std::exception_ptr)> failureText);

// A toast that shows `line` while it says a write's outcome is being looked
// for, and then the words that take its place, styled by the decision they
// say, kept with the toast (and as long as `machine` lives).
void followInToast(QWidget* toast, QObject* machine, WriteLine* line);

}  // namespace zelk
