// The switch that tells repositories whether to join the *_locale tables. True
// from start-up until the first successful connection decides it. Set on the UI
// thread, read by repositories on worker threads.
#pragma once

#include <atomic>

namespace zelk {

class LocaleQuerySettings {
 public:
  bool enabled() const { return enabled_.load(std::memory_order_relaxed); }
  void setEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }

 private:
  std::atomic<bool> enabled_{true};
};

}  // namespace zelk
