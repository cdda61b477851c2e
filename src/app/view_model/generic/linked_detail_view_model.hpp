// The machine of every one-to-one tab: the parent's single child row (or an
// unsaved default row when it has none) in a form, and "保存", which stores
// the row when none is stored yet and updates the columns changed since it was
// read otherwise. No delete.
//
// A table supplies a Traits type:
//   using Repository, Link, Key, Entity;
//   static constexpr const char* kModule;            // activity-log module (the table)
//   static std::optional<Entity> get(const Repository&, const Link&);
//   static Entity createDefault(const Repository&, const Link&);  // not stored
//   static Key store(const Repository&, const Entity&);            // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&);
//   static Key keyOf(const Entity&);
//   static Entity withKey(Entity, const Key&);
//   static constexpr const char* kActivityTitle;     // the tab's title: the row is logged as it and
//                                                    // its key ("模板补充 133")
//   optional: static std::string entityName(const Key&);  // a log name of the table's own instead
//   static bool usable(const Link&);                 // false (link 0): nothing to load or save
// The subclass writes the form: applyCandidate and collectCandidate.
// Repository calls run on the thread pool; state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/settle_form.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "widget/form/field_controller_mixin.hpp"

namespace zelk {

template <class Traits>
class LinkedDetailViewModel : public QObject, public FieldControllerMixin {
 public:
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  LinkedDetailViewModel()
      : LinkedDetailViewModel(ServiceLocator::instance().getShared<Repository>(),
                              ServiceLocator::instance().getShared<EventBus>()) {}
  LinkedDetailViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : repository_(std::move(repository)), log_(std::move(bus), Traits::kModule) {}

  QProperty<std::optional<Link>> linkKey;
  QProperty<std::optional<Key>> storedKey;
  QProperty<std::optional<Entity>> record;
  QProperty<bool> loading{false};
  QProperty<bool> busy{false};
  QProperty<std::optional<QString>> error;
  // False while unlinked or linked to 0: nothing shown, "保存" disabled.
  QProperty<bool> linkUsable{false};

  QFuture<void> setLinkKey(Link link) {
    if (linkKey.value() == link && loadedLink_ == link) return readyFuture();
    links_.bump();
    pending_.reset();  // that row's watch goes on without this tab
    loadedLink_ = std::nullopt;
    linkKey = link;
    linkUsable = Traits::usable(link);
    storedKey = std::nullopt;
    storedRow_ = std::nullopt;
    return refresh();
  }

  // Loads the row of the link, or its default row; never fails (error line).
  // Until it has loaded, every write is refused: the form may still show the
  // row of the link before. A failed load leaves no record.
  QFuture<void> refresh() {
    const RunCounter::Ticket ticket = refreshes_.take();
    if (!linkKey.value() || !Traits::usable(*linkKey.value())) {
      loadedLink_ = std::nullopt;
      record = std::nullopt;
      storedKey = std::nullopt;
      storedRow_ = std::nullopt;
      return readyFuture();
    }
    const Link link = *linkKey.value();
    loading = true;
    error = std::nullopt;
    auto repository = repository_;
    return runInBackground([repository, link] {
             auto row = Traits::get(*repository, link);
             const bool stored = row.has_value();
             return std::make_pair(stored ? std::move(*row) : Traits::createDefault(*repository, link), stored);
           })
        .then(QCoreApplication::instance(), guardedBy(this, [this, ticket](QFuture<std::pair<Entity, bool>> done) {
                if (!refreshes_.isCurrent(ticket) || disposed()) return;
                try {
                  auto [row, stored] = done.result();
                  record = row;
                  storedKey = stored ? std::optional<Key>(Traits::keyOf(row)) : std::nullopt;
                  storedRow_ = stored ? std::optional<Entity>(row) : std::nullopt;
                  applyCandidate(row);
                  loadedLink_ = linkKey.value();
                } catch (...) {
                  loadedLink_ = std::nullopt;
                  record = std::nullopt;
                  storedKey = std::nullopt;
                  storedRow_ = std::nullopt;
                  form_steps::reportReadFailure(error, std::current_exception(), "加载关联记录失败: ");
                }
                loading = false;
              }));
  }

  // A failed write reaches the caller also when the link changed meanwhile;
  // `error` is only set for the link it belongs to. After a save of unknown
  // outcome the next one first waits for its decision: a row that landed is
  // updated, never stored a second time.
  QFuture<void> persist() {
    if (busy.value()) return failedFuture<void>(std::make_exception_ptr(BusyException()));
    if (!linkKey.value() || !Traits::usable(*linkKey.value())) {
      return failedFuture<void>(std::make_exception_ptr(LinkNotLoadedException()));
    }
    if (!recordLoaded()) return failedFuture<void>(std::make_exception_ptr(RecordNotLoadedError()));
    const LinkedTicket<Link> ticket{links_.value(), *linkKey.value()};
    Entity candidate;
    if (auto refused = form_steps::collectInto(candidate, [this] { return collectCandidate(); })) {
      return failedFuture<void>(refused);
    }
    const std::optional<Key> previous = storedKey.value();
    busy = true;
    error = std::nullopt;
    Completion completion;
    const std::shared_ptr<Pending> pending = pending_;
    auto sent = std::make_shared<std::optional<Key>>();
    auto updated = std::make_shared<std::optional<Key>>();
    auto written = pending ? afterUnknownWrite(pending, previous, candidate, sent, updated)
                           : storeOrUpdate(previous, candidate, sent);
    // Not guarded by the tab alone: a write of unknown outcome is decided,
    // and logged when it landed, also when the tab went meanwhile.
    written.then(QCoreApplication::instance(), [self = QPointer<LinkedDetailViewModel>(this), log = log_, ticket,
                                                candidate, previous, sent, updated, pending,
                                                completion](QFuture<Key> done) {
      const std::optional<Key> updatedKey = updated->has_value() ? *updated : previous;
      auto unknown = form_steps::pendingSave<Traits>(futureError(done), log, updatedKey, candidate, *sent,
                                                     [](const Key& key, const Entity&) { return nameOf(key); });
      if (!self) {
        if (unknown) watchUnknownWrite(nullptr, unknown->write, nullptr);
        return;
      }
      if (updated->has_value()) self->holdLanded(ticket, *pending);
      if (unknown) self->watchWrite(ticket, unknown);
      self->settleWrite(done, ticket, candidate, completion);
    });
    return completion.future();
  }

  // The row of the current link has loaded (and no later load of it failed):
  // the only state in which anything may be written for it.
  bool recordLoaded() const { return loadedLink_ && linkKey.value() == loadedLink_; }

  void dispose() {
    refreshes_.bump();
    links_.bump();
    disposeControllers();
  }

 protected:
  // A write of the subclass's own (a delete) whose failure is of unknown
  // outcome: decided by a watch, which logs it as `action` on `name` when it
  // landed and tells the user either way.
  void watchUnknown(const std::exception_ptr& failure, ActivityActionType action, std::string name) {
    auto write = UnknownWrite::of(failure, [log = log_, action, name = std::move(name)](bool landed) {
      if (!landed) return log.tellNotLanded(writeVerb(action));
      log.post(action, name);
      log.tellLanded(writeVerb(action));
    });
    if (write) watchUnknownWrite(nullptr, write, nullptr);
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
  using Pending = form_steps::PendingSave<Traits>;

  // Logged under the key the row was stored by.
  QFuture<Key> storeOrUpdate(const std::optional<Key>& previous, const Entity& candidate,
                             std::shared_ptr<std::optional<Key>> sent) {
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    return postWhenWritten(form_steps::storeOrUpdate<Traits>(repository_, previous, previous ? storedRow_ : std::nullopt,
                                                             candidate, std::move(sent)),
                           log_, action, machineRecords<Traits>(action),
                           [previous](const Key& saved) { return nameOf(previous ? *previous : saved); });
  }

  // The save after one of unknown outcome, once that is decided (see planAfter).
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
      if (machineRecords<Traits>(action)) log.post(action, nameOf(plan.update ? *plan.update : saved));
      return saved;
    });
  }

  // The end of a save on the UI thread.
  void settleWrite(QFuture<Key>& done, const LinkedTicket<Link>& ticket, const Entity& candidate,
                   const Completion& completion) {
    const bool current = ticket.isCurrent(links_, linkKey.value());
    const auto saved = form_steps::writeOutcome(done, current, error, busy, completion);
    if (!saved) return;
    if (current) pending_.reset();
    // Moved to another parent's key: this parent has no row now; show what it has.
    if (!current || !belongsToLink(*saved)) {
      form_steps::finishWrite(this, current, busy, completion);
      return;
    }
    // Not read back: the form keeps what was typed while the save ran.
    const Entity stored = Traits::withKey(candidate, *saved);
    record = stored;
    storedKey = *saved;
    storedRow_ = stored;
    settleCandidate(candidate, stored);
    busy = false;
    completion.succeed();
  }

  // A save of unknown outcome, while the link is the one it saved: once
  // decided and nothing newer was saved, a row that landed is the stored one.
  void watchWrite(const LinkedTicket<Link>& ticket, std::shared_ptr<Pending> pending) {
    if (ticket.isCurrent(links_, linkKey.value())) pending_ = pending;
    watchUnknownWrite(this, pending->write, [this, ticket, pending](bool landed) {
      if (pending_ != pending) return;
      pending_.reset();
      if (landed) holdLanded(ticket, *pending);
    });
  }

  void holdLanded(const LinkedTicket<Link>& ticket, const Pending& pending) {
    if (!ticket.isCurrent(links_, linkKey.value()) || !belongsToLink(pending.key)) return;
    storedRow_ = pending.written;
    if (storedKey.value()) return;
    record = pending.written;
    storedKey = pending.key;
  }

  // A one-row table is keyed by its parent's own number: a row stored under
  // another key is no longer this parent's.
  bool belongsToLink(const Key& key) const {
    if constexpr (std::is_same_v<Key, Link>) {
      return linkKey.value() && *linkKey.value() == key;
    } else {
      return true;
    }
  }

  static std::string nameOf(const Key& key) {
    if constexpr (requires { Traits::entityName(key); }) {
      return Traits::entityName(key);
    } else {
      return titledKeyName<Traits>(key);
    }
  }

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  RunCounter refreshes_;
  RunCounter links_;
  // The row as stored when read or last saved: what an update compares with.
  // Not `record`, which a form may move on before a save.
  std::optional<Entity> storedRow_;
  // The save of unknown outcome the next one waits for, until it is decided.
  std::shared_ptr<Pending> pending_;
  // The link whose row the form was last filled with by a load that succeeded.
  std::optional<Link> loadedLink_;
};

}  // namespace zelk
