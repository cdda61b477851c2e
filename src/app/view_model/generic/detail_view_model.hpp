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
//   static std::string entityName(const Entity&, const Key&);
//   static void validate(const Entity&);             // optional: throws to refuse a save
// The subclass writes the form: applyCandidate and collectCandidate, and
// settleCandidate where it can show the store's changes alone.
// Repository calls run on the thread pool; state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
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
#include "view_model/generic/run_counter.hpp"
#include "widget/form/field_controller_mixin.hpp"

namespace zelk {

// "保存" after a load that failed: the form holds no record, so a save
// could only insert a new row in place of the one that did not load.
class RecordNotLoadedError : public StateError {
 public:
  RecordNotLoadedError() : StateError("记录未加载，请重新加载后再保存") {}
};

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
  // keeps what was typed while the save ran.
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
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    postWhenWritten(form_steps::storeOrUpdate<Traits>(repository_, previous, previous ? storedRow_ : std::nullopt, candidate), log_, action,
                    machineRecords<Traits>(action),
                    [candidate](const Key& saved) { return Traits::entityName(Traits::withKey(candidate, saved), saved); })
        .then(QCoreApplication::instance(),
              guardedBy(this, [this, ticket, candidate, previous, completion](QFuture<Key> done) {
                const bool current = loads_.isCurrent(ticket);
                const auto saved = form_steps::writeOutcome(done, current, error, busy, completion);
                if (!saved) {
                  if (!previous && MysqlErrorUtil::isCommitUnknown(futureError(done))) {
                    confirmStore(ticket, Traits::keyOf(candidate));
                  }
                  return;
                }
                const Entity stored = Traits::withKey(candidate, *saved);
                if (current) {
                  record = stored;
                  storedKey = *saved;
                  storedRow_ = stored;
                  settleCandidate(candidate, stored);
                }
                completion.succeed();
                busy = false;
              }));
    return completion.future();
  }

 protected:
  virtual void applyCandidate(const Entity& row) = 0;
  virtual Entity collectCandidate() const = 0;
  // After a save of `saved`, stored as `stored`: the form shows what the
  // store changed (the key of a retry) and nothing else. A form over a
  // RecordForm settles it; without one the whole record is applied, and only
  // when the store changed something.
  virtual void settleCandidate(const Entity& saved, const Entity& stored) {
    if (!(saved == stored)) applyCandidate(stored);
  }

 private:
  // A new record whose store may have landed: once it is found under its key,
  // the form holds a stored record (the next save updates it) and the write is logged.
  void confirmStore(RunCounter::Ticket ticket, Key key) {
    form_steps::confirmUnknownStore<Traits>(this, repository_, key, [this, ticket, key](Entity row) {
      const bool current = loads_.isCurrent(ticket);
      if (current && storedKey.value()) return;  // a later save stored it, and logged that
      log_.post(ActivityActionType::create, Traits::entityName(row, key));
      if (!current) return;
      record = row;
      storedKey = key;
    });
  }

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  RunCounter loads_;
  bool loaded_ = false;
  // The row as stored when loaded or last saved: what an update compares
  // with. Not `record`, which a form may move on before a save.
  std::optional<Entity> storedRow_;
};

}  // namespace zelk
