// The decision of a write whose COMMIT went unanswered (an UnknownWrite,
// unknown_writes.hpp), as every machine handles it: the write is reported as
// not yet known (never as a failure), then decided once by its receipt, by whichever comes first: the machine's watch or its next write,
// which waits for the decision. The decision runs `decided` once, on the
// thread that made it: the activity entry of a write that landed and the
// notice of what became of it are posted there, whatever became of the page.
// A write the watch could not decide by its last look is given up: the user
// is told once, and the next write goes ahead as after one that did not land.
// Shared by the UI thread and workers.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "database/server_write_receipt.hpp"
#include "database/write_receipt.hpp"
#include "entity/core/activity_log_entity.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {

// A write while the session of an earlier one of unknown outcome still runs
// on the server, although it was told to end.
class WriteUndecidedError : public StateError {
 public:
  WriteUndecidedError() : StateError("上次写入的结果尚未确定，请稍后再试") {}
};

// The user's word for a write.
inline std::string_view writeVerb(ActivityActionType action) {
  switch (action) {
    case ActivityActionType::copy:
      return "复制";
    case ActivityActionType::delete_:
      return "删除";
    default:
      return "保存";
  }
}

// The failure a machine reports: a write of unknown outcome in the words of
// its verb (once: one already told stays as told); any other failure as it is.
inline std::exception_ptr reportedFailure(std::string_view verb, const std::exception_ptr& failure) {
  if (!MysqlErrorUtil::isCommitUnknown(failure)) return failure;
  try {
    std::rethrow_exception(failure);
  } catch (const WriteOutcomeUnknownException& unknown) {
    if (!unknown.verb().empty()) return failure;
  } catch (...) {
  }
  return std::make_exception_ptr(WriteOutcomeUnknownException::toldAs(verb, failure));
}

// The one decision of a write of unknown outcome, by its receipt.
class WriteDecision {
 public:
  using Decided = std::function<void(bool landed)>;

  // How long the next write waits for a session it ended to go.
  static constexpr int kEndWaits = 100;
  static constexpr std::chrono::milliseconds kEndWait{20};

  WriteDecision(std::shared_ptr<WriteReceipt> receipt, Decided decided)
      : receipt_(std::move(receipt)), decided_(std::move(decided)) {}

  // Worker. Whether it landed, or none while undecided; with `end` the
  // write's session is ended first. Throws when the server does not answer.
  // No lock is held while the server is asked or the decision runs, so
  // outcome() answers at once on any thread. The outcome is told only once
  // `decided` has run: a write that waited for it logs after the entry of
  // the write it waited for, also when another worker made the decision.
  std::optional<bool> look(bool end) {
    if (auto known = outcome()) return known;
    const std::optional<bool> landed = receipt_->look(end);
    if (!landed) return std::nullopt;
    {
      std::unique_lock lock(mu_);
      if (deciding_) {
        told_.wait(lock, [this] { return outcome_.has_value(); });
        return outcome_;
      }
      deciding_ = true;
    }
    struct Tell {
      WriteDecision& write;
      bool landed;
      ~Tell() {
        {
          std::lock_guard lock(write.mu_);
          write.outcome_ = landed;
        }
        write.told_.notify_all();
      }
    } tell{*this, *landed};
    if (decided_) decided_(*landed);
    return landed;
  }

  // Its outcome once decided.
  std::optional<bool> outcome() {
    std::lock_guard lock(mu_);
    return outcome_;
  }

  // Worker, before the next write: the user writes again, so a session that
  // still runs is ended now rather than waited for. A write whose connection
  // was replaced can no longer be decided: the first write after it says so,
  // the ones after that go ahead as after one that did not land. So does
  // every write after one given up, once a last look did not decide it.
  bool decide() {
    if (givenUp()) {
      try {
        if (auto landed = look(true)) return *landed;
      } catch (...) {
        // The user was told its outcome stays unknown: the write goes ahead.
      }
      return false;
    }
    for (int i = 0; i < kEndWaits; ++i) {
      try {
        if (auto landed = look(i == 0)) return *landed;
      } catch (const WriteConnectionReplacedError&) {
        if (toldUndecidable_.exchange(true)) return false;
        throw;
      }
      std::this_thread::sleep_for(kEndWait);
    }
    throw WriteUndecidedError();
  }

  // Any thread: the watch's looks ended undecided. True for the first call only.
  bool giveUp() { return !givenUp_.exchange(true); }
  bool givenUp() const { return givenUp_.load(); }

 private:
  std::mutex mu_;
  std::condition_variable told_;  // outcome_ was set
  const std::shared_ptr<WriteReceipt> receipt_;
  const Decided decided_;
  bool deciding_ = false;  // a look runs `decided_`; outcome_ follows
  std::optional<bool> outcome_;
  std::atomic<bool> toldUndecidable_{false};
  std::atomic<bool> givenUp_{false};
};

// How often, and how many times, the watch looks; after how many looks the
// server answered while the write's session still ran (a peer it lost sight
// of) the watch ends that session. Tests shorten it.
struct WatchSchedule {
  std::chrono::milliseconds retry{500};
  int looks = 120;
  int endSessionAfter = 10;
};
inline WatchSchedule& watchSchedule() {
  static WatchSchedule schedule;
  return schedule;
}

// Looks for the decision of `write` until there is one, on the thread pool,
// retried on a timer while the server does not answer, a look fails or the
// session still runs; the looks go on when the page goes (the decision posts
// what it posts). `done` runs on the UI thread while `context` lives. When the
// looks end undecided, or the write's connection was replaced, the write is
// given up (see WriteDecision::decide) and `gaveUp` runs on the UI thread,
// whatever became of `context`: it guards what it touches itself.
inline void watchUnknownWrite(QObject* context, std::shared_ptr<WriteDecision> write,
                              std::function<void(bool landed)> done, std::function<void()> gaveUp = {},
                              int attemptsLeft = -1, int stillRunning = 0) {
  QPointer<QObject> guard(context);
  if (attemptsLeft < 0) {
    // The first look starts in the next turn: the caller tells the write's
    // failure ("…正在确认…") in this one, where the decision then takes its
    // place. A look that ended before its continuation was attached would
    // run that continuation at once, inside this turn, before the line said it.
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, write, done, gaveUp] {
      watchUnknownWrite(guard.data(), write, done, gaveUp, watchSchedule().looks, 0);
    });
    return;
  }
  runInBackground([write, end = stillRunning >= watchSchedule().endSessionAfter] { return write->look(end); })
      .then(QCoreApplication::instance(),
            [guard, write, done, gaveUp, attemptsLeft, stillRunning](QFuture<std::optional<bool>> looked) {
              int running = stillRunning;
              const auto giveUp = [&] {
                // Decided meanwhile by a write that waited for it: that one told.
                if (write->outcome()) {
                  if (guard && done) done(*write->outcome());
                  return;
                }
                if (write->giveUp() && gaveUp) gaveUp();
              };
              try {
                if (const std::optional<bool> landed = looked.result()) {
                  if (guard && done) done(*landed);
                  return;
                }
                ++running;
              } catch (const WriteConnectionReplacedError&) {
                return giveUp();  // no later look can tell either
              } catch (...) {
                // Any other failure of a read may pass (a busy server refusing a
                // connection, a reply cut short): the looks go on to their last.
                if (!MysqlErrorUtil::isLinkFailure(std::current_exception())) {
                  LoggerUtil::instance().w("查看写入结果失败，稍后再看：" + describeError(std::current_exception()));
                }
              }
              if (attemptsLeft <= 1) return giveUp();
              QTimer::singleShot(watchSchedule().retry, QCoreApplication::instance(),
                                 [guard, write, done, gaveUp, attemptsLeft, running] {
                                   watchUnknownWrite(guard.data(), write, done, gaveUp, attemptsLeft - 1, running);
                                 });
            });
}

}  // namespace zelk
