// The machine of every main detail form: a new record from the repository's
// defaults, or the stored one by key; "保存" stores a record that was never
// stored and updates it by its stored key otherwise.
//
// A table supplies a Traits type:
//   using Repository, Key, Entity;
//   static constexpr const char* kModule;            // activity-log module (the table)
//   static Entity create(const Repository&);         // unsaved, with the next free key
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static Key store(const Repository&, const Entity&);            // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&);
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
#include <memory>
#include <optional>
#include <utility>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/settle_form.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "widget/form/field_controller_mixin.hpp"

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
  QProperty<std::optional<QString>> error;

  // No key: a new record from the repository's defaults. A failure sets
  // `error`, is logged and passed on; "保存" is refused until a load succeeds.
  QFuture<void> initSignals(std::optional<Key> key) {
    const RunCounter::Ticket ticket = loads_.take();
    loaded_ = false;
    pending_.reset();  // that record's watch goes on without this form
    loading = true;
    error = std::nullopt;
    auto repository = repository_;
    Completion completion;
    runInBackground([repository, key] {
      if (!key) return Traits::create(*repository);
      auto row = Traits::get(*repository, *key);
      if (!row) throw RecordNotFoundException();
      return std::move(*row);
    }).then(QCoreApplication::instance(), guardedBy(this, [this, ticket, key, completion](QFuture<Entity> done) {
              if (!loads_.isCurrent(ticket)) {
                completion.succeed();
                return;
              }
              try {
                Entity row = done.result();
                record = row;
                storedKey = key;
                storedRow_ = key ? std::optional<Entity>(row) : std::nullopt;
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
    const std::shared_ptr<Pending> pending = pending_;
    auto sent = std::make_shared<std::optional<Key>>();
    // Set when the save after a store that landed became an update of it.
    auto updated = std::make_shared<std::optional<Key>>();
    QFuture<Key> write = pending ? afterUnknownWrite(pending, previous, candidate, sent, updated)
                                 : storeOrUpdate(previous, candidate, sent);
    // Not guarded by the form alone: a write of unknown outcome is watched,
    // and logged when it landed, also when the page went meanwhile.
    write.then(QCoreApplication::instance(), [self = QPointer<DetailViewModel>(this), repository = repository_,
                                              log = log_, ticket, candidate, previous, sent, updated, pending,
                                              completion](QFuture<Key> done) {
      const std::optional<Key> updatedKey = updated->has_value() ? *updated : previous;
      // The earlier store landed: the form holds it, whatever became of this save.
      if (self && updated->has_value()) self->holdLanded(ticket, *pending);
      if (auto unknown = unknownWrite(futureError(done), repository, log, updatedKey, candidate, *sent)) {
        if (self) {
          self->watchWrite(ticket, unknown);
        } else {
          watchUnknownWrite(nullptr, unknown->write, nullptr);
        }
      }
      if (self) self->settleWrite(done, ticket, candidate, completion);
    });
    return completion.future();
  }

 protected:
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
  using Pending = form_steps::PendingSave<Traits>;

  // A save that failed of unknown outcome, to decide; none for any other failure.
  static std::shared_ptr<Pending> unknownWrite(const std::exception_ptr& failure, std::shared_ptr<Repository> repository,
                                               ActivityLogPoster log, const std::optional<Key>& previous,
                                               const Entity& candidate, const std::optional<Key>& sent) {
    return form_steps::pendingSave<Traits>(failure, std::move(log), previous, candidate, sent,
                                           [repository](const Key& key, const Entity& written) {
                                             return savedRecordName<Traits>(*repository, written, key);
                                           });
  }

  // The store or update of a save, logged once it committed.
  QFuture<Key> storeOrUpdate(const std::optional<Key>& previous, const Entity& candidate,
                             std::shared_ptr<std::optional<Key>> sent) {
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    return postWhenWritten(
        form_steps::storeOrUpdate<Traits>(repository_, previous, previous ? storedRow_ : std::nullopt, candidate,
                                          std::move(sent)),
        log_, action, machineRecords<Traits>(action),
        [repository = repository_, candidate](const Key& saved) {
          return savedRecordName<Traits>(*repository, Traits::withKey(candidate, saved), saved);
        });
  }

  // The save after one of unknown outcome, once that is decided (see
  // planAfter); `updated` tells when a store that landed became an update.
  QFuture<Key> afterUnknownWrite(std::shared_ptr<Pending> pending, std::optional<Key> previous, Entity candidate,
                                 std::shared_ptr<std::optional<Key>> sent, std::shared_ptr<std::optional<Key>> updated) {
    return runInBackground([repository = repository_, pending = std::move(pending), previous, candidate,
                            sent = std::move(sent), updated = std::move(updated), storedRow = storedRow_, log = log_] {
      const auto plan = form_steps::planAfter<Traits>(*pending, previous, candidate, storedRow);
      if (pending->store && plan.update) *updated = *plan.update;
      const ActivityActionType action = plan.update ? ActivityActionType::update : ActivityActionType::create;
      Key saved;
      if (plan.update) {
        form_steps::updateChanged<Traits>(*repository, *plan.update, plan.baseline, plan.candidate);
        saved = Traits::keyOf(plan.candidate);
      } else {
        saved = form_steps::storeNoting<Traits>(*repository, plan.candidate, sent.get());
      }
      if (machineRecords<Traits>(action)) {
        log.post(action, entityNameBestEffort(
                             [&] { return savedRecordName<Traits>(*repository, Traits::withKey(plan.candidate, saved), saved); }, ""));
      }
      return saved;
    });
  }

  // The end of a save on the UI thread: the stored record, or the failure.
  void settleWrite(QFuture<Key>& done, RunCounter::Ticket ticket, const Entity& candidate, const Completion& completion) {
    const bool current = loads_.isCurrent(ticket);
    const auto saved = form_steps::writeOutcome(done, current, error, busy, completion);
    if (!saved) return;
    const Entity stored = Traits::withKey(candidate, *saved);
    if (current) {
      pending_.reset();
      record = stored;
      storedKey = *saved;
      storedRow_ = stored;
      settleCandidate(candidate, stored);
    }
    completion.succeed();
    busy = false;
  }

  // A save of unknown outcome: once it is decided, and nothing newer was
  // saved or loaded meanwhile, a store that landed makes the form hold a
  // stored record (the next save updates it) and an update that landed is
  // what the next one compares with. The decision logs the write.
  void watchWrite(RunCounter::Ticket ticket, std::shared_ptr<Pending> pending) {
    if (loads_.isCurrent(ticket)) pending_ = pending;
    watchUnknownWrite(this, pending->write, [this, ticket, pending](bool landed) {
      if (!loads_.isCurrent(ticket) || pending_ != pending) return;  // another record, or a later save decided
      pending_.reset();
      if (landed) holdLanded(ticket, *pending);
    });
  }

  // A write of unknown outcome that landed: the stored record (a new one's
  // key is shown), what the next save compares with.
  void holdLanded(RunCounter::Ticket ticket, const Pending& pending) {
    if (!loads_.isCurrent(ticket)) return;
    storedRow_ = pending.written;
    if (storedKey.value()) return;
    const Entity shown = collectedOr(pending.written);
    record = pending.written;
    storedKey = pending.key;
    settleCandidate(shown, Traits::withKey(shown, pending.key));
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
  RunCounter loads_;
  bool loaded_ = false;
  // The save of unknown outcome the next one waits for, until it is decided.
  std::shared_ptr<Pending> pending_;
  // The row as stored when loaded or last saved: what an update compares
  // with. Not `record`, which a form may move on before a save.
  std::optional<Entity> storedRow_;
};

}  // namespace zelk
