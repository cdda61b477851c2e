// Background work for view models and services: runInBackground runs a function
// on the global thread pool and returns its QFuture. A failure is stored as the
// original exception (not wrapped), so a continuation written as
// `.then(QCoreApplication::instance(), guardedBy(context, [](QFuture<T> f) { ... }))`
// sees the real error type on the UI thread.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <type_traits>
#include <utility>

namespace zelk {

namespace detail {
template <class Call>
struct GuardedCall;
template <class C, class R, class... A>
struct GuardedCall<R (C::*)(A...) const> {
  template <class F>
  static auto wrap(QPointer<QObject> guard, F fn) {
    return [guard, fn = std::move(fn)](A... args) mutable -> R {
      if (!guard) {
        if constexpr (std::is_void_v<R>) {
          return;
        } else {
          return R{};
        }
      }
      return fn(std::forward<A>(args)...);
    };
  }
};
template <class C, class R, class... A>
struct GuardedCall<R (C::*)(A...)> : GuardedCall<R (C::*)(A...) const> {};
}  // namespace detail

// A continuation that runs only while `context` lives, for
// `future.then(QCoreApplication::instance(), guardedBy(context, fn))` (and
// onFailed). Qt's own `.then(context, fn)` looks at the context from the
// worker that finishes the future, which races with the context being
// destroyed on the UI thread (a page closed while its load runs); here the
// check is made on the UI thread, where the context is destroyed. Once the
// context is gone the continuation gives R{}: for the two that give a bool
// (a paged load, a settings save) that is false, "nothing was written".
template <class F>
auto guardedBy(QObject* context, F fn) {
  return detail::GuardedCall<decltype(&F::operator())>::wrap(QPointer<QObject>(context), std::move(fn));
}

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
