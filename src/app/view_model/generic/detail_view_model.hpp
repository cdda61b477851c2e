// The machine of every main detail form: a new record from the repository's
// defaults, or the stored one by key; "保存" stores a record that was never
// stored and updates it by its stored key otherwise.
//
// A table supplies a Traits type:
//   using Repository, Key, Entity;
//   static constexpr const char* kModule;            // activity-log module (the table)
//   static Entity create(const Repository&);         // unsaved, with the next free key
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static Key store(const Repository&, const Entity&, WriteContext&);  // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&, WriteContext&);
//   static Key keyOf(const Entity&);
//   static Entity withKey(Entity, const Key&);
//   static std::string entityName(const Entity&, const Key&);  // the log's name, or:
//   using ListTraits = ...;  // the table's list (same repository and entity): a save
//                            // is logged under the name that list shows for the row
//   static void validate(const Entity&);             // optional: throws to refuse a save
// The subclass writes the form: applyCandidate and collectCandidate, and
// settleCandidate where it can show the store's changes alone.
// Repository calls run on the thread pool; state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/write_line.hpp"
#include "view_model/generic/machine_decisions.hpp"
#include "view_model/generic/save_steps.hpp"
#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/settle_form.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

template <class Traits>
class DetailViewModel : public QObject, public FieldControllerMixin {
 public:
  using Repository = typename Traits::Repository;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  DetailViewModel()
      : DetailViewModel(ServiceLocator::instance().getShared<Repository>(),
                        ServiceLocator::instance().getShared<EventBus>()) {}
  DetailViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : repository_(std::move(repository)), log_(std::move(bus), Traits::kModule) {}

  // The key the record is stored under; none while it is new.
  QProperty<std::optional<Key>> storedKey;
  QProperty<std::optional<Entity>> record;
  QProperty<bool> loading{false};
  QProperty<bool> busy{false};
  WriteLine error;

  // No key: a new record from the repository's defaults. A failure sets
  // `error`, is logged and passed on; "保存" is refused until a load succeeds.
  // After a new record's store of unknown outcome that no save has used
  // since (the page that made it may have gone), the new page is its retry:
  // it waits for the decision, and a store that landed opens as the record
  // it landed as (the next save updates it); one that did not opens as it
  // was typed, under the key a new record takes now.
  QFuture<void> initSignals(std::optional<Key> key) {
    const RunCounter::Ticket ticket = loads_.take();
    loaded_ = false;
    loading = true;
    error = std::nullopt;
    auto repository = repository_;
    Completion completion;
    auto earlier = key ? nullptr : Unknown::find(newRecord(), this);
    if (earlier && !earlier->attempt().stores) earlier = nullptr;
    using Opened = std::pair<Entity, bool>;  // the form's row, and whether it is the landed store's
    runInBackground([repository, key, earlier, listedBy = listedBy_] {
      if (!key) {
        if (earlier && earlier->decide()) return Opened(*earlier->attempt().written, true);
        Entity row = Traits::create(*repository);
        if (earlier) row = Traits::withKey(*earlier->attempt().written, Traits::keyOf(row));
        return Opened(std::move(row), false);
      }
      auto row = Traits::get(*repository, *key);
      if (!row) throw RecordNotFoundException();
      // As the list shows it: a save whose own read of that fails is named so.
      listedBy->read(*repository, row, key, *key);
      return Opened(std::move(*row), false);
    }).then(QCoreApplication::instance(), guardedBy(this, [this, ticket, key, earlier,
                                                           completion](QFuture<Opened> done) {
              if (!loads_.isCurrent(ticket)) {
                completion.succeed();
                return;
              }
              try {
                auto [row, landed] = done.result();
                if (earlier) Unknown::clear(earlier);
                const std::optional<Key> stored = landed ? earlier->attempt().key : key;
                record = row;
                storedKey = stored;
                storedRow_ = stored ? std::optional<Entity>(row) : std::nullopt;
                applyCandidate(row);
                loaded_ = true;
                completion.succeed();
              } catch (...) {
                const auto failure = std::current_exception();
                form_steps::reportReadFailure(error, failure, "加载记录失败: ");
                completion.fail(failure);
              }
              loading = false;
            }));
    return completion.future();
  }

  // The key the store returns is the one applied to the record, the form's
  // key field, `storedKey` and the activity log. An update writes only the
  // columns changed since the record was loaded (or last saved); the form
  // keeps what was typed while the save ran. After a save of unknown outcome
  // the next save first waits for its decision: a row that landed is
  // updated (under the key it landed under), never stored a second time.
  QFuture<void> persist() {
    if (busy.value()) return failedFuture<void>(std::make_exception_ptr(BusyException()));
    if (!loaded_) return failedFuture<void>(std::make_exception_ptr(RecordNotLoadedError()));
    Entity candidate;
    if (auto refused = form_steps::collectInto(candidate, [this] {
          Entity collected = collectCandidate();
          if constexpr (requires { Traits::validate(collected); }) Traits::validate(collected);
          return collected;
        })) {
      error = QString::fromStdString(zelkErrorMessage(refused));
      return failedFuture<void>(refused);
    }
    const RunCounter::Ticket ticket = loads_.value();
    const std::optional<Key> previous = storedKey.value();
    busy = true;
    error = std::nullopt;
    Completion completion;
    const auto earlier = Unknown::find(previous ? rowSubjects<Traits>(*previous) : std::vector{newRecord()}, this);
    // What the save carries; should its answer be lost, the key its INSERT went under and its receipt.
    auto write = std::make_shared<WriteContext>();
    // Set when the save after a store that landed became an update of it.
    auto planned = std::make_shared<std::optional<std::optional<Key>>>();
    // The name the list showed the row by, read on the worker before the write: the
    // entry's name is fixed before the write commits, whatever the server does after it.
    // Written there before the write's future finishes, read after it.
    auto listed = std::make_shared<std::optional<std::string>>();
    const auto savedName = [listed](const form_steps::SavePlan<Traits>& plan, const Key& saved) {
      return savedRecordName<Traits>(*listed, Traits::withKey(plan.candidate, saved), saved);
    };
    const auto readListed = [repository = repository_, listed,
                             listedBy = listedBy_](const form_steps::SavePlan<Traits>& plan) {
      *listed = listedBy->read(*repository, plan.baseline, plan.update, Traits::keyOf(plan.candidate));
    };
    QFuture<Key> saving = earlier ? form_steps::saveAfter<Traits>(repository_, earlier, previous, candidate, storedRow_,
                                                                 write, planned, log_, savedName, readListed)
                                 : storeOrUpdate(previous, candidate, write, listed);
    // Not guarded by the form alone: a write of unknown outcome is kept and
    // watched, and logged when it landed, also when the page went meanwhile.
    saving.then(QCoreApplication::instance(), [self = QPointer<DetailViewModel>(this), log = log_, ticket, candidate,
                                              previous, write, planned, earlier, listed,
                                              completion](QFuture<Key> done) {
      // What the save wrote, once planned after an earlier one: an update of that key, or a store.
      const std::optional<Key> updatedKey = planned->has_value() ? **planned : previous;
      // The earlier write was decided for this save: when it landed the form
      // holds it, whatever became of this save.
      ended(futureError(done), self, earlier, ticket, log, updatedKey, candidate, write, *listed);
      if (self) self->settleWrite(done, ticket, candidate, completion);
    });
    return completion.future();
  }

 protected:
  // A dialog stored some columns of the loaded record itself (a DBC row's
  // translations): `stored` sets them as stored in the next save's baseline,
  // so that save neither writes nor logs them again unless they change.
  void baselineTakes(const std::function<void(Entity&)>& stored) {
    if (storedRow_) stored(*storedRow_);
  }

  virtual void applyCandidate(const Entity& row) = 0;
  virtual Entity collectCandidate() const = 0;
  // After a save of `saved`, stored as `stored`: the form shows what the
  // store changed (the key of a retry) and nothing else, so what was typed
  // while the save ran stays. The record form over the controllers settles
  // it; a form without one, or one that shows the record otherwise than as
  // stored, overrides this.
  virtual void settleCandidate(const Entity& saved, const Entity& stored) {
    settleForm(*this, saved, stored, [this](const Entity& row) { applyCandidate(row); });
  }

 private:
  // The saves of unknown outcome, each about the record it saved: the row
  // stored under its key, or the table's new record (none).
  using Unknown = UnknownWritesOf<Key, Entity>;
  // The record before it is stored (a new record's store is also kept about the row it went to write).
  static WriteSubject newRecord() { return WriteSubject::newRecord(Traits::kModule); }
  using UnknownSave = typename Unknown::Write;
  using Decisions = MachineDecisions<Key, Entity>;

  // The end of a save of `candidate` on the UI thread, for the writes of
  // unknown outcome: the earlier save it waited for reaches the form; when
  // its own `failure` is of unknown outcome, it is kept about the record it
  // saved (an update of `previous`, else a store under the key `write` tells)
  // and watched; once decided, and nothing newer was saved or loaded
  // meanwhile, the form takes what landed. Its entry, should it have landed,
  // is named as the row was listed before the write.
  static void ended(const std::exception_ptr& failure, QPointer<DetailViewModel> self,
                    const std::shared_ptr<const UnknownSave>& earlier, RunCounter::Ticket ticket, ActivityLogPoster log,
                    const std::optional<Key>& previous, const Entity& candidate, std::shared_ptr<WriteContext> write,
                    std::optional<std::string> listed) {
    auto attempt = form_steps::saveAttempt<Traits>(previous, candidate, std::move(write));
    auto subjects = writtenSubjects<Traits>(attempt, newRecord());
    Decisions::ended(self.data(), earlier, failure, std::move(subjects), std::move(attempt),
                     {std::move(log),
                      [listed = std::move(listed)](const typename Unknown::Attempt& attempt) {
                        return savedRecordName<Traits>(listed, *attempt.written, *attempt.landedAt());
                      }},
                     self ? &self->error : nullptr,
                     {.current = [self, ticket] { return self->loads_.isCurrent(ticket); },
                      .landed = [self, ticket](const UnknownSave& kept) { self->holdLanded(ticket, kept); },
                      // A store that did not land where the form's row went meanwhile (deleted): the record is new again.
                      .notLanded =
                          [self](const UnknownSave& kept) {
                            const auto& attempt = kept.attempt();
                            if (attempt.stores && self->storedKey.value() == attempt.key) {
                              self->storedKey = std::nullopt;
                              self->storedRow_ = std::nullopt;
                            }
                          }});
  }

  // The store or update of a save, logged once it committed under the name
  // the row was listed by before it (`listed`, read on the worker first).
  QFuture<Key> storeOrUpdate(const std::optional<Key>& previous, const Entity& candidate,
                             std::shared_ptr<WriteContext> write, std::shared_ptr<std::optional<std::string>> listed) {
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    const bool posts = machineRecords<Traits>(action) && !form_steps::changesNothing(previous, storedRow_, candidate);
    const std::optional<Entity> baseline = previous ? storedRow_ : std::nullopt;
    return form_steps::storeOrUpdate<Traits>(
        repository_, previous, baseline, candidate, std::move(write),
        [repository = repository_, baseline, previous, candidate, listed, listedBy = listedBy_] {
          *listed = listedBy->read(*repository, baseline, previous, Traits::keyOf(candidate));
        },
        postWhenWritten<Key>(log_, action, posts, [listed, candidate](const Key& saved) {
          return savedRecordName<Traits>(*listed, Traits::withKey(candidate, saved), saved);
        }));
  }

  // The end of a save on the UI thread: the stored record, or the failure.
  void settleWrite(QFuture<Key>& done, RunCounter::Ticket ticket, const Entity& candidate, const Completion& completion) {
    const bool current = loads_.isCurrent(ticket);
    const auto saved = form_steps::writeOutcome(done, current, error, busy, completion);
    if (!saved) return;
    const Entity stored = Traits::withKey(candidate, *saved);
    if (current) {
      record = stored;
      storedKey = *saved;
      storedRow_ = stored;
      settleCandidate(candidate, stored);
    }
    completion.succeed();
    busy = false;
  }

  // A save of unknown outcome that landed, while the form still shows the
  // record it saved: a store makes the form hold a stored record (its key is
  // shown; the next save updates it), and the row as it landed is what the
  // next save compares with.
  void holdLanded(RunCounter::Ticket ticket, const UnknownSave& kept) {
    if (!loads_.isCurrent(ticket)) return;
    holdLandedSave(
        kept.attempt(), storedKey.value().has_value(), [this](const Entity& landed) { storedRow_ = landed; },
        [this](const Key& key, const Entity& landed) {
          storedRow_ = landed;
          const Entity shown = collectedOr(landed);
          record = landed;
          storedKey = key;
          settleCandidate(shown, Traits::withKey(shown, key));
        });
  }

  // The form's record as typed now, or `fallback` when a field does not parse.
  Entity collectedOr(const Entity& fallback) const {
    try {
      return collectCandidate();
    } catch (...) {
      return fallback;
    }
  }

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  // The name the list showed the stored row by when last read.
  std::shared_ptr<ListedNameOf<Traits>> listedBy_ = std::make_shared<ListedNameOf<Traits>>();
  RunCounter loads_;
  bool loaded_ = false;
  // The row as stored when loaded or last saved: what an update compares
  // with. Not `record`, which a form may move on before a save.
  std::optional<Entity> storedRow_;
};

}  // namespace zelk
