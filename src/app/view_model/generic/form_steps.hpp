// The steps the form machines (detail, linked detail, linked list) share: the
// form's candidate, "保存" as store-or-update, and how a failed read or write
// is reported. Internal to the generic view models. UI thread, but the
// store-or-update work, which runs on the thread pool.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "database/server_session.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/store_attempt.hpp"
#include "repository/update_baseline.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"

namespace zelk::form_steps {

using ErrorLine = QProperty<std::optional<QString>>;

// The form's record into `out`; the failure of the first field that does not
// parse otherwise.
template <class Entity, class Collect>
std::exception_ptr collectInto(Entity& out, Collect collect) {
  try {
    out = collect();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// The update of a stored record: only the columns in which the candidate
// differs from `loaded`, the row as the form read it (or last saved it), so a
// column the user did not change keeps what is stored, whoever stored it.
// Worker thread.
template <class Traits>
void updateChanged(const typename Traits::Repository& repository, const typename Traits::Key& key,
                   const std::optional<typename Traits::Entity>& loaded, const typename Traits::Entity& candidate) {
  const UpdateBaseline<typename Traits::Entity> baseline(loaded ? &*loaded : nullptr);
  Traits::update(repository, key, candidate);
}

// A new record's store; when it fails, `sent` holds the key its last INSERT
// went under, if the repository told (a taken key moves to the next free one).
// Worker thread.
template <class Traits>
typename Traits::Key storeNoting(const typename Traits::Repository& repository, const typename Traits::Entity& candidate,
                                 std::optional<typename Traits::Key>* sent) {
  StoreAttempt<typename Traits::Key> attempt;
  try {
    return Traits::store(repository, candidate);
  } catch (...) {
    if (sent) *sent = attempt.sent();
    throw;
  }
}

// A record stored before is updated under its stored key and keeps the key it
// now holds; a new one is stored and takes the key actually stored.
template <class Traits>
QFuture<typename Traits::Key> storeOrUpdate(std::shared_ptr<typename Traits::Repository> repository,
                                            std::optional<typename Traits::Key> previous,
                                            std::optional<typename Traits::Entity> loaded,
                                            typename Traits::Entity candidate,
                                            std::shared_ptr<std::optional<typename Traits::Key>> sent = nullptr) {
  return runInBackground([repository = std::move(repository), previous = std::move(previous),
                          loaded = std::move(loaded), candidate = std::move(candidate), sent = std::move(sent)] {
    if (previous) {
      updateChanged<Traits>(*repository, *previous, loaded, candidate);
      return Traits::keyOf(candidate);
    }
    return storeNoting<Traits>(*repository, candidate, sent.get());
  });
}

// A read that failed: shown on the error line and logged with its reason on
// the same line (the user's text), the failure's own text as the detail.
// The user's text of a failure, never empty (a log line must not end in "失败: ").
inline std::string failureReason(const std::exception_ptr& failure) {
  std::string reason = zelkErrorMessage(failure);
  if (reason.empty()) reason = "发生未知错误，请重试";
  return reason;
}

inline void reportReadFailure(ErrorLine& error, const std::exception_ptr& failure, const char* logText) {
  const std::string reason = failureReason(failure);
  error = QString::fromStdString(reason);
  LoggerUtil::instance().e(std::string(logText) + reason, failure);
}

// A write's result, or none when it failed: then the failure is on the error
// line only while the write is current, `busy` is cleared and the caller's
// future fails whether or not the write was overtaken.
template <class T>
std::optional<T> writeOutcome(const QFuture<T>& done, bool current, ErrorLine& error, QProperty<bool>& busy,
                              const Completion& completion) {
  try {
    return done.result();
  } catch (...) {
    const auto failure = std::current_exception();
    if (current) error = QString::fromStdString(zelkErrorMessage(failure));
    busy = false;
    completion.fail(failure);
    return std::nullopt;
  }
}

// The end of a write that succeeded: with `reload`, once `machine` (a QObject
// with refresh()) has read its rows again; then `busy` is cleared and the
// caller's future resolves.
template <class Machine>
void finishWrite(Machine* machine, bool reload, QProperty<bool>& busy, const Completion& completion) {
  if (!reload) {
    busy = false;
    completion.succeed();
    return;
  }
  machine->refresh().then(QCoreApplication::instance(), guardedBy(machine, [&busy, completion] {
                            busy = false;
                            completion.succeed();
                          }));
}

// "保存" while the session of an earlier save of unknown outcome still runs on
// the server, although it was told to end.
class StoreUndecidedError : public StateError {
 public:
  StoreUndecidedError() : StateError("上次保存的结果尚未确定，请稍后再保存") {}
};

// A store whose COMMIT went unanswered may have landed. Its outcome is final
// once the server's session of that write has ended (a COMMIT still on its way
// lands, or not, before that); then a read by the key the INSERT was sent
// under tells. The form's own watch and the next "保存" both decide it:
// whichever comes first decides, once, and a write it finds landed is logged
// then, whatever became of the page. Shared by the UI thread and workers.
template <class Traits>
class UnknownStore {
 public:
  using Repository = typename Traits::Repository;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;
  // The row that landed, or none: nothing did.
  using Decision = std::optional<Entity>;

  // How long the next save waits for a session it ended to go.
  static constexpr int kEndWaits = 100;
  static constexpr std::chrono::milliseconds kEndWait{20};

  UnknownStore(Key key, std::optional<std::uint32_t> session, ActivityLogPoster log, bool posts)
      : key_(std::move(key)), session_(session), log_(std::move(log)), posts_(posts) {}

  const Key& key() const { return key_; }

  // Worker. The decision, or none while the write's session still runs; with
  // `end` that session is ended first (the server rolls back what it did not
  // commit). Throws when the server does not answer.
  std::optional<Decision> look(const Repository& repository, bool end) {
    std::lock_guard lock(mu_);
    if (decision_) return decision_;
    if (session_) {
      if (end) server_session::end(*session_);
      if (server_session::alive(*session_)) return std::nullopt;
    }
    Decision row = Traits::get(repository, key_);
    decision_ = row;
    if (row && posts_) {
      log_.post(ActivityActionType::create, entityNameBestEffort([&] { return recordName<Traits>(*row, key_); }, ""));
    }
    return decision_;
  }

  // Worker, before the next save writes: the user saves again, so a session
  // that still runs is ended now rather than waited for.
  Decision decide(const Repository& repository) {
    for (int i = 0; i < kEndWaits; ++i) {
      if (auto decided = look(repository, i == 0)) return *decided;
      std::this_thread::sleep_for(kEndWait);
    }
    throw StoreUndecidedError();
  }

 private:
  std::mutex mu_;
  const Key key_;
  const std::optional<std::uint32_t> session_;
  const ActivityLogPoster log_;
  const bool posts_;
  std::optional<Decision> decision_;
};

// How often, and how many times, the watch looks; after how many looks the
// server answered while the write's session still ran (a peer it lost sight
// of) the watch ends that session.
inline constexpr std::chrono::milliseconds kConfirmRetry{500};
inline constexpr int kConfirmAttempts = 120;
inline constexpr int kEndSessionAfter = 10;

// Looks for the decision of `store` until there is one, on the thread pool,
// retried on a timer while the server does not answer or the session still
// runs; the looks go on when the page goes, so a write that landed is logged.
// `decided` runs on the UI thread while context lives.
template <class Traits>
void watchUnknownStore(QObject* context, std::shared_ptr<typename Traits::Repository> repository,
                       std::shared_ptr<UnknownStore<Traits>> store,
                       std::function<void(typename UnknownStore<Traits>::Decision)> decided,
                       int attemptsLeft = kConfirmAttempts, int stillRunning = 0) {
  using Look = std::optional<typename UnknownStore<Traits>::Decision>;
  QPointer<QObject> guard(context);
  runInBackground([repository, store, end = stillRunning >= kEndSessionAfter] { return store->look(*repository, end); })
      .then(QCoreApplication::instance(), [guard, repository, store, decided, attemptsLeft, stillRunning](QFuture<Look> done) {
        int running = stillRunning;
        try {
          if (Look look = done.result()) {
            if (guard) decided(std::move(*look));
            return;
          }
          ++running;
        } catch (...) {
          if (!MysqlErrorUtil::isLinkFailure(std::current_exception())) return;
        }
        if (attemptsLeft <= 1) return;
        QTimer::singleShot(kConfirmRetry, QCoreApplication::instance(), [guard, repository, store, decided, attemptsLeft, running] {
          watchUnknownStore<Traits>(guard.data(), repository, store, decided, attemptsLeft - 1, running);
        });
      });
}

}  // namespace zelk::form_steps
