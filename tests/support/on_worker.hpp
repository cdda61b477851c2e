// Runs a call on a thread of its own and waits for it, as the editor runs a
// connect from its connection page: work the call asks of the UI thread's
// event queue (a settings write asked from there finishes there) would wait
// for ever behind a call made on the UI thread itself. The call's exception
// is thrown here. Header-only, no Qt.
#pragma once

#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace zelk::test {

template <class F>
auto onWorker(F&& fn) -> std::invoke_result_t<F&> {
  using T = std::invoke_result_t<F&>;
  std::exception_ptr failure;
  if constexpr (std::is_void_v<T>) {
    std::thread worker([&] {
      try {
        fn();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
  } else {
    std::optional<T> result;
    std::thread worker([&] {
      try {
        result.emplace(fn());
      } catch (...) {
        failure = std::current_exception();
      }
    });
    worker.join();
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }
}

}  // namespace zelk::test
