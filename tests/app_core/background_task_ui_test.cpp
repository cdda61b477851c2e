// Continuations guarded by their context: on the UI thread while it lives,
// never once it is gone, also when the work finishes on another thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <memory>
#include <thread>

#include "infrastructure/async/background_task.hpp"
#include "support/qt_wait.hpp"

using namespace zelk;
using zelk::test::drainQueue;
using zelk::test::pumpUntil;

namespace {

// Finishes `promise` with `value` from a thread of its own, as a background read does.
void finishOnWorker(QPromise<int> promise, int value) {
  std::thread worker([promise = std::move(promise), value]() mutable {
    promise.addResult(value);
    promise.finish();
  });
  worker.join();
}

}  // namespace

TEST(GuardedContinuation, RunsOnTheUiThreadWhileItsContextLivesAndNeverAfter) {
  for (const bool destroyFirst : {false, true}) {
    SCOPED_TRACE(destroyFirst ? "context destroyed while the work ran" : "context alive");
    auto context = std::make_unique<QObject>();
    QThread* ranOn = nullptr;
    int seen = 0;
    QPromise<int> promise;
    QFuture<int> future = promise.future();
    promise.start();
    future.then(QCoreApplication::instance(), guardedBy(context.get(), [&](QFuture<int> done) {
      ranOn = QThread::currentThread();
      seen = done.result();
    }));
    if (destroyFirst) context.reset();
    finishOnWorker(std::move(promise), 7);
    ASSERT_TRUE(drainQueue());
    if (destroyFirst) {
      EXPECT_EQ(ranOn, nullptr);
    } else {
      EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
      EXPECT_EQ(seen, 7);
    }
  }
}
