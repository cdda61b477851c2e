// What the decision of a write of unknown outcome leaves the machine that
// made it, one piece for the forms (detail_view_model.hpp), the linked forms
// (linked_detail_view_model.hpp) and the tabs (linked_list_writes.hpp): a
// write ends, the earlier one it waited for reaches the machine, its own of
// unknown outcome is kept and watched (UnknownWritesOf::keep), and once
// decided its decision reaches the machine while that lives. A machine says
// only what a decision means for it (a Reach). UI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "view_model/generic/unknown_writes.hpp"
#include "view_model/generic/write_subject.hpp"

namespace zelk {

// What a save of unknown outcome that landed leaves the form that made it,
// the same for a form, a linked form and a tab's row dialog: a form that
// holds its row as stored (`stored`) compares its next save with the row as
// it landed (`compareWith`); a new record's store, or an update that
// renumbered the row, makes it hold the row it landed as (`holdStored`: under
// the key it landed under, so the next save updates that row). A copy or
// delete is no save of a form.
template <class Attempt, class CompareWith, class HoldStored>
void holdLandedSave(const Attempt& attempt, bool stored, const CompareWith& compareWith, const HoldStored& holdStored) {
  const auto landed = attempt.landedAt();
  if (!attempt.written || !landed) return;
  if (stored && !attempt.renumbered) return compareWith(*attempt.written);
  holdStored(*landed, *attempt.written);
}

template <class Key, class Entity>
struct MachineDecisions {
  using Unknown = UnknownWritesOf<Key, Entity>;
  using Write = typename Unknown::Write;
  using Attempt = typename Unknown::Attempt;
  using Notice = typename Unknown::Notice;

  // What a decision of one of its writes means for a machine, called while it lives.
  struct Reach {
    // The decision still concerns what the machine shows (the record, the link it wrote); none: always.
    std::function<bool()> current = {};
    // What landed leaves it (its holdLanded); what did not.
    std::function<void(const Write&)> landed = {};
    std::function<void(const Write&)> notLanded = {};
    // Forgotten once its decision reached the machine; false: it stays kept,
    // so the next write can tell it repeats one that landed.
    bool forgets = true;
    // Then, kept or not: a list or tab reads its rows again.
    std::function<void(const Write&, bool landed)> after = {};
  };

  // The end of a write of `machine` (none: gone) on the UI thread. The write
  // it waited for (`earlier`) was used once this one went ahead after its
  // decision: it is forgotten, and when it landed it reaches the machine.
  // The write's own `failure`, when of unknown outcome and decidable, is kept
  // about `subjects` and watched (see UnknownWritesOf::keep; `line` says its
  // decision); the decision reaches the machine while the write is still
  // kept. Returns that kept write; none.
  static std::shared_ptr<const Write> ended(QObject* machine, const std::shared_ptr<const Write>& earlier,
                                            const std::exception_ptr& failure, std::vector<WriteSubject> subjects,
                                            Attempt attempt, Notice notice, DecisionLine::Line* line, Reach reach) {
    if (Unknown::clearUsed(earlier) && earlier->outcome() == true && machine && reach.landed) reach.landed(*earlier);
    auto decided = [guard = QPointer<QObject>(machine), reach](const std::shared_ptr<const Write>& kept, bool landed) {
      if (!guard || (reach.current && !reach.current())) return;
      if (Unknown::holds(kept)) {
        if (reach.forgets) Unknown::clear(kept);
        const auto& take = landed ? reach.landed : reach.notLanded;
        if (take) take(*kept);
      }
      if (reach.after) reach.after(*kept, landed);
    };
    return Unknown::keep(failure, std::move(subjects), std::move(attempt), std::move(notice), machine, line,
                         std::move(decided));
  }
};

}  // namespace zelk
