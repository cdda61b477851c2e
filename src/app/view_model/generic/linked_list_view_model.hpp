// The machine of every one-to-many tab: the rows of one child table that
// belong to a parent (the link), one page at a time, and create / edit /
// save / copy / delete of a row through a form, serialised by `busy`.
//
// A table supplies a Traits type:
//   using Repository, Link, Key, Entity, Brief;
//   static constexpr const char* kModule;        // activity-log module (the table)
//   static constexpr bool kNamesByRow;           // true: the name is read from the row (its comment)
//   static std::int64_t count(const Repository&, const Link&, AbsentClientTables* noted);
//   static std::vector<Brief> page(const Repository&, const Link&, std::int64_t page, AbsentClientTables* noted);
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static Key store(const Repository&, const Entity&, WriteContext&);  // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&, WriteContext&);
//   static void destroy(const Repository&, const Key&, WriteContext&);
//   static Entity createDefault(const Repository&, const Link&);  // the default row of a link
//   static Entity blank(const Link&);                              // the form after a new link
//   static Key keyOf(const Entity&);
//   static constexpr const char* kActivityTitle;  // the tab's title: a row is logged as it and its
//                                                 // key's values ("商人 66/2320/5"), a copy and a delete
//                                                 // by the name the list shows, when it shows one
//   optional: static std::string rowName(const Entity&);  // the row's own name (its comment; empty:
//                                                 // none), read when kNamesByRow
//   optional: static std::string entityName(const Key&, const std::optional<Entity>& row);  // a name
//                                                 // of the table's own, instead of the two above
//   static bool usable(const Link&);             // false (link 0): empty tab, nothing to create
//   optional: static Key copy(const Repository&, const Key&, WriteContext&);
//   optional: static constexpr bool kLogsDeletes = false;  // a delete posts no activity
//   optional: static constexpr bool kNamesAsListed = true;  // a save is named as the list shows the
//                                                 // row, read back from the link's rows, like a copy
//                                                 // and a delete; the rule above where it shows none
//   optional: static constexpr bool recordsItself(ActivityActionType);  // its use case posts that write
// The subclass writes the form: applyCandidate and collectCandidate.
// Repository calls run on the thread pool; state lives on the UI thread.
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "constant/page_size.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "repository/missing_client_tables.hpp"
#include "repository/insert_noting_key.hpp"
#include "view_model/generic/client_table_note.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/save_steps.hpp"
#include "view_model/generic/kept_write.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/linked_row_names.hpp"
#include "view_model/generic/record_not_loaded.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/shown_name.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "widget/form/field_controller_mixin.hpp"

namespace zelk {

// Fails a create or edit whose result came after a newer operation: its form
// was not filled, so no dialog may open on it.
class OperationOvertakenError : public StateError {
 public:
  OperationOvertakenError() : StateError("operation overtaken by a newer one") {}
};

template <class Traits>
class LinkedListViewModel : public QObject, public FieldControllerMixin {
 public:
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;
  using Brief = typename Traits::Brief;
  static constexpr std::int64_t kPageSize = kListPageSize;
  static constexpr bool kHasCopy = requires(const Repository& r, const Key& k, WriteContext& w) { Traits::copy(r, k, w); };
  static constexpr bool kLogsDeletes = [] {
    if constexpr (requires { Traits::kLogsDeletes; }) {
      return Traits::kLogsDeletes;
    } else {
      return true;
    }
  }();

  LinkedListViewModel()
      : LinkedListViewModel(ServiceLocator::instance().getShared<Repository>(),
                            ServiceLocator::instance().getShared<EventBus>()) {}
  LinkedListViewModel(std::shared_ptr<Repository> repository, std::shared_ptr<EventBus> bus)
      : repository_(std::move(repository)), log_(std::move(bus), Traits::kModule) {}

  QProperty<std::optional<Link>> linkKey;
  QProperty<std::vector<Brief>> items;
  QProperty<std::optional<Key>> editingKey;
  QProperty<std::optional<Key>> selectedKey;
  QProperty<int> page{1};
  QProperty<std::int64_t> total{0};
  QProperty<bool> loading{false};
  QProperty<bool> busy{false};
  QProperty<std::optional<QString>> error;
  // The client tables the last page went without (a DBC import that left them
  // out), named with what importing them brings back; none when nothing is missing.
  QProperty<std::optional<QString>> clientTableNote;
  // False while unlinked or linked to 0: the tab is empty and "新增" disabled.
  QProperty<bool> canCreate{false};

  // The key the next persist updates; none stores a new row. Taken when the
  // form is filled (edit, create, a new link), not cleared by a refresh, so a
  // refresh that lands while the dialog is open keeps "更新" an update.
  const std::optional<Key>& formKey() const { return formKey_; }

  // The value of the key column a taken key moved on, when the last save
  // stored a new row under another key than the form's (a set number or an
  // index that was taken meanwhile); none otherwise.
  const std::optional<std::string>& lastStoredElsewhere() const { return storedElsewhere_; }
  // The key column's value of the last copy's new row ("复制成功" names it).
  const std::optional<std::string>& lastCopiedTo() const { return copiedTo_; }
  // The last copy or delete was the one before it, of unknown outcome, that
  // landed meanwhile: nothing was written again ("已复制", "已删除").
  bool lastWriteLanded() const { return landedAgain_; }

  // The rows of the current link have loaded: writes may go to it.
  bool rowsLoaded() const { return linkKey.value() && shownLink_ == linkKey.value(); }

  QFuture<void> setLinkKey(Link link) {
    operations_.bump();
    if (linkKey.value() != link) page = 1;
    linkKey = link;
    canCreate = Traits::usable(link);
    editingKey = std::nullopt;
    selectedKey = std::nullopt;
    formKey_ = std::nullopt;
    formRow_ = std::nullopt;
    ++formGeneration_;
    applyCandidate(Traits::blank(link));
    return refresh();
  }

  // Unlinks the tab (a parent that has no rows to show): an empty list on page
  // 1 of 1, no error, the blank form; a refresh still running changes nothing
  // more. `busy` and the operation counter stay: a running write still ends
  // (and, no longer current, refreshes nothing).
  void clearLink(const Entity& blankRow) {
    refreshes_.bump();
    linkKey = std::nullopt;
    canCreate = false;
    items = std::vector<Brief>{};
    editingKey = std::nullopt;
    selectedKey = std::nullopt;
    formKey_ = std::nullopt;
    formRow_ = std::nullopt;
    ++formGeneration_;
    shownLink_ = std::nullopt;
    page = 1;
    total = 0;
    loading = false;
    error = std::nullopt;
    clientTableNote = std::nullopt;
    applyCandidate(blankRow);
  }

  QFuture<void> paginate(int target) {
    operations_.bump();
    page = target;
    return refresh();
  }

  // Count, then the page clamped to the last one; never fails. A failed read
  // of another link than the rows shown are of empties the list: until the
  // link's rows have loaded, every write is refused.
  QFuture<void> refresh() { return read(std::nullopt); }

  // After a write of `verb` that landed: the tab shows what landed once the
  // server answers. A read that fails says so in words that leave the write
  // as done ("已保存，列表暂未刷新…") and is tried again on the watch's timer,
  // until one succeeds or another read starts.
  QFuture<void> refreshAfterWrite(std::string_view verb) { return refreshAfterWrite(verb, watchSchedule().looks); }

 private:
  QFuture<void> refreshAfterWrite(std::string_view verb, int triesLeft) {
    const QString failed = QString::fromStdString(listNotRefreshedText(verb));
    const RunCounter::Ticket ticket = refreshes_.value() + 1;  // the read below takes it
    return read(failed).then(this, [this, verb, failed, triesLeft, ticket] {
      if (!refreshes_.isCurrent(ticket) || error.value() != failed || triesLeft <= 1) return;
      QTimer::singleShot(watchSchedule().retry, this, [this, verb, ticket, triesLeft] {
        if (refreshes_.isCurrent(ticket)) refreshAfterWrite(verb, triesLeft - 1);
      });
    });
  }

  QFuture<void> read(std::optional<QString> afterWrite) {
    if (!linkKey.value()) return readyFuture();
    const Link link = *linkKey.value();
    const RunCounter::Ticket ticket = refreshes_.take();
    if (!afterWrite) error = std::nullopt;
    if (!Traits::usable(link)) {
      error = std::nullopt;
      shownLink_ = link;
      page = 1;
      items = std::vector<Brief>{};
      total = 0;
      clientTableNote = std::nullopt;
      loading = false;
      return readyFuture();
    }
    const std::int64_t wanted = page.value();
    loading = true;
    auto repository = repository_;
    using Read = std::tuple<std::int64_t, std::int64_t, std::vector<Brief>, AbsentClientTables>;
    return runInBackground([repository, link, wanted] {
             AbsentClientTables missing;
             const std::int64_t count = Traits::count(*repository, link, &missing);
             const std::int64_t pages = std::max<std::int64_t>(1, (count + kPageSize - 1) / kPageSize);
             const std::int64_t shown = std::clamp<std::int64_t>(wanted, 1, pages);
             auto rows = Traits::page(*repository, link, shown, &missing);
             return Read(count, shown, std::move(rows), std::move(missing));
           })
        .then(QCoreApplication::instance(),
              guardedBy(this, [this, ticket, link, afterWrite](QFuture<Read> done) {
                if (!refreshes_.isCurrent(ticket)) return;
                try {
                  auto [count, shown, rows, absent] = done.result();
                  if (afterWrite) error = std::nullopt;
                  page = static_cast<int>(shown);
                  shownLink_ = link;
                  items = std::move(rows);
                  total = count;
                  clientTableNote = clientTableNoteText(absent);
                  editingKey = std::nullopt;
                  selectedKey = std::nullopt;
                } catch (...) {
                  clientTableNote = std::nullopt;
                  if (shownLink_ != link) {
                    shownLink_ = std::nullopt;
                    items = std::vector<Brief>{};
                    total = 0;
                    editingKey = std::nullopt;
                    selectedKey = std::nullopt;
                  }
                  if (!afterWrite) {
                    form_steps::reportReadFailure(error, std::current_exception(), "刷新子表列表失败: ");
                  } else {
                    // Tried again after a write: its first failure is logged.
                    if (error.value() != afterWrite) {
                      LoggerUtil::instance().e("刷新子表列表失败: " + form_steps::failureReason(std::current_exception()),
                                               std::current_exception());
                    }
                    error = afterWrite;
                  }
                }
                loading = false;
              }));
  }

 public:

  // The link's default row. After a new row's store of unknown outcome on
  // this link that the user has not written again (also in a tab since
  // closed), this is its retry: it waits for the decision, and a store that
  // landed opens as the row it landed as (the next save updates it, one row
  // as one store would leave); one that did not opens as it was typed.
  QFuture<void> create() {
    return guarded([&](const LinkedTicket<Link>& ticket) {
      error = std::nullopt;
      auto repository = repository_;
      auto earlier = Kept::find(subjectOf(ticket.link), this);
      if (earlier && !earlier->attempt().stores) earlier.reset();
      using Opened = std::pair<Entity, bool>;  // the form's row, and whether it is the landed store's
      return follow(ticket, runInBackground([repository, link = ticket.link, earlier] {
                      const bool landed = earlier && earlier->decide();
                      if (landed) return Opened(*earlier->attempt().written, true);
                      Entity row = Traits::createDefault(*repository, link);
                      // One that did not land opens again as it was typed, under the key a new row takes now.
                      if (earlier) row = rekeyed(*earlier->attempt().written, Traits::keyOf(row));
                      return Opened(std::move(row), false);
                    }),
                    [this, earlier, link = ticket.link](const Opened& opened) {
                      if (earlier) Kept::clear(subjectOf(link), earlier);
                      editingKey = std::nullopt;
                      selectedKey = std::nullopt;
                      formKey_ = std::nullopt;
                      formRow_ = std::nullopt;
                      if (opened.second) {
                        formKey_ = earlier->attempt().key;
                        formRow_ = opened.first;
                      }
                      ++formGeneration_;
                      applyCandidate(opened.first);
                    });
    });
  }

  QFuture<void> edit(Key key) {
    return guarded([&](const LinkedTicket<Link>& ticket) {
      editingKey = key;
      selectedKey = key;
      loading = true;
      error = std::nullopt;
      auto repository = repository_;
      Completion completion;
      runInBackground([repository, key] { return Traits::get(*repository, key); })
          .then(QCoreApplication::instance(),
                guardedBy(this, [this, ticket, key, completion](QFuture<std::optional<Entity>> done) {
                  const bool sameRun = operations_.isCurrent(ticket.run);
                  if (sameRun) loading = false;
                  try {
                    auto row = done.result();
                    if (!ticket.isCurrent(operations_, linkValue())) throw OperationOvertakenError();
                    if (!row) throw RecordNotFoundException();
                    formKey_ = key;
                    formRow_ = *row;
                    ++formGeneration_;
                    applyCandidate(*row);
                    completion.succeed();
                  } catch (...) {
                    const auto failure = std::current_exception();
                    if (ticket.isCurrent(operations_, linkValue())) {
                      editingKey = std::nullopt;
                      error = QString::fromStdString(zelkErrorMessage(failure));
                    }
                    completion.fail(failure);
                  }
                }));
      return completion.future();
    });
  }

  // Stores the form as a new row or updates the row of formKey(), its columns
  // changed since edit read it. A failure reaches the caller also when a page
  // or link change overtook the save. After a store of unknown outcome from
  // this form that landed, the row it landed under is updated instead.
  QFuture<void> persist() {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    Entity candidate;
    if (auto refused = form_steps::collectInto(candidate, [this] { return collectCandidate(); })) {
      return failedFuture<void>(refused);
    }
    const std::optional<Key> formKey = formKey_;
    const std::optional<Entity> loaded = formKey ? formRow_ : std::nullopt;
    auto updated = std::make_shared<std::optional<Key>>();
    const Link link = *linkKey.value();
    return write(
        formKey ? ActivityActionType::update : ActivityActionType::create,
        [candidate, formKey, loaded, updated, link](const Repository& repository, Attempt& attempt,
                                                    const std::optional<LandedStore>& landedStore) -> Written {
          form_steps::SavePlan<Traits> plan{formKey, loaded, candidate};
          if (!formKey && landedStore) {
            plan = form_steps::planOverLandedStore<Traits>(candidate, landedStore->key, landedStore->typed,
                                                           landedStore->written);
            *updated = landedStore->key;
          }
          const std::optional<Key>& updateKey = plan.update;
          const Entity& row = plan.candidate;
          Key stored;
          if (updateKey) {
            attempt.key = *updateKey;
            form_steps::updateChanged<Traits>(repository, *updateKey, plan.baseline, row, *attempt.context);
            stored = formKey ? *updateKey : Traits::keyOf(row);
            if (form_steps::changesNothing(plan.update, plan.baseline, row)) {
              return {stored, std::string(), false};
            }
          } else {
            try {
              stored = Traits::store(repository, row, *attempt.context);
            } catch (...) {
              // The key its INSERT went under tells, should its answer be lost, where the row may be.
              attempt.key = attempt.context->template sent<Key>().value_or(Traits::keyOf(row));
              attempt.stores = true;
              attempt.typed = Traits::keyOf(row);
              attempt.written = rekeyed(row, *attempt.key);
              throw;
            }
          }
          return {stored, savedName(repository, link, stored)};
        },
        [this, formKey, candidate, updated](const Key& stored, bool current) {
          storedElsewhere_ = formKey || updated->has_value() ? std::nullopt
                                                             : changedKeyValue(Traits::keyOf(candidate), stored);
          if (current) {
            formKey_ = formKey ? Traits::keyOf(candidate) : stored;
            formRow_ = candidate;
          }
          return current;
        });
  }

  QFuture<void> destroy(Key key) {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    return write(
        ActivityActionType::delete_,
        [key, shown = shownNameOf(items.value(), key)](const Repository& repository, Attempt& attempt,
                                                       const std::optional<LandedStore>&) -> Written {
          // Named before the row goes.
          std::string name = shown ? *shown : nameOf(repository, key);
          attempt.name = name;
          Traits::destroy(repository, key, *attempt.context);
          return {key, std::move(name)};
        },
        [](const Key&, bool current) { return current; }, key);
  }

  QFuture<void> copy(Key key)
    requires kHasCopy
  {
    if (auto refused = writeGuardFailure()) return failedFuture<void>(refused);
    return write(
        ActivityActionType::copy,
        [key, shown = shownNameOf(items.value(), key)](const Repository& repository, Attempt& attempt,
                                                       const std::optional<LandedStore>&) -> Written {
          if (shown) attempt.name = *shown;
          // The key its INSERT went under tells, should its answer be lost, which copy it made.
          WriteContext& write = *attempt.context;
          attempt.copied =
              insertNotingKey<Key>(write, [&] { return Traits::copy(repository, key, write); }, &attempt.copied);
          return {*attempt.copied, shown ? *shown : nameOf(repository, key)};
        },
        [this, key](const Key& copied, bool current) {
          copiedTo_ = changedKeyValue(key, copied);
          return current;
        },
        key);
  }

 protected:
  virtual void applyCandidate(const Entity& row) = 0;
  // Fails with the format error of the first field that does not parse.
  virtual Entity collectCandidate() const = 0;

 private:
  std::optional<Link> linkValue() const { return linkKey.value(); }

  // The guard of every form and write operation, in this order: busy, then the link.
  std::exception_ptr guardFailure() const {
    if (busy.value()) return std::make_exception_ptr(BusyException());
    if (!linkKey.value() || !Traits::usable(*linkKey.value())) return std::make_exception_ptr(LinkNotLoadedException());
    return nullptr;
  }

  // A write's guard: the one above, then the rows of the link must have
  // loaded (the form or a selection may still be the link's before).
  std::exception_ptr writeGuardFailure() const {
    if (auto refused = guardFailure()) return refused;
    if (!rowsLoaded()) return std::make_exception_ptr(RecordNotLoadedError());
    return nullptr;
  }

  template <class Start>
  QFuture<void> guarded(Start start) {
    if (auto refused = guardFailure()) return failedFuture<void>(refused);
    return start(LinkedTicket<Link>{operations_.take(), *linkKey.value()});
  }

  // A create's follow-up: applied only while current; a failure always
  // reaches the caller, and sets `error` only while current.
  template <class T, class Apply>
  QFuture<void> follow(const LinkedTicket<Link>& ticket, QFuture<T> work, Apply apply) {
    Completion completion;
    work.then(QCoreApplication::instance(), guardedBy(this, [this, ticket, completion, apply](QFuture<T> done) {
                try {
                  T value = done.result();
                  if (!ticket.isCurrent(operations_, linkValue())) throw OperationOvertakenError();
                  apply(value);
                  completion.succeed();
                } catch (...) {
                  const auto failure = std::current_exception();
                  if (ticket.isCurrent(operations_, linkValue()) && !isOvertaken(failure)) {
                    error = QString::fromStdString(zelkErrorMessage(failure));
                  }
                  completion.fail(failure);
                }
              }));
    return completion.future();
  }

  // The writes of unknown outcome, each about the link it wrote for; a
  // store's attempt names the filling of the form that wrote it.
  using Kept = KeptWrites<Key, Entity>;
  static WriteSubject subjectOf(const Link& link) { return WriteSubject::link(Traits::kModule, link); }
  using KeptRowWrite = typename Kept::Write;
  using Attempt = typename Kept::Attempt;
  using LandedStore = typename KeptRowWrite::LandedStore;
  // What a write's work gives: the key it wrote and its entity name.
  struct Written {
    Key key;
    std::string name;
    bool changed = true;  // false: an update to what the row held, logged by nobody
  };

  // Every write, once its guard passed: `work` runs on the thread pool, after
  // the decision of an earlier write of unknown outcome (given the key of a
  // store of it that landed), and gives the key and entity name; its activity
  // entry is posted there once it succeeded, whatever becomes of the tab or
  // its link; `done` then applies it (and tells whether to refresh). A
  // failure is reported to the caller whether or not the write is still
  // current; one of unknown outcome is watched, and its decision logs it.
  template <class Work, class Done>
  QFuture<void> write(ActivityActionType action, Work work, Done done, std::optional<Key> target = std::nullopt) {
    const LinkedTicket<Link> ticket{operations_.take(), *linkKey.value()};
    busy = true;
    error = std::nullopt;
    const bool posts = machineRecords<Traits>(action) && (action != ActivityActionType::delete_ || kLogsDeletes);
    auto attempt = std::make_shared<Attempt>(action, target);
    attempt->form = formGeneration_;
    const auto earlier = Kept::find(subjectOf(ticket.link), this);
    // A store of it that landed is this form's row only while the same form is open.
    const bool sameForm = earlier && earlier->madeBy(this) && earlier->attempt().form == formGeneration_;
    // Written on the worker before the write's future finishes, read after it.
    auto again = std::make_shared<bool>(false);
    auto running = runInBackground([repository = repository_, work, attempt, earlier, sameForm, log = log_, posts,
                                    target, again]() -> Written {
      std::optional<LandedStore> landedStore;
      if (earlier && earlier->decide()) {
        // The same copy or delete of the same row: it is the one that landed, told as done.
        if (target && earlier->repeatedBy(attempt->action, *target)) {
          *again = true;
          attempt->copied = earlier->attempt().copied;
          return {earlier->attempt().copied.value_or(*target), earlier->attempt().name};
        }
        if (sameForm) landedStore = earlier->landedStore();
      }
      // A new row saved again after its store landed updates that row.
      if (landedStore && attempt->action == ActivityActionType::create) attempt->action = ActivityActionType::update;
      Written written = work(*repository, *attempt, landedStore);
      if (posts && written.changed) log.post(attempt->action, written.name, written.key);
      return written;
    });
    Completion completion;
    // Not guarded by the tab alone: a write of unknown outcome is decided,
    // and logged when it landed, also when the tab went meanwhile. Nobody
    // logged it (a use case that logs its own writes logs only those it saw
    // commit): its decision does.
    const bool decisionPosts = action != ActivityActionType::delete_ || kLogsDeletes;
    running.then(QCoreApplication::instance(), [self = QPointer<LinkedListViewModel>(this), repository = repository_,
                                                log = log_, posts = decisionPosts, attempt, earlier, ticket,
                                                completion, done, again](QFuture<Written> finished) {
      const bool earlierUsed = Kept::clearUsed(subjectOf(ticket.link), earlier);
      Kept::keep(futureError(finished), subjectOf(ticket.link), *attempt,
                 {log,
                  [repository](const Attempt& a) {
                    if (!a.name.empty() || !a.key) return a.name;
                    return entityNameBestEffort([&] { return nameOf(*repository, *a.key); }, "");
                  },
                  posts},
                 self.data(), [self, link = ticket.link](const std::shared_ptr<const KeptRowWrite>& kept, bool landed) {
                   if (self) self->writeDecided(link, kept, landed);
                 });
      if (!self) return;
      // An earlier write that this one saw decided: a store of it that landed is the row the form holds.
      if (earlierUsed && earlier->outcome() == true) self->holdLanded(*earlier);
      const bool current = ticket.isCurrent(self->operations_, self->linkValue());
      const auto result = form_steps::writeOutcome(finished, current, self->error, self->busy, completion,
                                                   writeVerb(attempt->action));
      if (!result) return;
      self->landedAgain_ = *again;
      form_steps::finishWrite(self.data(), done(result->key, current), self->busy, completion,
                              writeVerb(attempt->action));
    });
    return completion.future();
  }

  // The watch decided a write of this tab. Once decided, it stays kept for
  // the next write (or 新增) to tell whether it repeats one that landed.
  void writeDecided(const Link& link, const std::shared_ptr<const KeptRowWrite>& kept, bool landed) {
    if (landed && Kept::holds(subjectOf(link), kept)) holdLanded(*kept);
    // A write that landed changed the rows shown.
    if (landed && linkValue() == link && !busy.value()) refreshAfterWrite(writeVerb(kept->attempt().action));
  }

  // A store of unknown outcome that landed, while its dialog's form is still
  // the one that stored it: the next save updates the row under its key.
  void holdLanded(const KeptRowWrite& kept) {
    const auto& attempt = kept.attempt();
    if (!attempt.stores || formKey_ || !kept.madeBy(this) || attempt.form != formGeneration_) return;
    formKey_ = attempt.key;
    formRow_ = attempt.written;
    // The form shows the key it landed under (a taken one moved on); what was typed since stays.
    try {
      const Entity shown = collectCandidate();
      if (Traits::keyOf(shown) == *attempt.typed && !(*attempt.typed == *attempt.key)) {
        applyCandidate(rekeyed(shown, *attempt.key));
      }
    } catch (...) {
      // A field that does not parse: the form stays as typed.
    }
  }

  static bool isOvertaken(const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const OperationOvertakenError&) {
      return true;
    } catch (...) {
      return false;
    }
  }

  static std::string nameOf(const Repository& repository, const Key& key) {
    return LinkedRowNames<Traits>::nameOf(repository, key);
  }
  static std::string savedName(const Repository& repository, const Link& link, const Key& key) {
    return LinkedRowNames<Traits>::savedName(repository, link, key);
  }

  std::shared_ptr<Repository> repository_;
  ActivityLogPoster log_;
  RunCounter refreshes_;
  RunCounter operations_;
  std::optional<Key> formKey_;
  // The row formKey_'s update compares with: as read by edit, or as last saved.
  std::optional<Entity> formRow_;
  std::optional<std::string> storedElsewhere_;
  std::optional<std::string> copiedTo_;
  bool landedAgain_ = false;
  // Counts the fillings of the form (a new link, create, edit).
  std::uint64_t formGeneration_ = 0;
  // The link the rows shown were read for by the last refresh that succeeded.
  std::optional<Link> shownLink_;
};

}  // namespace zelk
