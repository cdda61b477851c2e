// The writes of a tab's rows (LinkedListViewModel): a row's save, copy and
// delete from their start to what their decision leaves. Each runs on the
// worker after the decision of an earlier write of unknown outcome about the
// same link, and its activity entry is posted there once it succeeded,
// whatever becomes of the tab or its link. One of its own of unknown outcome
// is kept about the link for the next write and watched; what landed reaches
// the tab: a new row's store becomes the row its dialog updates, and the rows
// are read again. A part of the machine (its friend); UI thread, but for the
// work of a write.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "repository/insert_noting_key.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/form_steps.hpp"
#include "view_model/generic/kept_write.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/linked_list_traits.hpp"
#include "view_model/generic/linked_row_names.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/save_steps.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/write_subject.hpp"

namespace zelk {

template <class Traits>
class LinkedListViewModel;

template <class Traits>
struct LinkedListWrites {
  using Tab = LinkedListViewModel<Traits>;
  using Table = LinkedListTraits<Traits>;
  using Names = LinkedRowNames<Traits>;
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  // The writes of unknown outcome, each about the link it wrote for; a
  // store's attempt names the filling of the form that wrote it.
  using Kept = KeptWrites<Key, Entity>;
  using KeptRowWrite = typename Kept::Write;
  using Attempt = typename Kept::Attempt;
  using LandedStore = typename KeptRowWrite::LandedStore;
  static WriteSubject subjectOf(const Link& link) { return WriteSubject::link(Traits::kModule, link); }

  // What a write's work gives: the key it wrote and its entity name.
  struct Written {
    Key key;
    std::string name;
    bool changed = true;  // false: an update to what the row held, logged by nobody
  };

  // The work of each write (Save, Destroy, Copy), on the worker once the
  // write it waited for is decided, given a new row's store of the same form
  // that landed there.

  // The form's row: the update of `formKey` against the row as loaded, or a
  // store; after a store that landed, the update of the row it landed as.
  struct Save {
    std::optional<Key> formKey;
    std::optional<Entity> loaded;
    Entity candidate;
    Link link;
    // The key of the store that landed, when the save became its update.
    // Written on the worker before the write's future finishes, read after it.
    std::shared_ptr<std::optional<Key>> updated = std::make_shared<std::optional<Key>>();

    Written operator()(const Repository& repository, Attempt& attempt,
                       const std::optional<LandedStore>& landedStore) const {
      form_steps::SavePlan<Table> plan{formKey, loaded, candidate};
      if (!formKey && landedStore) {
        plan = form_steps::planOverLandedStore<Table>(candidate, landedStore->key, landedStore->typed,
                                                      landedStore->written);
        *updated = landedStore->key;
      }
      const std::optional<Key>& updateKey = plan.update;
      const Entity& row = plan.candidate;
      // Named before it writes: the entry does not ask the server again once the row is written.
      const std::string listed = Names::listedBefore(repository, row);
      attempt.name = Names::savedName(listed, updateKey ? *updateKey : Table::keyOf(row), row);
      Key stored;
      if (updateKey) {
        attempt.key = *updateKey;
        form_steps::updateChanged<Traits>(repository, *updateKey, plan.baseline, row, *attempt.context);
        stored = formKey ? *updateKey : Table::keyOf(row);
        if (form_steps::changesNothing(plan.update, plan.baseline, row)) return {stored, std::string(), false};
      } else {
        try {
          stored = Traits::store(repository, row, *attempt.context);
        } catch (...) {
          // The key its INSERT went under tells, should its answer be lost, where the row may be.
          attempt.key = attempt.context->template sent<Key>().value_or(Table::keyOf(row));
          attempt.stores = true;
          attempt.typed = Table::keyOf(row);
          attempt.written = rekeyed(row, *attempt.key);
          attempt.name = Names::savedName(listed, *attempt.key, *attempt.written);
          throw;
        }
      }
      return {stored, Names::savedName(listed, stored, rekeyed(row, stored))};
    }
  };

  // The delete of the row of `key`, named before the row goes.
  struct Destroy {
    Key key;
    std::optional<std::string> shown;  // the name the list shows it by

    Written operator()(const Repository& repository, Attempt& attempt, const std::optional<LandedStore>&) const {
      std::string name = shown ? *shown : Names::nameOf(repository, key);
      attempt.name = name;
      Traits::destroy(repository, key, *attempt.context);
      return {key, std::move(name)};
    }
  };

  // The copy of the row of `key`.
  struct Copy {
    Key key;
    std::optional<std::string> shown;  // the name the list shows it by

    Written operator()(const Repository& repository, Attempt& attempt, const std::optional<LandedStore>&) const {
      // Named before it writes, as a save is.
      std::string name = shown ? *shown : Names::nameOf(repository, key);
      attempt.name = name;
      // The key its INSERT went under tells, should its answer be lost, which copy it made.
      WriteContext& write = *attempt.context;
      attempt.copied =
          insertNotingKey<Key>(write, [&] { return Traits::copy(repository, key, write); }, &attempt.copied);
      return {*attempt.copied, std::move(name)};
    }
  };

  // Every write of `tab`, once its guard passed: `work` writes on the
  // worker (`target`: the row a copy or delete writes); `done` then applies
  // the key written, told whether the write is still current, and tells
  // whether to refresh. A failure is reported to the caller whether or not
  // the write is still current; one of unknown outcome is watched, and its
  // decision logs it.
  template <class Work, class Done>
  static QFuture<void> write(Tab& tab, ActivityActionType action, Work work, Done done, std::optional<Key> target) {
    const Run run = start(tab, action, std::move(target));
    runInBackground([run, work] { return perform(run, work); })
        .then(QCoreApplication::instance(), [self = QPointer<Tab>(&tab), run, done](QFuture<Written> finished) {
          end(self, run, finished, done);
        });
    return run.completion.future();
  }

  // Tab::refreshAfterWrite, with `triesLeft` reads left to try.
  static QFuture<void> refreshAfterWrite(Tab& tab, std::string_view verb, int triesLeft) {
    const QString failed = QString::fromStdString(listNotRefreshedText(verb));
    const RunCounter::Ticket ticket = tab.refreshes_.value() + 1;  // the read below takes it
    Tab* self = &tab;
    return tab.read(failed).then(self, [self, verb, failed, triesLeft, ticket] {
      if (!self->refreshes_.isCurrent(ticket) || self->error.value() != failed || triesLeft <= 1) return;
      QTimer::singleShot(watchSchedule().retry, self, [self, verb, ticket, triesLeft] {
        if (self->refreshes_.isCurrent(ticket)) refreshAfterWrite(*self, verb, triesLeft - 1);
      });
    });
  }

 private:
  // What one write carries from its start on the UI thread, through its work
  // on the worker, to its end back there.
  struct Run {
    LinkedTicket<Link> ticket;
    std::optional<Key> target;  // the row a copy or delete writes
    std::shared_ptr<Attempt> attempt;
    // The write of unknown outcome about the link that this one waits for. A
    // store of it that landed is this form's row only while the same form is open.
    std::shared_ptr<const KeptRowWrite> earlier;
    bool sameForm = false;
    std::shared_ptr<Repository> repository;
    ActivityLogPoster log;
    bool posts = false;          // the machine posts the write's entry
    bool decisionPosts = false;  // the decision of one of unknown outcome posts it
    // The same copy or delete that landed before: not written again, told as done.
    // Written on the worker before the write's future finishes, read after it.
    std::shared_ptr<bool> again = std::make_shared<bool>(false);
    Completion completion{};
  };

  // The write's turn (`busy`) and the earlier write it waits for.
  static Run start(Tab& tab, ActivityActionType action, std::optional<Key> target) {
    const LinkedTicket<Link> ticket{tab.operations_.take(), *tab.linkKey.value()};
    tab.busy = true;
    tab.error = std::nullopt;
    const bool logged = action != ActivityActionType::delete_ || Table::kLogsDeletes;
    auto attempt = std::make_shared<Attempt>(action, target);
    attempt->form = tab.form_.generation;
    auto earlier = Kept::find(subjectOf(ticket.link), &tab);
    const bool sameForm = earlier && earlier->madeBy(&tab) && earlier->attempt().form == tab.form_.generation;
    return Run{.ticket = ticket,
               .target = std::move(target),
               .attempt = std::move(attempt),
               .earlier = std::move(earlier),
               .sameForm = sameForm,
               .repository = tab.repository_,
               .log = tab.log_,
               .posts = machineRecords<Traits>(action) && logged,
               .decisionPosts = logged};
  }

  // Worker: the write, once the one it waited for is decided.
  template <class Work>
  static Written perform(const Run& run, const Work& work) {
    Attempt& attempt = *run.attempt;
    std::optional<LandedStore> landedStore;
    if (run.earlier && run.earlier->decide()) {
      // The same copy or delete of the same row: it is the one that landed, told as done.
      if (run.target && run.earlier->repeatedBy(attempt.action, *run.target)) {
        *run.again = true;
        attempt.copied = run.earlier->attempt().copied;
        return {run.earlier->attempt().copied.value_or(*run.target), run.earlier->attempt().name};
      }
      if (run.sameForm) landedStore = run.earlier->landedStore();
    }
    // A new row saved again after its store landed updates that row.
    if (landedStore && attempt.action == ActivityActionType::create) attempt.action = ActivityActionType::update;
    Written written = work(*run.repository, attempt, landedStore);
    if (run.posts && written.changed) run.log.post(attempt.action, written.name, written.key);
    return written;
  }

  // UI thread, once the work ended. Not guarded by the tab alone: a write of
  // unknown outcome is decided, and logged when it landed, also when the tab
  // went meanwhile. Nobody logged it (a use case that logs its own writes
  // logs only those it saw commit): its decision does.
  template <class Done>
  static void end(const QPointer<Tab>& tab, const Run& run, QFuture<Written>& finished, const Done& done) {
    const bool earlierUsed = Kept::clearUsed(subjectOf(run.ticket.link), run.earlier);
    keep(tab, run, finished);
    if (!tab) return;
    // An earlier write that this one saw decided: a store of it that landed is the row the form holds.
    if (earlierUsed && run.earlier->outcome() == true) holdLanded(*tab, *run.earlier);
    const bool current = run.ticket.isCurrent(tab->operations_, tab->linkValue());
    const std::string_view verb = writeVerb(run.attempt->action);
    const auto result = form_steps::writeOutcome(finished, current, tab->error, tab->busy, run.completion, verb);
    if (!result) return;
    tab->landedAgain_ = *run.again;
    form_steps::finishWrite(tab.data(), done(result->key, current), tab->busy, run.completion, verb);
  }

  // A write that ended of unknown outcome: kept about its link and watched
  // (any other end keeps nothing); its decision reaches the tab while it lives.
  static void keep(const QPointer<Tab>& tab, const Run& run, QFuture<Written>& finished) {
    auto name = [repository = run.repository](const Attempt& a) {
      if (!a.name.empty() || !a.key) return a.name;
      return entityNameBestEffort([&] { return Names::nameOf(*repository, *a.key); }, "");
    };
    Kept::keep(futureError(finished), subjectOf(run.ticket.link), *run.attempt, {run.log, name, run.decisionPosts},
               tab.data(), [tab, link = run.ticket.link](const std::shared_ptr<const KeptRowWrite>& kept, bool landed) {
                 if (tab) decided(*tab, link, kept, landed);
               });
  }

  // The watch decided a write of `tab`. Once decided, it stays kept for the
  // next write (or 新增) to tell whether it repeats one that landed.
  static void decided(Tab& tab, const Link& link, const std::shared_ptr<const KeptRowWrite>& kept, bool landed) {
    if (landed && Kept::holds(subjectOf(link), kept)) holdLanded(tab, *kept);
    // A write that landed changed the rows shown.
    if (landed && tab.linkValue() == link && !tab.busy.value()) tab.refreshAfterWrite(writeVerb(kept->attempt().action));
  }

  // A store of unknown outcome that landed, while its dialog's form is still
  // the one that stored it: the next save updates the row under its key.
  static void holdLanded(Tab& tab, const KeptRowWrite& kept) {
    const auto& attempt = kept.attempt();
    auto& form = tab.form_;
    if (!attempt.stores || form.key || !kept.madeBy(&tab) || attempt.form != form.generation) return;
    form.key = attempt.key;
    form.row = attempt.written;
    // The form shows the key it landed under (a taken one moved on); what was typed since stays.
    try {
      const Entity shown = tab.collectCandidate();
      if (Table::keyOf(shown) == *attempt.typed && !(*attempt.typed == *attempt.key)) {
        tab.applyCandidate(rekeyed(shown, *attempt.key));
      }
    } catch (...) {
      // A field that does not parse: the form stays as typed.
    }
  }
};

}  // namespace zelk
