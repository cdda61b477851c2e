// Continuations guarded by their context: on the UI thread while it lives,
// never once it is gone, also when the work finishes on another thread; and
// background work's futures, to which the UI thread attaches continuations
// whenever it likes, each continuation run once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <atomic>
#include <memory>
#include <stdexcept>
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

// Qt 6.4 runs a continuation a second time, over the promise it has already
// moved away (a crash, or a continuation that never comes), when it is
// attached while a worker finishes the future. Work started from the UI
// thread finishes there, so attaching is never at the same time: every
// continuation runs once, on the UI thread, whether the work ended long
// before the attach, just at it or after it. (A future takes one
// continuation: a second one replaces the first.)
TEST(BackgroundWork, EveryContinuationAttachedOnTheUiThreadRunsOnceThere) {
  constexpr int kRuns = 20000;
  QThreadPool pool;
  pool.setMaxThreadCount(4);
  std::atomic<int> started{0};
  int plain = 0;
  int onContext = 0;
  int wrong = 0;
  bool offThread = false;
  const QThread* ui = QCoreApplication::instance()->thread();
  for (int i = 0; i < kRuns; ++i) {
    QFuture<int> work = runInBackground(&pool, [&started, i] {
      started.fetch_add(1, std::memory_order_relaxed);
      return i;
    });
    // Spread the attach over the worker's finish.
    for (int spin = 0; spin < i % 64; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
    if (i % 2) {
      work.then([&, i](int value) {
        offThread |= QThread::currentThread() != ui;
        ++(value == i ? plain : wrong);
      });
    } else {
      work.then(QCoreApplication::instance(), [&, i](QFuture<int> done) {
        offThread |= QThread::currentThread() != ui;
        ++(done.result() == i ? onContext : wrong);
      });
    }
    if (i % 500 == 0) QCoreApplication::processEvents();
  }
  // Bounds only the pool's own short tasks, not a held answer.
  ASSERT_TRUE(pumpUntil([&] { return plain + onContext + wrong >= kRuns; }, 60000))
      << plain << " and " << onContext << " of " << kRuns;
  ASSERT_TRUE(pool.waitForDone(60000));
  ASSERT_TRUE(drainQueue());
  EXPECT_EQ(plain, kRuns / 2);
  EXPECT_EQ(onContext, kRuns / 2);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(started.load(), kRuns);
  EXPECT_FALSE(offThread);
}

// A failure reaches the UI thread as the exception the work threw.
TEST(BackgroundWork, AFailureFinishesTheFutureWithTheWorksOwnException) {
  QFuture<void> failed = runInBackground([] { throw std::invalid_argument("坏了"); });
  ASSERT_TRUE(pumpUntil([&] { return failed.isFinished(); }));
  EXPECT_THROW(failed.waitForFinished(), std::invalid_argument);
}
