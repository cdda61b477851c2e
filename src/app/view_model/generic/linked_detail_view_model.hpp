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
//   static Key store(const Repository&, const Entity&, WriteContext&);  // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&, WriteContext&);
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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/write_line.hpp"
#include "view_model/generic/machine_decisions.hpp"
#include "view_model/generic/save_steps.hpp"
#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/settle_form.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "form_model/field_controller_mixin.hpp"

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
  WriteLine error;
  // False while unlinked or linked to 0: nothing shown, "保存" disabled.
  QProperty<bool> linkUsable{false};

  QFuture<void> setLinkKey(Link link) {
    if (linkKey.value() == link && loadedLink_ == link) return readyFuture();
    links_.bump();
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
  // outcome on the link (also by a tab since closed) the next one first waits
  // for its decision: a row that landed is updated, never stored a second time.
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
    const auto earlier = Unknown::find(subjectsOf(ticket.link, previous), this);
    // What the save carries; should its answer be lost, the key its INSERT went under and its receipt.
    auto write = std::make_shared<WriteContext>();
    auto planned = std::make_shared<std::optional<std::optional<Key>>>();
    auto written = earlier ? form_steps::saveAfter<Traits>(
                                 repository_, earlier, previous, candidate, storedRow_, write, planned, log_,
                                 [](const form_steps::SavePlan<Traits>& plan, const Key& saved) {
                                   return nameOf(plan.update ? *plan.update : saved);
                                 })
                           : storeOrUpdate(previous, candidate, write);
    // Not guarded by the tab alone: a write of unknown outcome is kept and
    // decided, and logged when it landed, also when the tab went meanwhile.
    written.then(QCoreApplication::instance(), [self = QPointer<LinkedDetailViewModel>(this), log = log_, ticket,
                                                candidate, previous, write, planned, earlier,
                                                completion](QFuture<Key> done) {
      // What the save wrote, once planned after an earlier one: an update of that key, or a store.
      const std::optional<Key> updatedKey = planned->has_value() ? **planned : previous;
      // The earlier write was decided for this save: a row that landed is the stored one.
      auto attempt = form_steps::saveAttempt<Traits>(updatedKey, candidate, write);
      auto subjects = keptAbout(ticket.link, attempt);
      Decisions::ended(self.data(), earlier, futureError(done), std::move(subjects), std::move(attempt),
                       {log, [](const typename Unknown::Attempt& attempt) { return nameOf(*attempt.key); }},
                       self ? &self->error : nullptr, reach(self, ticket));
      if (self) self->settleWrite(done, ticket, candidate, completion);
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
  // The delete of the stored row, a write of the subclass's own: `work` runs
  // it on the worker with the write's context (a use case that logs it).
  // Like a save it waits first for the decision of an earlier write of
  // unknown outcome on the link; the same delete of it that landed is not
  // made again (lastWriteLanded). One of its own of unknown outcome is kept
  // about the link, so the next save or delete waits for it, and its
  // decision logs it as `name` when it landed. A delete that landed shows
  // the link's new row.
  QFuture<void> destroyStored(std::function<void(const Key&, WriteContext&)> work, std::string name) {
    if (busy.value()) return failedFuture<void>(std::make_exception_ptr(BusyException()));
    if (!linkKey.value() || !Traits::usable(*linkKey.value())) {
      return failedFuture<void>(std::make_exception_ptr(LinkNotLoadedException()));
    }
    if (!recordLoaded()) return failedFuture<void>(std::make_exception_ptr(RecordNotLoadedError()));
    if (!storedKey.value()) return failedFuture<void>(std::make_exception_ptr(RecordNotFoundException()));
    const Key key = *storedKey.value();
    const LinkedTicket<Link> ticket{links_.value(), *linkKey.value()};
    busy = true;
    error = std::nullopt;
    Completion completion;
    const auto earlier = Unknown::find(subjectsOf(ticket.link, key), this);
    auto attempt = std::make_shared<typename Unknown::Attempt>(ActivityActionType::delete_, key);
    attempt->name = std::move(name);
    // Written on the worker before the write's future finishes, read after it.
    auto again = std::make_shared<bool>(false);
    runInBackground([work = std::move(work), key, earlier, attempt, again] {
      if (earlier && earlier->decide() && earlier->repeatedBy(ActivityActionType::delete_, key)) {
        *again = true;
        return key;
      }
      work(key, *attempt->context);
      return key;
    }).then(QCoreApplication::instance(), [self = QPointer<LinkedDetailViewModel>(this), log = log_, ticket, attempt,
                                           earlier, again, completion](QFuture<Key> done) {
      Decisions::ended(self.data(), earlier, futureError(done), keptAbout(ticket.link, *attempt), *attempt,
                       {log, [](const typename Unknown::Attempt& a) { return a.name; }}, self ? &self->error : nullptr,
                       reach(self, ticket));
      if (!self) return;
      const bool current = ticket.isCurrent(self->links_, self->linkKey.value());
      if (!form_steps::writeOutcome(done, current, self->error, self->busy, completion, "删除")) return;
      self->landedAgain_ = *again;
      form_steps::finishWrite(self.data(), current, self->busy, completion, "删除");
    });
    return completion.future();
  }

 public:
  // The last delete was the one before it, of unknown outcome, that landed
  // meanwhile: nothing was written again ("已删除").
  bool lastWriteLanded() const { return landedAgain_; }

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
  // The writes of unknown outcome, each about the rows it wrote and the
  // link's one row (what a write of the link looks for while none is stored).
  using Unknown = UnknownWritesOf<Key, Entity>;
  static WriteSubject linkRow(const Link& link) { return WriteSubject::link(Traits::kModule, link); }
  static std::vector<WriteSubject> subjectsOf(const Link& link, const std::optional<Key>& stored) {
    std::vector<WriteSubject> subjects = stored ? rowSubjects<Traits>(*stored) : std::vector<WriteSubject>{};
    subjects.push_back(linkRow(link));
    return subjects;
  }
  template <class Attempt>
  static std::vector<WriteSubject> keptAbout(const Link& link, const Attempt& attempt) {
    std::vector<WriteSubject> subjects = writtenSubjects<Traits>(attempt);
    subjects.push_back(linkRow(link));
    return subjects;
  }
  using UnknownSave = typename Unknown::Write;
  using Decisions = MachineDecisions<Key, Entity>;

  // What the decision of a write of the form's (a save, a delete of unknown
  // outcome, kept about the link) means for it: while the link is the one it
  // wrote and nothing newer was written, a row that landed is the stored one.
  static typename Decisions::Reach reach(QPointer<LinkedDetailViewModel> self, const LinkedTicket<Link>& ticket) {
    return {.current = [self, ticket] { return ticket.isCurrent(self->links_, self->linkKey.value()); },
            .landed = [self, ticket](const UnknownSave& kept) { self->holdLanded(ticket, kept); }};
  }

  // Logged under the key the row was stored by.
  QFuture<Key> storeOrUpdate(const std::optional<Key>& previous, const Entity& candidate,
                             std::shared_ptr<WriteContext> write) {
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    const bool posts = machineRecords<Traits>(action) && !form_steps::changesNothing(previous, storedRow_, candidate);
    return form_steps::storeOrUpdate<Traits>(
        repository_, previous, previous ? storedRow_ : std::nullopt, candidate, std::move(write), {},
        postWhenWritten<Key>(log_, action, posts,
                             [previous](const Key& saved) { return nameOf(previous ? *previous : saved); }));
  }

  // The end of a save on the UI thread.
  void settleWrite(QFuture<Key>& done, const LinkedTicket<Link>& ticket, const Entity& candidate,
                   const Completion& completion) {
    const bool current = ticket.isCurrent(links_, linkKey.value());
    const auto saved = form_steps::writeOutcome(done, current, error, busy, completion);
    if (!saved) return;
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

  // A write of unknown outcome that landed, while the link is the one it
  // wrote: a save's row is the stored one; after a delete, or an update that
  // moved the row to another parent's key, this link's row is read again.
  void holdLanded(const LinkedTicket<Link>& ticket, const UnknownSave& kept) {
    const auto& attempt = kept.attempt();
    if (attempt.foreign || !ticket.isCurrent(links_, linkKey.value())) return;
    const bool movedAway = attempt.landedAt() && !belongsToLink(*attempt.landedAt());
    if (attempt.action == ActivityActionType::delete_ || (movedAway && attempt.renumbered)) {
      if (!busy.value()) refresh();
      return;
    }
    if (movedAway) return;
    holdLandedSave(
        attempt, storedKey.value().has_value(), [this](const Entity& landed) { storedRow_ = landed; },
        [this](const Key& key, const Entity& landed) {
          storedRow_ = landed;
          record = landed;
          storedKey = key;
        });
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
  // The link whose row the form was last filled with by a load that succeeded.
  std::optional<Link> loadedLink_;
  bool landedAgain_ = false;
};

}  // namespace zelk
