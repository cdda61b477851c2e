// Event-loop waits for ui tests. Header-only: the support library does not
// link Qt, so only tests that do include this.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace zelk::test {

// Runs the event loop until done() holds; false once ms pass without it.
template <class F>
bool pumpUntil(F done, int ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

}  // namespace zelk::test
