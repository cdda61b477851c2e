// The one gate of the tests: it holds calls on a worker until the test lets
// them go. A gate shut by default holds every call; open() lets all through
// (those waiting and those to come). enter() numbers its calls from 1, so a
// test can also release or fail one call alone. Header-only, no Qt.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

namespace zelk::test {

class Gate {
 public:
  Gate() = default;
  explicit Gate(bool openByDefault) : open_(openByDefault) {}

  // Holds until the gate is open; returns at once on an open gate.
  void wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return open_; });
  }
  // A numbered call: held until open or released, then it returns its number
  // or throws when the test failed it.
  int enter() {
    std::unique_lock lock(mutex_);
    const int call = ++calls_;
    changed_.wait(lock, [&] { return open_ || released_.count(call) > 0; });
    if (failing_.count(call) > 0) throw std::runtime_error("search exploded");
    return call;
  }

  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void openAll() { open(); }
  void release(int call) {
    std::lock_guard lock(mutex_);
    released_.insert(call);
    changed_.notify_all();
  }
  void fail(int call) {
    std::lock_guard lock(mutex_);
    failing_.insert(call);
  }
  int calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool open_ = false;
  int calls_ = 0;
  std::set<int> released_;
  std::set<int> failing_;
};

using GatePtr = std::shared_ptr<Gate>;
inline GatePtr openGate() { return std::make_shared<Gate>(true); }

}  // namespace zelk::test
