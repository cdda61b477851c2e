// The writes of a tab's rows (LinkedListViewModel): a row's save, copy and
// delete from their start to what their decision leaves. Each runs on the
// worker after the decision of an earlier write of unknown outcome about the
// same rows, and its activity entry is posted there once it succeeded,
// whatever becomes of the tab or its link. One of its own of unknown outcome
// is kept about its rows for the next write and watched; what landed reaches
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
#include "view_model/generic/machine_decisions.hpp"
#include "view_model/generic/unknown_writes.hpp"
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

  // The writes of unknown outcome, each about the rows it wrote; a new row's
  // store also about the link's new row, which the next store or 新增 of the
  // link looks for. A store's attempt names the filling of the form that wrote it.
  using Unknown = UnknownWritesOf<Key, Entity>;
  using UnknownRowWrite = typename Unknown::Write;
  using Attempt = typename Unknown::Attempt;
  using Decisions = MachineDecisions<Key, Entity>;
  static WriteSubject newRow(const Link& link) { return WriteSubject::link(Traits::kModule, link); }
  // What a write of the form's row waits for: the row it updates, else a new row's store of the link.
  static std::vector<WriteSubject> formSubjects(const Link& link, const std::optional<Key>& formKey,
                                                const Entity& candidate) {
    if (formKey) return rowSubjects<Traits>(*formKey);
    std::vector<WriteSubject> subjects{newRow(link)};
    for (auto& subject : rowSubjects<Traits>(Table::keyOf(candidate))) subjects.push_back(std::move(subject));
    return subjects;
  }

  // What a write's work gives: the key it wrote and its entity name.
  struct Written {
    Key key;
    std::string name;
    bool changed = true;  // false: an update to what the row held, logged by nobody
  };

  // The work of each write (Save, Destroy, Copy), on the worker once the
  // write it waited for is decided (`earlier`; `sameForm`: made from the
  // same filling of the dialog's form).

  // The form's row: the update of `formKey` against the row as loaded, or a
  // store; after an earlier write of the same rows, as the form machines
  // plan it (form_steps::planAfter): after a store of this form that landed,
  // the update of the row it landed as; after a delete that landed, a store.
  struct Save {
    std::optional<Key> formKey;
    std::optional<Entity> loaded;
    Entity candidate;
    Link link;
    // The key the save updated in place of the store the form asked for (a
    // store of this form that landed). Written on the worker before the
    // write's future finishes, read after it.
    std::shared_ptr<std::optional<Key>> updated = std::make_shared<std::optional<Key>>();

    Written operator()(const Repository& repository, Attempt& attempt,
                       const std::shared_ptr<const UnknownRowWrite>& earlier, bool sameForm) const {
      form_steps::SavePlan<Table> plan{formKey, loaded, candidate};
      // Another filling's new row is not this form's to update.
      if (earlier && (sameForm || !earlier->attempt().stores)) {
        plan = form_steps::planAfter<Table>(*earlier, formKey, candidate, loaded);
      }
      if (!formKey && plan.update) *updated = plan.update;
      attempt.action = plan.update ? ActivityActionType::update : ActivityActionType::create;
      // Named before it writes: the entry does not ask the server again once the row is written.
      const std::string listed = Names::listedBefore(repository, plan.candidate);
      attempt.name =
          Names::savedName(listed, plan.update ? *plan.update : Table::keyOf(plan.candidate), plan.candidate);
      Key stored;
      try {
        if (plan.update) {
          form_steps::updateChanged<Traits>(repository, *plan.update, plan.baseline, plan.candidate, *attempt.context);
          stored = formKey ? *plan.update : Table::keyOf(plan.candidate);
        } else {
          stored = Traits::store(repository, plan.candidate, *attempt.context);
        }
      } catch (...) {
        // What it carried, should its answer be lost: for a store the key its INSERT went under.
        Attempt carried = form_steps::saveAttempt<Table>(plan.update, plan.candidate, attempt.context);
        carried.form = attempt.form;
        carried.name = Names::savedName(listed, *carried.key, *carried.written);
        attempt = std::move(carried);
        throw;
      }
      if (form_steps::changesNothing(plan.update, plan.baseline, plan.candidate)) return {stored, std::string(), false};
      return {stored, Names::savedName(listed, stored, rekeyed(plan.candidate, stored))};
    }
  };

  // The delete of the row of `key`, named before the row goes.
  struct Destroy {
    Key key;
    std::optional<std::string> shown;  // the name the list shows it by

    Written operator()(const Repository& repository, Attempt& attempt, const std::shared_ptr<const UnknownRowWrite>&,
                       bool) const {
      std::string name = shown ? *shown : Names::nameBefore(repository, key);
      attempt.name = name;
      Traits::destroy(repository, key, *attempt.context);
      return {key, std::move(name)};
    }
  };

  // The copy of the row of `key`.
  struct Copy {
    Key key;
    std::optional<std::string> shown;  // the name the list shows it by

    Written operator()(const Repository& repository, Attempt& attempt, const std::shared_ptr<const UnknownRowWrite>&,
                       bool) const {
      // Named before it writes, as a save is.
      std::string name = shown ? *shown : Names::nameBefore(repository, key);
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
  static QFuture<void> write(Tab& tab, ActivityActionType action, Work work, Done done, std::optional<Key> target,
                             const std::vector<WriteSubject>& about) {
    const Run run = start(tab, action, std::move(target), about);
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
    // The write of unknown outcome about the same rows that this one waits
    // for. A store of it that landed is this form's row only while the same form is open.
    std::shared_ptr<const UnknownRowWrite> earlier;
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
  static Run start(Tab& tab, ActivityActionType action, std::optional<Key> target,
                   const std::vector<WriteSubject>& about) {
    const LinkedTicket<Link> ticket{tab.operations_.take(), *tab.linkKey.value()};
    tab.busy = true;
    tab.error = std::nullopt;
    const bool logged = action != ActivityActionType::delete_ || Table::kLogsDeletes;
    auto attempt = std::make_shared<Attempt>(action, target);
    attempt->form = tab.form_.generation;
    auto earlier = Unknown::find(about, &tab);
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
    // The same copy or delete of the same row that landed: it is the one made, told as done.
    if (run.earlier && run.earlier->decide() && run.target && run.earlier->repeatedBy(attempt.action, *run.target)) {
      *run.again = true;
      attempt.copied = run.earlier->attempt().copied;
      return {run.earlier->attempt().copied.value_or(*run.target), run.earlier->attempt().name};
    }
    Written written = work(*run.repository, attempt, run.earlier, run.sameForm);
    if (run.posts && written.changed) run.log.post(attempt.action, written.name, written.key);
    return written;
  }

  // UI thread, once the work ended. Not guarded by the tab alone: a write of
  // unknown outcome is decided, and logged when it landed, also when the tab
  // went meanwhile. Nobody logged it (a use case that logs its own writes
  // logs only those it saw commit): its decision does.
  template <class Done>
  static void end(const QPointer<Tab>& tab, const Run& run, QFuture<Written>& finished, const Done& done) {
    // An earlier write that this one saw decided: a store of it that landed is the row the form holds.
    keep(tab, run, finished);
    if (!tab) return;
    const bool current = run.ticket.isCurrent(tab->operations_, tab->linkValue());
    const std::string_view verb = writeVerb(run.attempt->action);
    const auto result = form_steps::writeOutcome(finished, current, tab->error, tab->busy, run.completion, verb);
    if (!result) return;
    tab->landedAgain_ = *run.again;
    form_steps::finishWrite(tab.data(), done(result->key, current), tab->busy, run.completion, verb);
  }

  // The earlier write this one waited for reaches the tab; a write that
  // ended of unknown outcome is kept about its rows and watched (any other
  // end keeps nothing), and its decision reaches the tab while it lives.
  // Once decided, it stays kept for the next write (or 新增) to tell whether
  // it repeats one that landed.
  static void keep(const QPointer<Tab>& tab, const Run& run, QFuture<Written>& finished) {
    auto name = [repository = run.repository](const Attempt& a) {
      if (!a.name.empty() || !a.key) return a.name;
      return entityNameBestEffort([&] { return Names::nameOf(*repository, *a.key); }, "");
    };
    Decisions::ended(tab.data(), run.earlier, futureError(finished),
                     writtenSubjects<Traits>(*run.attempt, newRow(run.ticket.link)), *run.attempt,
                     {run.log, name, run.decisionPosts}, tab ? &tab->error : nullptr,
                     {.landed = [tab](const UnknownRowWrite& kept) { holdLanded(*tab, kept); },
                      .forgets = false,
                      // A write that landed changed the rows shown.
                      .after = [tab, link = run.ticket.link](const UnknownRowWrite& kept, bool landed) {
                        if (landed && tab->linkValue() == link && !tab->busy.value()) {
                          tab->refreshAfterWrite(writeVerb(kept.attempt().action));
                        }
                      }});
  }

  // A store of unknown outcome that landed, while its dialog's form is still
  // the one that stored it: the next save updates the row under its key.
  static void holdLanded(Tab& tab, const UnknownRowWrite& kept) {
    const auto& attempt = kept.attempt();
    auto& form = tab.form_;
    if (!attempt.stores || !kept.madeBy(&tab) || attempt.form != form.generation) return;
    // A dialog that holds its row stored keeps the row it loaded to compare with.
    holdLandedSave(attempt, form.key.has_value(), [](const Entity&) {}, [&](const Key& key, const Entity& landed) {
      form.key = key;
      form.row = landed;
      // The form shows the key it landed under (a taken one moved on); what was typed since stays.
      try {
        const Entity shown = tab.collectCandidate();
        if (Table::keyOf(shown) == *attempt.typed && !(*attempt.typed == key)) tab.applyCandidate(rekeyed(shown, key));
      } catch (...) {
        // A field that does not parse: the form stays as typed.
      }
    });
  }
};

}  // namespace zelk
