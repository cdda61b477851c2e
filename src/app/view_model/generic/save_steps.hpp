// What a form's "保存" writes, shared by the main form, the one-row tab and a
// tab's row dialog: store or update, the update of only what changed (nothing
// changed: no write, no log), and the save after one of unknown outcome,
// planned once that is decided. The writes run on the thread pool.
#pragma once

#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/unknown_write.hpp"

namespace zelk::form_steps {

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

// An update of a record to what it already holds (its baseline): it is
// still sent, so a row deleted meanwhile fails the save, but it writes
// nothing and so is not logged.
template <class Entity, class Key>
bool changesNothing(const std::optional<Key>& update, const std::optional<Entity>& baseline, const Entity& candidate) {
  return update && baseline && sameStoredValues(candidate, *baseline);
}

// A record stored before is updated under its stored key and keeps the key it
// now holds; a new one is stored and takes the key actually stored (should
// its answer be lost, `write` holds the key its last INSERT went under).
// `before` runs on the worker first (what the entry needs to know before the
// write commits), `written` there after a write that succeeded (its entry).
template <class Traits>
QFuture<typename Traits::Key> storeOrUpdate(std::shared_ptr<typename Traits::Repository> repository,
                                            std::optional<typename Traits::Key> previous,
                                            std::optional<typename Traits::Entity> loaded,
                                            typename Traits::Entity candidate, std::shared_ptr<WriteContext> write,
                                            std::function<void()> before = {},
                                            std::function<void(const typename Traits::Key&)> written = {}) {
  return runInBackground([repository = std::move(repository), previous = std::move(previous),
                          loaded = std::move(loaded), candidate = std::move(candidate), write = std::move(write),
                          before = std::move(before), written = std::move(written)] {
    if (before) before();
    const typename Traits::Key key = [&]() -> typename Traits::Key {
      if (!previous) return Traits::store(*repository, candidate, *write);
      updateChanged<Traits>(*repository, *previous, loaded, candidate, *write);
      return Traits::keyOf(candidate);
    }();
    if (written) written(key);
    return key;
  });
}

// A form's save of unknown outcome, as the save after it finds it.
template <class Traits>
using UnknownSave = UnknownWriteOf<typename Traits::Key, typename Traits::Entity>;

// What the save after a write of unknown outcome writes: an update of
// `update` (none: a store) compared with `baseline`.
template <class Traits>
struct SavePlan {
  std::optional<typename Traits::Key> update;
  std::optional<typename Traits::Entity> baseline;
  typename Traits::Entity candidate;
};

// `row` under `key`: the table's own withKey, else its key columns by name.
template <class Traits>
typename Traits::Entity keyedAs(const typename Traits::Entity& row, const typename Traits::Key& key) {
  if constexpr (requires { Traits::withKey(row, key); }) {
    return Traits::withKey(row, key);
  } else {
    return rekeyed(row, key);
  }
}

// The save after a new record's store that landed under `stored` (typed as
// `typed`, landed as `landed`): the update of that row, compared with what
// landed, so a save that changes nothing writes nothing; the key field,
// while still as typed then, moves with it. Every form machine and the
// tab's row dialog save so.
template <class Traits>
SavePlan<Traits> planOverLandedStore(typename Traits::Entity candidate, const typename Traits::Key& stored,
                                     const typename Traits::Key& typed, const typename Traits::Entity& landed) {
  if (Traits::keyOf(candidate) == typed) candidate = keyedAs<Traits>(candidate, stored);
  return {stored, landed, std::move(candidate)};
}

// Worker: decides `earlier` first. A store that landed is updated under the
// key it landed under (see planOverLandedStore), one that did not is stored
// again; an update that landed is written again against what landed, under
// the key it left the row at (a renumbering one: the new key); one that did
// not, against what is stored now; after a
// delete that landed the record is stored again. A write of another kind
// (foreign) leaves the save as it was.
template <class Traits>
SavePlan<Traits> planAfter(const UnknownSave<Traits>& earlier,
                           const std::optional<typename Traits::Key>& previous, typename Traits::Entity candidate,
                           const std::optional<typename Traits::Entity>& storedRow) {
  const bool landed = earlier.decide();
  const auto& attempt = earlier.attempt();
  if (attempt.foreign) return {previous, storedRow, std::move(candidate)};
  // A new record's store that did not land is stored again (also where the form's row went meanwhile).
  if (!landed) return attempt.stores ? SavePlan<Traits>{std::nullopt, std::nullopt, std::move(candidate)}
                                     : SavePlan<Traits>{previous, storedRow, std::move(candidate)};
  switch (attempt.action) {
    case ActivityActionType::create:
      if (!attempt.stores || !attempt.key || !attempt.typed || !attempt.written) break;
      return planOverLandedStore<Traits>(std::move(candidate), *attempt.key, *attempt.typed, *attempt.written);
    case ActivityActionType::update:
      // A stored row is updated where it landed (a renumbered one is no longer at its old key); a new one is stored.
      return {previous ? attempt.landedAt() : std::nullopt, attempt.written, std::move(candidate)};
    case ActivityActionType::delete_:
      // The row is gone: the form's record is new again.
      return {std::nullopt, std::nullopt, std::move(candidate)};
    case ActivityActionType::copy:
      break;  // a copy made another row; this one is as stored
  }
  return {previous, storedRow, std::move(candidate)};
}

// The save after one of unknown outcome, once that is decided (see
// planAfter), carried by `write` and logged once it committed under the name
// `name` gives for the plan and the key saved (`before` runs once it is planned,
// before it writes); `planned` tells what it wrote: the update of that key, or
// (none) a store, so that should its own answer be lost it is kept as what it was.
template <class Traits, class Name>
QFuture<typename Traits::Key> saveAfter(std::shared_ptr<typename Traits::Repository> repository,
                                        std::shared_ptr<const UnknownSave<Traits>> earlier,
                                        std::optional<typename Traits::Key> previous, typename Traits::Entity candidate,
                                        std::optional<typename Traits::Entity> storedRow,
                                        std::shared_ptr<WriteContext> write,
                                        std::shared_ptr<std::optional<std::optional<typename Traits::Key>>> planned,
                                        ActivityLogPoster log, Name name,
                                        std::function<void(const SavePlan<Traits>&)> before = {}) {
  using Key = typename Traits::Key;
  return runInBackground([repository = std::move(repository), earlier = std::move(earlier), previous,
                          candidate = std::move(candidate), storedRow = std::move(storedRow), write = std::move(write),
                          planned = std::move(planned), log = std::move(log), name = std::move(name),
                          before = std::move(before)] {
    const auto plan = planAfter<Traits>(*earlier, previous, candidate, storedRow);
    if (before) before(plan);
    *planned = plan.update;
    const ActivityActionType action = plan.update ? ActivityActionType::update : ActivityActionType::create;
    Key saved;
    if (plan.update) {
      updateChanged<Traits>(*repository, *plan.update, plan.baseline, plan.candidate, *write);
      saved = Traits::keyOf(plan.candidate);
    } else {
      saved = Traits::store(*repository, plan.candidate, *write);
    }
    if (machineRecords<Traits>(action) && !changesNothing(plan.update, plan.baseline, plan.candidate)) {
      log.post(action, name(plan, saved), saved);
    }
    return saved;
  });
}

// What a form's save of unknown outcome carried: an update of `previous`
// (one that changed the key moved the row to the candidate's key), else a
// store under the key `write` says its last INSERT went under.
template <class Traits>
WriteAttempt<typename Traits::Key, typename Traits::Entity> saveAttempt(
    const std::optional<typename Traits::Key>& previous, const typename Traits::Entity& candidate,
    std::shared_ptr<WriteContext> write) {
  using Key = typename Traits::Key;
  const Key typed = Traits::keyOf(candidate);
  const Key key = previous ? *previous : write->sent<Key>().value_or(typed);
  WriteAttempt<Key, typename Traits::Entity> attempt(previous ? ActivityActionType::update : ActivityActionType::create,
                                                     key);
  attempt.context = std::move(write);
  attempt.stores = !previous;
  attempt.typed = typed;
  if (previous && !(typed == *previous)) attempt.renumbered = typed;
  attempt.written = Traits::withKey(candidate, *attempt.landedAt());
  return attempt;
}

}  // namespace zelk::form_steps
