// Shared pieces of the picker and dialog tests: a shown host window that the
// dialogs open over, and a delegate table whose searches the test releases
// one by one.
#pragma once

#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace zelk::test {

struct HostWindow {
  QWidget window;
  HostWindow() {
    window.resize(1200, 800);
    window.show();
    DialogUtil::instance().setRootWindow(&window);
    QApplication::processEvents();
  }
  ~HostWindow() { DialogUtil::instance().setRootWindow(nullptr); }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window); }
  template <class D>
  D* top() {
    const auto open = dialogs();
    return open.isEmpty() ? nullptr : dynamic_cast<D*>(open.back());
  }
};

template <class F>
bool waitFor(F condition) {
  return QTest::qWaitFor(condition, 5000);
}

// Calls numbered from 1; a call blocks until the test releases it (or
// everything is released), then returns or throws what the test set.
class Gate {
 public:
  explicit Gate(bool openByDefault) : open_(openByDefault) {}

  int enter() {
    std::unique_lock lock(mutex_);
    const int call = ++calls_;
    changed_.wait(lock, [&] { return open_ || released_.count(call); });
    if (failing_.count(call)) throw std::runtime_error("search exploded");
    return call;
  }
  void release(int call) {
    std::lock_guard lock(mutex_);
    released_[call] = true;
    changed_.notify_all();
  }
  void fail(int call) {
    std::lock_guard lock(mutex_);
    failing_[call] = true;
  }
  void openAll() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_;
  int calls_ = 0;
  std::map<int, bool> released_;
  std::map<int, bool> failing_;
};

}  // namespace zelk::test
