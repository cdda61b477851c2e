// A write whose COMMIT went unanswered, as every machine handles it: it is
// reported as not yet known (never as a failure), then decided once by its
// receipt, by whichever comes first: the machine's watch or its next write,
// which waits for the decision. The decision runs `decided` once, on the
// thread that made it: the activity entry of a write that landed and the
// notice of what became of it are posted there, whatever became of the page.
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
// its verb; any other failure as it is.
inline std::exception_ptr reportedFailure(std::string_view verb, const std::exception_ptr& failure) {
  if (!MysqlErrorUtil::isCommitUnknown(failure)) return failure;
  return std::make_exception_ptr(WriteOutcomeUnknownError(verb, failure));
}

class UnknownWrite {
 public:
  using Decided = std::function<void(bool landed)>;

  // How long the next write waits for a session it ended to go.
  static constexpr int kEndWaits = 100;
  static constexpr std::chrono::milliseconds kEndWait{20};

  UnknownWrite(std::shared_ptr<WriteReceipt> receipt, Decided decided)
      : receipt_(std::move(receipt)), decided_(std::move(decided)) {}

  // The receipt of a failure of unknown outcome, made into the write to
  // decide; none for any other failure (or one without a receipt).
  static std::shared_ptr<UnknownWrite> of(const std::exception_ptr& failure, Decided decided) {
    if (!MysqlErrorUtil::isCommitUnknown(failure)) return nullptr;
    auto receipt = writeReceiptOf(failure);
    if (!receipt) return nullptr;
    return std::make_shared<UnknownWrite>(std::move(receipt), std::move(decided));
  }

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
      UnknownWrite& write;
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
  // the ones after that go ahead as after one that did not land.
  bool decide() {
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

 private:
  std::mutex mu_;
  std::condition_variable told_;  // outcome_ was set
  const std::shared_ptr<WriteReceipt> receipt_;
  const Decided decided_;
  bool deciding_ = false;  // a look runs `decided_`; outcome_ follows
  std::optional<bool> outcome_;
  std::atomic<bool> toldUndecidable_{false};
};

// How often, and how many times, the watch looks; after how many looks the
// server answered while the write's session still ran (a peer it lost sight
// of) the watch ends that session.
inline constexpr std::chrono::milliseconds kConfirmRetry{500};
inline constexpr int kConfirmAttempts = 120;
inline constexpr int kEndSessionAfter = 10;

// Looks for the decision of `write` until there is one, on the thread pool,
// retried on a timer while the server does not answer or the session still
// runs; the looks go on when the page goes (the decision posts what it
// posts). `done` runs on the UI thread while `context` lives; `gaveUp` there
// when the looks end undecided.
inline void watchUnknownWrite(QObject* context, std::shared_ptr<UnknownWrite> write,
                              std::function<void(bool landed)> done, std::function<void()> gaveUp = {},
                              int attemptsLeft = kConfirmAttempts, int stillRunning = 0) {
  QPointer<QObject> guard(context);
  runInBackground([write, end = stillRunning >= kEndSessionAfter] { return write->look(end); })
      .then(QCoreApplication::instance(),
            [guard, write, done, gaveUp, attemptsLeft, stillRunning](QFuture<std::optional<bool>> looked) {
              int running = stillRunning;
              const auto giveUp = [&] {
                if (guard && gaveUp) gaveUp();
              };
              try {
                if (const std::optional<bool> landed = looked.result()) {
                  if (guard && done) done(*landed);
                  return;
                }
                ++running;
              } catch (...) {
                if (!MysqlErrorUtil::isLinkFailure(std::current_exception())) return giveUp();
              }
              if (attemptsLeft <= 1) return giveUp();
              QTimer::singleShot(kConfirmRetry, QCoreApplication::instance(),
                                 [guard, write, done, gaveUp, attemptsLeft, running] {
                                   watchUnknownWrite(guard.data(), write, done, gaveUp, attemptsLeft - 1, running);
                                 });
            });
}

}  // namespace zelk
