// Continuations guarded by their context: on the UI thread while it lives,
// never once it is gone, also when the work finishes on another thread; and
// background work's futures, to which the UI thread attaches continuations
// whenever it likes, each continuation run once; and background work that
// never holds the UI thread's paint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPromise>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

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

// Qt's raster painting splits a large fill over Qt's global pool, and the UI
// thread waits for the pieces. Background work waiting on a database must
// therefore never hold that pool, or every paint waits with it: with the whole
// background pool held, the UI thread still paints a window-sized fill.
TEST(BackgroundWork, APaintOnTheUiThreadNeverWaitsForHeldBackgroundWork) {
  QThreadPool* pool = backgroundPool();
  ASSERT_NE(pool, QThreadPool::globalInstance());
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  bool releasedByWatch = false;
  const auto release = [&](bool byWatch) {
    std::lock_guard lock(mutex);
    if (released) return;
    released = true;
    releasedByWatch = byWatch;
    changed.notify_all();
  };
  std::atomic<int> holding{0};
  std::vector<QFuture<void>> held;
  for (int i = 0; i < pool->maxThreadCount(); ++i) {
    held.push_back(runInBackground([&] {
      holding.fetch_add(1);
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return released; });
    }));
  }
  // Only ends the hold should the paint wait for it, so a failure ends instead of hanging.
  std::thread watch([&] {
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, std::chrono::seconds(60), [&] { return released; })) {
      lock.unlock();
      release(true);
    }
  });
  // Bounds only the start of the held tasks.
  ASSERT_TRUE(pumpUntil([&] { return holding.load() == pool->maxThreadCount(); }, 30000));

  QImage frame(1920, 1200, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::white);
  {
    QPainter painter(&frame);
    painter.fillRect(frame.rect(), QColor(0, 0, 0, 96));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 1920, 1200), frame.scaled(960, 600));
  }
  bool paintedWhileHeld = false;
  {
    std::lock_guard lock(mutex);
    paintedWhileHeld = !released;
  }
  release(false);
  watch.join();
  ASSERT_TRUE(pumpUntil([&] {
    return std::all_of(held.begin(), held.end(), [](const QFuture<void>& f) { return f.isFinished(); });
  }));
  EXPECT_TRUE(paintedWhileHeld);
  EXPECT_FALSE(releasedByWatch);
}
