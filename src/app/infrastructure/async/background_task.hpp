// Background work for view models and services: runInBackground runs a function
// on the global thread pool and returns its QFuture. A failure is stored as the
// original exception (not wrapped), so a continuation written as
// `.then(context, [](QFuture<T> f) { try { f.result(); } catch (...) {} })`
// sees the real error type on the context's thread.
#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <type_traits>
#include <utility>

namespace zelk {

template <class F>
auto runInBackground(QThreadPool* pool, F fn) -> QFuture<std::invoke_result_t<F>> {
  using T = std::invoke_result_t<F>;
  return QtConcurrent::run(pool, [fn = std::move(fn)](QPromise<T>& promise) mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        fn();
      } else {
        promise.addResult(fn());
      }
    } catch (...) {
      promise.setException(std::current_exception());
    }
  });
}

template <class F>
auto runInBackground(F fn) {
  return runInBackground(QThreadPool::globalInstance(), std::move(fn));
}

// The failure of a finished future, or nullptr when it succeeded.
template <class T>
std::exception_ptr futureError(QFuture<T>& future) {
  try {
    future.waitForFinished();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// A future that has already finished with the given value or error.
template <class T>
QFuture<T> readyFuture(T value) {
  QPromise<T> promise;
  promise.start();
  promise.addResult(std::move(value));
  promise.finish();
  return promise.future();
}
inline QFuture<void> readyFuture() {
  QPromise<void> promise;
  promise.start();
  promise.finish();
  return promise.future();
}
template <class T>
QFuture<T> failedFuture(std::exception_ptr error) {
  QPromise<T> promise;
  promise.start();
  promise.setException(error);
  promise.finish();
  return promise.future();
}

}  // namespace zelk
