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
  // `error` is only set for the link it belongs to.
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
    const ActivityActionType action = previous ? ActivityActionType::update : ActivityActionType::create;
    // Logged under the key the row was stored by.
    postWhenWritten(form_steps::storeOrUpdate<Traits>(repository_, previous, previous ? storedRow_ : std::nullopt, candidate), log_, action,
                    machineRecords<Traits>(action),
                    [previous](const Key& saved) { return nameOf(previous ? *previous : saved); })
        .then(QCoreApplication::instance(),
              guardedBy(this, [this, ticket, candidate, completion](QFuture<Key> done) {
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
              }));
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
};

}  // namespace zelk
