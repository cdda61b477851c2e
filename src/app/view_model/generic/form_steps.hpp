// The steps the form machines (detail, linked detail, linked list) share: the
// form's candidate, "保存" as store-or-update, and how a failed read or write
// is reported. Internal to the generic view models. UI thread, but the
// store-or-update work, which runs on the thread pool.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/update_baseline.hpp"
#include "view_model/generic/run_counter.hpp"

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

// A record stored before is updated under its stored key and keeps the key it
// now holds; a new one is stored and takes the key actually stored.
template <class Traits>
QFuture<typename Traits::Key> storeOrUpdate(std::shared_ptr<typename Traits::Repository> repository,
                                            std::optional<typename Traits::Key> previous,
                                            std::optional<typename Traits::Entity> loaded,
                                            typename Traits::Entity candidate) {
  return runInBackground([repository = std::move(repository), previous = std::move(previous),
                          loaded = std::move(loaded), candidate = std::move(candidate)] {
    if (previous) {
      updateChanged<Traits>(*repository, *previous, loaded, candidate);
      return Traits::keyOf(candidate);
    }
    return Traits::store(*repository, candidate);
  });
}

// A read that failed: shown on the error line and logged with its reason on
// the same line (the user's text), the failure's own text as the detail.
inline void reportReadFailure(ErrorLine& error, const std::exception_ptr& failure, const char* logText) {
  const std::string reason = zelkErrorMessage(failure);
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

// How often, and how many times, a store of unknown outcome is looked for
// while the server does not answer.
inline constexpr std::chrono::milliseconds kConfirmRetry{500};
inline constexpr int kConfirmAttempts = 120;

// A store whose COMMIT went unanswered may have landed. The record is read by
// the key it was stored under once the server answers again (a read that
// fails on the connection is tried again later); found runs on the UI thread,
// while context lives, when the row is there, so that the next "保存" updates
// it instead of inserting it a second time.
template <class Traits>
void confirmUnknownStore(QObject* context, std::shared_ptr<typename Traits::Repository> repository,
                         typename Traits::Key key, std::function<void(typename Traits::Entity)> found,
                         int attemptsLeft = kConfirmAttempts) {
  using Entity = typename Traits::Entity;
  runInBackground([repository, key] { return Traits::get(*repository, key); })
      .then(QCoreApplication::instance(),
            guardedBy(context, [context, repository, key, found, attemptsLeft](QFuture<std::optional<Entity>> done) {
              try {
                if (std::optional<Entity> row = done.result()) found(std::move(*row));
              } catch (...) {
                if (attemptsLeft <= 1 || !MysqlErrorUtil::isLinkFailure(std::current_exception())) return;
                QTimer::singleShot(kConfirmRetry, context, [context, repository, key, found, attemptsLeft] {
                  confirmUnknownStore<Traits>(context, repository, key, found, attemptsLeft - 1);
                });
              }
            }));
}

}  // namespace zelk::form_steps
