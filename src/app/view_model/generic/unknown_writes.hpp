// A write of unknown outcome (UnknownWrite), one store of them for every
// machine and dialog of the editor (UnknownWrites). A write is kept about
// every row it wrote (WriteSubject: table and key, and what it wrote beside
// them; a store also about its table's or link's new record), whichever page,
// machine or dialog made it, so any later write of one of those rows waits for
// the same decision and uses it: a page left and opened again, a list's delete
// and the detail of the same row, a record's translations and its form. The
// machine says what its write carried (a WriteAttempt); this keeps the write,
// watches it, tells its decision on the notice and on the line that waited for
// it, decides it on the worker before the next write, keeps it after the
// decision until a write has used it, and clears it. The store is the UI
// thread's; a write's attempt and decision are read on workers too.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/database.hpp"
#include "entity/core/activity_log_entity.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/decision_place.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/write_subject.hpp"

namespace zelk {

// What a write carried, for the decision of one of unknown outcome.
template <class Key, class Entity>
struct WriteAttempt {
  explicit WriteAttempt(ActivityActionType of = ActivityActionType::update, std::optional<Key> about = std::nullopt)
      : action(of), key(std::move(about)) {}

  ActivityActionType action;
  std::optional<Key> key;         // the row written; a store: the key its INSERT went under
  bool stores = false;            // a new record's store
  std::optional<Key> typed;       // a store: the form's key then (a taken one moves on)
  std::optional<Key> renumbered;  // an update that changed the row's key: the key it moved the row to
  std::optional<Entity> written;  // a save: the record as it was sent, under the key it landed under
  std::optional<Key> copied;      // a copy: the key its INSERT went under
  std::string name;               // its log name, where known before the write
  std::uint64_t form = 0;         // the filling of the form that wrote it, where the machine counts them
  // A write of another kind about the same rows (the translations of a
  // record's own row): waited for, it tells nothing of what this one writes.
  bool foreign = false;
  // What the write handed the repositories and the driver told: the key its
  // last INSERT went under, the tables it wrote, and once it ended its receipt.
  std::shared_ptr<WriteContext> context = std::make_shared<WriteContext>();

  // The row a landed write left: a copy's new row, a renumbered row under its new key, else `key`.
  std::optional<Key> landedAt() const {
    if (copied) return copied;
    return renumbered ? renumbered : key;
  }

  // The number the notice of a landed write names: a copy's new row, a store's key where it moved on.
  std::optional<std::string> number() const {
    if (copied && key) return changedKeyValue(*key, *copied);
    if (stores && typed && key) return storedNumber(*typed, *key);
    return std::nullopt;
  }
};

// What the decision of a write tells: its activity entry when it landed
// (`posts`: the table logs such writes; named by `name`, on the worker that
// decided), and what became of it either way: where the write was made
// (`here`: a dialog without an error line that tells it itself; see
// DecisionPlace), else on the notice.
template <class Attempt>
struct DecisionNotice {
  DecisionNotice(ActivityLogPoster poster, std::function<std::string(const Attempt&)> named, bool posting = true,
                 DecisionPlace::Here toldHere = {})
      : log(std::move(poster)), posts(posting), name(std::move(named)), here(std::move(toldHere)) {}

  ActivityLogPoster log;
  bool posts;
  std::function<std::string(const Attempt&)> name;
  DecisionPlace::Here here;
};

// The decision of the write that failed with `failure`, when that is of
// unknown outcome and its context holds the receipt that decides it; none
// otherwise. Nobody logged the write: a use case that logs its own writes
// logs only those it saw commit. The notice tells the decision only where
// `place` did not (asked on the UI thread).
template <class Attempt>
std::shared_ptr<WriteDecision> decisionOf(const std::exception_ptr& failure, std::shared_ptr<const Attempt> attempt,
                                         DecisionNotice<Attempt> notice, std::shared_ptr<DecisionPlace> place) {
  attempt->context->finish(failure);
  auto receipt = attempt->context->receipt();
  if (!receipt || !MysqlErrorUtil::isCommitUnknown(failure)) return nullptr;
  return std::make_shared<WriteDecision>(
      std::move(receipt), [attempt = std::move(attempt), notice = std::move(notice), place](bool landed) {
        const std::string_view verb = writeVerb(attempt->action);
        const ActivityLogPoster::Where where = [place](bool decided, const std::string& text) {
          return place->tell(decided, text);
        };
        if (!landed) return notice.log.tellNotLanded(verb, where);
        if (notice.posts) notice.log.post(attempt->action, notice.name(*attempt), attempt->landedAt());
        notice.log.tellLanded(verb, attempt->number(), where);
      });
}

// The connection the editor writes through now; none while not connected.
// UI thread (reads the process-wide database holder, never the server).
inline std::shared_ptr<const void> currentWriteConnection() {
  if (!Database::instance().isConnected()) return nullptr;
  try {
    return Database::instance().quib().driver();
  } catch (const DatabaseNotConnectedException&) {
    return nullptr;
  }
}

// The subjects a write of the table of Traits is kept about, once it ended:
// every row it wrote (the row it wrote or went to write, a copy's new row, the
// key a renumbering update moved its row to: a write of either key waits for
// its decision) and, for a new record's store, `newRecord` (what the next store of the
// same form looks for before it knows a row).
template <class Traits, class Attempt>
std::vector<WriteSubject> writtenSubjects(const Attempt& attempt, std::optional<WriteSubject> newRecord = std::nullopt) {
  std::vector<WriteSubject> subjects;
  if (attempt.stores && newRecord) subjects.push_back(std::move(*newRecord));
  for (const auto& key : {attempt.key, attempt.copied, attempt.renumbered}) {
    if (!key) continue;
    for (auto& subject : rowSubjects<Traits>(*key)) subjects.push_back(std::move(subject));
  }
  return subjects;
}

// A write of unknown outcome as the store keeps it, whatever its machine wrote.
class UnknownWrite {
 public:
  // UI thread: made by `machine` over the connection the editor writes through now.
  UnknownWrite(std::shared_ptr<WriteDecision> write, QObject* machine) : write_(std::move(write)), machine_(machine) {
    const auto connection = currentWriteConnection();
    connection_ = connection;
    connected_ = connection != nullptr;
  }
  virtual ~UnknownWrite() = default;
  UnknownWrite(const UnknownWrite&) = delete;
  UnknownWrite& operator=(const UnknownWrite&) = delete;

  // Worker, before the next write: waits for the decision (see
  // WriteDecision::decide); whether it landed. The write that called this went
  // ahead after it, so it used the decision.
  bool decide() const {
    const bool landed = write_->decide();
    used_ = true;
    return landed;
  }
  std::optional<bool> outcome() const { return write_->outcome(); }
  bool used() const { return used_; }
  const std::shared_ptr<WriteDecision>& decision() const { return write_; }

  // UI thread.
  bool madeBy(const QObject* machine) const { return machine_ && machine_.data() == machine; }
  // UI thread: made over the connection the editor writes through now.
  bool onCurrentConnection() const {
    const auto now = currentWriteConnection();
    return connected_ ? now && connection_.lock() == now : !now;
  }

 private:
  const std::shared_ptr<WriteDecision> write_;
  QPointer<QObject> machine_;  // null once that machine went
  std::weak_ptr<const void> connection_;
  bool connected_ = false;
  mutable std::atomic<bool> used_{false};
};

// The one store of kept writes, at most one per subject; a write is kept
// about every subject it wrote. UI thread only.
class UnknownWrites {
 public:
  // The write about `subject` that the next write of `machine` waits for;
  // none. A write made over another connection (a reconnect, maybe to another
  // server) is not this connection's: a decision it had says nothing here and
  // is forgotten; an undecided one stays only for the machine that made it,
  // whose next write is told once that it can no longer be decided.
  static std::shared_ptr<const UnknownWrite> find(const WriteSubject& subject, const QObject* machine) {
    auto& all = store();
    for (auto it = all.begin(); it != all.end(); ++it) {
      if (!it->about(subject)) continue;
      if (it->write->onCurrentConnection()) return it->write;
      if (it->write->outcome()) {
        all.erase(it);
        return nullptr;
      }
      return it->write->madeBy(machine) ? it->write : nullptr;
    }
    return nullptr;
  }
  // The first of `subjects` that a write is kept about: that write (see above).
  static std::shared_ptr<const UnknownWrite> find(const std::vector<WriteSubject>& subjects, const QObject* machine) {
    for (const auto& subject : subjects) {
      if (auto found = find(subject, machine)) return found;
    }
    return nullptr;
  }
  // Kept about `subjects` in place of any write before it about one of them.
  static void keep(std::vector<WriteSubject> subjects, std::shared_ptr<const UnknownWrite> write) {
    auto& all = store();
    for (auto& e : all) {
      std::erase_if(e.subjects, [&](const WriteSubject& s) {
        return std::find(subjects.begin(), subjects.end(), s) != subjects.end();
      });
    }
    std::erase_if(all, [](const Entry& e) { return e.subjects.empty(); });
    all.push_back(Entry{std::move(subjects), std::move(write)});
  }
  // `write` is still kept (about any of its subjects).
  static bool holds(const std::shared_ptr<const UnknownWrite>& write) {
    const auto& all = store();
    return std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.write == write; });
  }
  // Forgets `write` (about everything it was kept about), when it is still kept.
  static void clear(const std::shared_ptr<const UnknownWrite>& write) {
    std::erase_if(store(), [&](const Entry& e) { return e.write == write; });
  }

 private:
  struct Entry {
    std::vector<WriteSubject> subjects;
    std::shared_ptr<const UnknownWrite> write;
    bool about(const WriteSubject& subject) const {
      return std::find(subjects.begin(), subjects.end(), subject) != subjects.end();
    }
  };
  static std::vector<Entry>& store() {
    static std::vector<Entry> all;
    return all;
  }
};

// A write of unknown outcome with what its machine's write carried.
template <class Key, class Entity>
class UnknownWriteOf final : public UnknownWrite {
 public:
  using Attempt = WriteAttempt<Key, Entity>;

  // A new record's store that landed.
  struct LandedStore {
    Key key;         // where it landed
    Key typed;       // the form's key then
    Entity written;  // as it landed
  };

  UnknownWriteOf(std::shared_ptr<WriteDecision> write, std::shared_ptr<const Attempt> attempt, QObject* machine)
      : UnknownWrite(std::move(write), machine), attempt_(std::move(attempt)) {}

  const Attempt& attempt() const { return *attempt_; }

  // After decide(): the write about to be made is this one, which landed
  // (the same copy or delete of the same row).
  bool repeatedBy(ActivityActionType action, const Key& key) const {
    return outcome() == true && attempt_->action == action && attempt_->key == key;
  }
  // After decide(): the new record's store it was, when it landed.
  std::optional<LandedStore> landedStore() const {
    if (!attempt_->stores || outcome() != true || !attempt_->key || !attempt_->typed || !attempt_->written) {
      return std::nullopt;
    }
    return LandedStore{*attempt_->key, *attempt_->typed, *attempt_->written};
  }

 private:
  const std::shared_ptr<const Attempt> attempt_;
};

// The store seen by a machine whose writes carry Key and Entity. A write of
// another kind kept about the same subject is not this machine's to use.
// UI thread only.
template <class Key, class Entity>
class UnknownWritesOf {
 public:
  using Subject = WriteSubject;
  using Write = UnknownWriteOf<Key, Entity>;
  using Attempt = WriteAttempt<Key, Entity>;
  using Notice = DecisionNotice<Attempt>;
  // On the UI thread once the watch decided, while the machine that kept it lives.
  using Done = std::function<void(const std::shared_ptr<const Write>&, bool landed)>;

  // The write about `subject` (the first of `subjects` one is kept about)
  // that the next write of `machine` waits for; none (see UnknownWrites::find).
  // A write of another kind about them is waited for all the same (see WriteAttempt::foreign).
  static std::shared_ptr<const Write> find(const Subject& subject, const QObject* machine) {
    return ofThisKind(UnknownWrites::find(subject, machine));
  }
  static std::shared_ptr<const Write> find(const std::vector<Subject>& subjects, const QObject* machine) {
    return ofThisKind(UnknownWrites::find(subjects, machine));
  }

  // The write that failed with `failure`, when that is of unknown outcome and
  // can be decided: kept about `subjects` in place of any write before it, and
  // watched; its decision tells as `notice` says, and `done` (a decision) or
  // `gaveUpHere` (given up) runs while `machine` (none: gone) lives. The
  // machine's error `line` (none: it has
  // none), while it still says that the outcome is being looked for, takes
  // the decision's words: landed, not landed, or given up; the notice says
  // them only where neither that line nor the notice's `here` told them
  // (DecisionPlace). None for any other failure.
  static std::shared_ptr<const Write> keep(const std::exception_ptr& failure, std::vector<Subject> subjects, Attempt attempt,
                                           Notice notice, QObject* machine, DecisionLine::Line* line,
                                           Done done = {}, std::function<void()> gaveUpHere = {}) {
    auto carried = std::make_shared<const Attempt>(std::move(attempt));
    const ActivityLogPoster log = notice.log;
    const std::string_view verb = writeVerb(carried->action);
    auto place = std::make_shared<DecisionPlace>(DecisionLine(machine, line), notice.here);
    auto decision = decisionOf(failure, carried, std::move(notice), place);
    if (!decision) return nullptr;
    auto write = std::make_shared<const Write>(decision, carried, machine);
    UnknownWrites::keep(std::move(subjects), write);
    std::function<void(bool)> decided = [write, done = std::move(done), place, verb,
                                         number = carried->number()](bool landed) {
      place->tell(landed, landed ? writeLandedText(verb, number) : writeNotLandedText(verb));
      if (done) done(write, landed);
    };
    // Told once. It stays kept: the next write about the subject goes ahead
    // as after one that did not land (a new record opens again as typed).
    auto gaveUp = [log, verb, place, machine = QPointer<QObject>(machine), here = std::move(gaveUpHere)] {
      place->tell(false, writeUndecidedText(verb));
      log.tellUndecided(verb, [place](bool decided, const std::string& text) { return place->tell(decided, text); });
      if (machine && here) here();
    };
    watchUnknownWrite(machine, decision, std::move(decided), std::move(gaveUp));
    return write;
  }

  // `write` is still kept (about any of its subjects).
  static bool holds(const std::shared_ptr<const Write>& write) { return UnknownWrites::holds(write); }

 private:
  static std::shared_ptr<const Write> ofThisKind(const std::shared_ptr<const UnknownWrite>& found) {
    if (!found) return nullptr;
    if (auto same = std::dynamic_pointer_cast<const Write>(found)) return same;
    auto attempt = std::make_shared<Attempt>();
    attempt->foreign = true;
    return std::make_shared<const Write>(found->decision(), std::move(attempt), nullptr);
  }

 public:

  // Forgets `write`, when it is still kept.
  static void clear(const std::shared_ptr<const Write>& write) { UnknownWrites::clear(write); }

  // After a write that waited for `write`: once that write went ahead after
  // the decision, `write` has been used and is forgotten. True when this
  // forgot it, so the caller takes what it means (once).
  static bool clearUsed(const std::shared_ptr<const Write>& write) {
    if (!write || !write->used() || !holds(write)) return false;
    clear(write);
    return true;
  }
};

}  // namespace zelk
