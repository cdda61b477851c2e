// Event-loop waits for ui tests. Header-only: the support library does not
// link Qt, so only tests that do include this.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QThreadPool>

#include "infrastructure/async/background_task.hpp"

namespace zelk::test {

// Runs the event loop until done() holds; false once ms pass without it. The
// default outlasts the editor's own time limits (10 s) well: what the test
// waits for may run on a loaded machine, behind work that takes them.
template <class F>
bool pumpUntil(F done, int ms = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

// Runs this thread's queue up to what is posted now.
inline bool drainQueue() {
  bool reached = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
  return pumpUntil([&] { return reached; });
}

// For a test that checks that nothing more happens: the background pool's work
// ends (a finished task has posted its continuations here), then the queue
// runs up to what is posted now. No time is guessed.
inline bool settleStartedWork(int ms = 30000) {
  return zelk::backgroundPool()->waitForDone(ms) && drainQueue();
}

}  // namespace zelk::test
