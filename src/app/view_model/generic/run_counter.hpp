// The two pieces every view-model state machine shares: a run counter that
// answers "is this result still current?" for request, link and operation
// counters alike, and the join of two background results on the UI thread.
// UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "infrastructure/async/background_task.hpp"

namespace zelk {

class RunCounter {
 public:
  using Ticket = std::uint64_t;

  // A new run: every older ticket stops being current.
  Ticket take() { return ++value_; }
  // Overtakes every running ticket without starting a run of its own.
  void bump() { ++value_; }
  bool isCurrent(Ticket ticket) const { return ticket == value_; }
  Ticket value() const { return value_; }

 private:
  Ticket value_ = 0;
};

// An operation's ticket plus the link it started with: current while neither
// the counter nor the link has moved on.
template <class Link>
struct LinkedTicket {
  RunCounter::Ticket run = 0;
  Link link{};

  bool isCurrent(const RunCounter& counter, const Link& now) const { return counter.isCurrent(run) && link == now; }
  bool isCurrent(const RunCounter& counter, const std::optional<Link>& now) const {
    return now && isCurrent(counter, *now);
  }
};

// The future of one asynchronous operation whose steps run in several
// continuations; copies share the one promise. Finished exactly once.
class Completion {
 public:
  Completion() : promise_(std::make_shared<QPromise<void>>()) { promise_->start(); }
  QFuture<void> future() const { return promise_->future(); }
  void succeed() const { promise_->finish(); }
  void fail(std::exception_ptr error) const {
    promise_->setException(error);
    promise_->finish();
  }

 private:
  std::shared_ptr<QPromise<void>> promise_;
};

// Both futures were started from the UI thread; the result is delivered on
// `context`'s thread once both finished, so no worker waits on another. The
// first failure (in arrival order) fails the joined future.
template <class A, class B>
QFuture<std::pair<A, B>> joinOnContext(QObject* context, QFuture<A> first, QFuture<B> second) {
  struct State {
    QPromise<std::pair<A, B>> promise;
    std::optional<A> a;
    std::optional<B> b;
    std::exception_ptr error;
    int pending = 2;

    void done() {
      if (--pending != 0) return;
      if (error) {
        promise.setException(error);
      } else {
        promise.addResult(std::pair<A, B>(std::move(*a), std::move(*b)));
      }
      promise.finish();
    }
  };
  auto state = std::make_shared<State>();
  state->promise.start();
  auto joined = state->promise.future();
  first.then(QCoreApplication::instance(), guardedBy(context, [state](QFuture<A> f) {
               try {
                 state->a = f.result();
               } catch (...) {
                 if (!state->error) state->error = std::current_exception();
               }
               state->done();
             }));
  second.then(QCoreApplication::instance(), guardedBy(context, [state](QFuture<B> f) {
                try {
                  state->b = f.result();
                } catch (...) {
                  if (!state->error) state->error = std::current_exception();
                }
                state->done();
              }));
  return joined;
}

}  // namespace zelk
