// The steps the form machines (detail, linked detail, linked list) share: the
// form's candidate, "保存" as store-or-update (also after a save of unknown
// outcome), and how a failed read or write is reported. Internal to the
// generic view models. UI thread, but the writes, which run on the thread pool.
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

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/kept_write.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "view_model/generic/unknown_write.hpp"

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
// `write` carries it and is told what the update wrote. Worker thread.
template <class Traits>
void updateChanged(const typename Traits::Repository& repository, const typename Traits::Key& key,
                   const std::optional<typename Traits::Entity>& loaded, const typename Traits::Entity& candidate,
                   WriteContext& write) {
  write.setBaseline(loaded);
  Traits::update(repository, key, candidate, write);
}

// A record stored before is updated under its stored key and keeps the key it
// now holds; a new one is stored and takes the key actually stored (should
// its answer be lost, `write` holds the key its last INSERT went under).
template <class Traits>
QFuture<typename Traits::Key> storeOrUpdate(std::shared_ptr<typename Traits::Repository> repository,
                                            std::optional<typename Traits::Key> previous,
                                            std::optional<typename Traits::Entity> loaded,
                                            typename Traits::Entity candidate, std::shared_ptr<WriteContext> write) {
  return runInBackground([repository = std::move(repository), previous = std::move(previous),
                          loaded = std::move(loaded), candidate = std::move(candidate), write = std::move(write)] {
    if (previous) {
      updateChanged<Traits>(*repository, *previous, loaded, candidate, *write);
      return Traits::keyOf(candidate);
    }
    return Traits::store(*repository, candidate, *write);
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
// future fails whether or not the write was overtaken. A write of unknown
// outcome is reported in the words of `verb`, not as a failure.
template <class T>
std::optional<T> writeOutcome(const QFuture<T>& done, bool current, ErrorLine& error, QProperty<bool>& busy,
                              const Completion& completion, std::string_view verb = "保存") {
  try {
    return done.result();
  } catch (...) {
    const auto failure = reportedFailure(verb, std::current_exception());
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

// A form's save of unknown outcome, as the save after it finds it.
template <class Traits>
using KeptSave = KeptWrite<typename Traits::Key, typename Traits::Entity>;

// What the save after a write of unknown outcome writes: an update of
// `update` (none: a store) compared with `baseline`.
template <class Traits>
struct SavePlan {
  std::optional<typename Traits::Key> update;
  std::optional<typename Traits::Entity> baseline;
  typename Traits::Entity candidate;
};

// Worker: decides `earlier` first. A store that landed is updated under the
// key it landed under (the key field, while still as typed then, moves with
// it), one that did not is stored again; an update is written again against
// what is stored now.
template <class Traits>
SavePlan<Traits> planAfter(const KeptSave<Traits>& earlier,
                           const std::optional<typename Traits::Key>& previous, typename Traits::Entity candidate,
                           const std::optional<typename Traits::Entity>& storedRow) {
  const bool landed = earlier.decide();
  const auto& attempt = earlier.attempt();
  if (attempt.stores) {
    if (!landed) return {previous, storedRow, std::move(candidate)};
    if (Traits::keyOf(candidate) == *attempt.typed) candidate = Traits::withKey(candidate, *attempt.key);
    return {*attempt.key, attempt.written, std::move(candidate)};
  }
  return {previous, landed ? attempt.written : storedRow, std::move(candidate)};
}

// The save after one of unknown outcome, once that is decided (see
// planAfter), carried by `write` and logged once it committed under the name
// `name` gives for the plan and the key saved; `updated` tells when a store
// that landed became an update of it.
template <class Traits, class Name>
QFuture<typename Traits::Key> saveAfter(std::shared_ptr<typename Traits::Repository> repository,
                                        std::shared_ptr<const KeptSave<Traits>> earlier,
                                        std::optional<typename Traits::Key> previous, typename Traits::Entity candidate,
                                        std::optional<typename Traits::Entity> storedRow,
                                        std::shared_ptr<WriteContext> write,
                                        std::shared_ptr<std::optional<typename Traits::Key>> updated,
                                        ActivityLogPoster log, Name name) {
  using Key = typename Traits::Key;
  return runInBackground([repository = std::move(repository), earlier = std::move(earlier), previous,
                          candidate = std::move(candidate), storedRow = std::move(storedRow), write = std::move(write),
                          updated = std::move(updated), log = std::move(log), name = std::move(name)] {
    const auto plan = planAfter<Traits>(*earlier, previous, candidate, storedRow);
    if (earlier->attempt().stores && plan.update) *updated = *plan.update;
    const ActivityActionType action = plan.update ? ActivityActionType::update : ActivityActionType::create;
    Key saved;
    if (plan.update) {
      updateChanged<Traits>(*repository, *plan.update, plan.baseline, plan.candidate, *write);
      saved = Traits::keyOf(plan.candidate);
    } else {
      saved = Traits::store(*repository, plan.candidate, *write);
    }
    if (machineRecords<Traits>(action)) log.post(action, name(plan, saved), saved);
    return saved;
  });
}

// What a form's save of unknown outcome carried: an update of `previous`,
// else a store under the key `write` says its last INSERT went under.
template <class Traits>
WriteAttempt<typename Traits::Key, typename Traits::Entity> saveAttempt(
    const std::optional<typename Traits::Key>& previous, const typename Traits::Entity& candidate,
    std::shared_ptr<WriteContext> write) {
  using Key = typename Traits::Key;
  const Key key = previous ? *previous : write->sent<Key>().value_or(Traits::keyOf(candidate));
  WriteAttempt<Key, typename Traits::Entity> attempt(previous ? ActivityActionType::update : ActivityActionType::create,
                                                     key);
  attempt.context = std::move(write);
  attempt.stores = !previous;
  attempt.typed = Traits::keyOf(candidate);
  attempt.written = Traits::withKey(candidate, key);
  return attempt;
}

}  // namespace zelk::form_steps
