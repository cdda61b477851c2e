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

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/insert_noting_key.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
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
  Traits::update(repository, key, candidate, &write);
}
template <class Traits>
void updateChanged(const typename Traits::Repository& repository, const typename Traits::Key& key,
                   const std::optional<typename Traits::Entity>& loaded, const typename Traits::Entity& candidate) {
  WriteContext write;
  updateChanged<Traits>(repository, key, loaded, candidate, write);
}

// A new record's store; when it fails, `sent` holds the key its last INSERT
// went under, if the repository told (a taken key moves to the next free one).
// Worker thread.
template <class Traits>
typename Traits::Key storeNoting(const typename Traits::Repository& repository, const typename Traits::Entity& candidate,
                                 std::optional<typename Traits::Key>* sent, WriteContext& write) {
  return insertNotingKey<typename Traits::Key>(
      write, [&] { return Traits::store(repository, candidate, &write); }, sent);
}
template <class Traits>
typename Traits::Key storeNoting(const typename Traits::Repository& repository, const typename Traits::Entity& candidate,
                                 std::optional<typename Traits::Key>* sent) {
  WriteContext write;
  return storeNoting<Traits>(repository, candidate, sent, write);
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

// A form's save of unknown outcome: what it wrote, and under which key.
template <class Traits>
struct PendingSave {
  std::shared_ptr<UnknownWrite> write;
  typename Traits::Key key;         // a store: the key its INSERT went under; an update: the stored key
  bool store;                       // a new record's store, not an update
  typename Traits::Entity written;  // the record as the save sent it, under `key`
  typename Traits::Key typed;       // the form's key then (a taken one moves on)
};

// The save of `candidate` whose failure is `failure`, when that is of unknown
// outcome and can be decided: an update of `previous`, else a store sent
// under `sent`. Its decision logs it under `name` when it landed and tells
// the user either way.
template <class Traits, class Name>
std::shared_ptr<PendingSave<Traits>> pendingSave(const std::exception_ptr& failure, ActivityLogPoster log,
                                                 const std::optional<typename Traits::Key>& previous,
                                                 const typename Traits::Entity& candidate,
                                                 const std::optional<typename Traits::Key>& sent, Name name) {
  using Key = typename Traits::Key;
  const Key key = previous ? *previous : sent.value_or(Traits::keyOf(candidate));
  const auto written = Traits::withKey(candidate, key);
  const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
  const std::optional<std::string> number = previous ? std::nullopt : storedNumber(Traits::keyOf(candidate), key);
  auto write = UnknownWrite::of(failure, [log, action, key, written, name, number](bool landed) {
    if (!landed) return log.tellNotLanded("保存");
    // Nobody logged it: a use case that logs its own writes logs only those it saw commit.
    log.post(action, entityNameBestEffort([&] { return name(key, written); }, ""));
    log.tellLanded("保存", number);
  });
  if (!write) return nullptr;
  return std::make_shared<PendingSave<Traits>>(PendingSave<Traits>{std::move(write), key, !previous, written,
                                                                   Traits::keyOf(candidate)});
}

// What the save after a pending one writes: an update of `update` (none:
// a store) compared with `baseline`.
template <class Traits>
struct SavePlan {
  std::optional<typename Traits::Key> update;
  std::optional<typename Traits::Entity> baseline;
  typename Traits::Entity candidate;
};

// Worker: decides `pending` first. A store that landed is updated under the
// key it landed under (the key field, while still as typed then, moves with
// it), one that did not is stored again; an update is written again against
// what is stored now.
template <class Traits>
SavePlan<Traits> planAfter(const PendingSave<Traits>& pending, const std::optional<typename Traits::Key>& previous,
                           typename Traits::Entity candidate,
                           const std::optional<typename Traits::Entity>& storedRow) {
  const bool landed = pending.write->decide();
  if (pending.store) {
    if (!landed) return {previous, storedRow, std::move(candidate)};
    if (Traits::keyOf(candidate) == pending.typed) candidate = Traits::withKey(candidate, pending.key);
    return {pending.key, pending.written, std::move(candidate)};
  }
  return {previous, landed ? std::optional<typename Traits::Entity>(pending.written) : storedRow, std::move(candidate)};
}

}  // namespace zelk::form_steps
