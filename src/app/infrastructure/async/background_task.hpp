// Background work for view models and services: runInBackground runs a function
// on a thread pool and returns its QFuture. A failure is stored as the
// original exception (not wrapped), so a continuation written as
// `.then(QCoreApplication::instance(), guardedBy(context, [](QFuture<T> f) { ... }))`
// sees the real error type on the UI thread.
//
// The work runs on backgroundPool(), never on Qt's global pool: Qt's raster
// painting splits a large fill over the global pool and the UI thread waits
// for its pieces, so work waiting there on a database would hold every paint.
//
// Started from the UI thread, the future finishes on the UI thread, from its
// event queue: Qt 6.4 runs a continuation twice (the second time over a
// promise it has moved away, a crash) when it is attached while another
// thread is finishing the future, and the UI thread attaches continuations
// whenever it likes. So nothing on the UI thread may wait for such a future
// without running the event loop.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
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

// The pool background work runs on: as many threads as Qt's global pool, which it leaves to Qt.
QThreadPool* backgroundPool();

// True on the thread the application object lives on (the UI thread).
inline bool onAppThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

namespace detail {
// What a worker's function gave, carried to the thread that finishes its future.
template <class T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;
  template <class F>
  void take(F&& fn) {
    try {
      value.emplace(fn());
    } catch (...) {
      error = std::current_exception();
    }
  }
  void settle(QPromise<T>& promise) {
    if (error) {
      promise.setException(error);
    } else if (value) {
      promise.addResult(std::move(*value));
    }
    promise.finish();
  }
};
template <>
struct Outcome<void> {
  std::exception_ptr error;
  template <class F>
  void take(F&& fn) {
    try {
      fn();
    } catch (...) {
      error = std::current_exception();
    }
  }
  void settle(QPromise<void>& promise) {
    if (error) promise.setException(error);
    promise.finish();
  }
};
}  // namespace detail

// Finishes `promise` with `outcome` on the UI thread, from its event queue.
// Should the application be gone first, the promise is dropped with the
// queued call, which cancels its future.
template <class T>
void settleOnAppThread(std::shared_ptr<QPromise<T>> promise, std::shared_ptr<detail::Outcome<T>> outcome) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(
      app, [promise = std::move(promise), outcome = std::move(outcome)] { outcome->settle(*promise); },
      Qt::QueuedConnection);
}

template <class F>
auto runInBackground(QThreadPool* pool, F fn) -> QFuture<std::invoke_result_t<F>> {
  using T = std::invoke_result_t<F>;
  if (!onAppThread()) {
    // A worker's own helper work: it waits for it where it started it.
    return QtConcurrent::run(pool, [fn = std::move(fn)](QPromise<T>& promise) mutable {
      detail::Outcome<T> outcome;
      outcome.take(fn);
      if (outcome.error) {
        promise.setException(outcome.error);
      } else if constexpr (!std::is_void_v<T>) {
        promise.addResult(std::move(*outcome.value));
      }
    });
  }
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  QFuture<T> future = promise->future();
  // The pool's own future is dropped unwatched: nothing attaches to it.
  (void)QtConcurrent::run(pool, [promise, fn = std::move(fn)]() mutable {
    auto outcome = std::make_shared<detail::Outcome<T>>();
    outcome->take(fn);
    settleOnAppThread(std::move(promise), std::move(outcome));
  });
  return future;
}

template <class F>
auto runInBackground(F fn) {
  return runInBackground(backgroundPool(), std::move(fn));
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
