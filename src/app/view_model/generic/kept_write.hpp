// The writes of unknown outcome that later writes wait for, one store for
// every machine of the editor. A write is kept about what it wrote (a
// WriteSubject: the table and the row's key, a new record of the table, or a
// tab's link), whichever page or machine made it, so the machine of a page
// left and opened again on the same subject finds it, and a list's delete and
// a detail save of the same row meet: the later write waits for the same
// decision and uses it. The machine says what its write carried (a
// WriteAttempt) and what a landed write means for its form or list; this
// keeps the write, decides it on the worker before the next write, keeps it
// after the decision until a write has used it, watches it and clears it.
// The store is the UI thread's; a kept write's attempt and decision are read
// on workers too.
#pragma once

#include <QObject>
#include <QPointer>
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
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/activity_log_poster.hpp"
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
  std::optional<Entity> written;  // a save: the record as it was sent, under `key`
  std::optional<Key> copied;      // a copy: the key its INSERT went under
  std::string name;               // its log name, where known before the write
  std::uint64_t form = 0;         // the filling of the form that wrote it, where the machine counts them
  // What the write handed the repositories and the driver told: the key its
  // last INSERT went under, the tables it wrote, and once it ended its receipt.
  std::shared_ptr<WriteContext> context = std::make_shared<WriteContext>();

  // The number the notice of a landed write names: a copy's new row, a store's key where it moved on.
  std::optional<std::string> number() const {
    if (copied && key) return changedKeyValue(*key, *copied);
    if (stores && typed && key) return storedNumber(*typed, *key);
    return std::nullopt;
  }
};

// What the decision of a write tells: its activity entry when it landed
// (`posts`: the table logs such writes; named by `name`, on the worker that
// decided), and the notice of what became of it either way.
template <class Attempt>
struct DecisionNotice {
  DecisionNotice(ActivityLogPoster poster, std::function<std::string(const Attempt&)> named, bool posting = true)
      : log(std::move(poster)), posts(posting), name(std::move(named)) {}

  ActivityLogPoster log;
  bool posts;
  std::function<std::string(const Attempt&)> name;
};

// The decision of the write that failed with `failure`, when that is of
// unknown outcome and its context holds the receipt that decides it; none
// otherwise. Nobody logged the write: a use case that logs its own writes
// logs only those it saw commit.
template <class Attempt>
std::shared_ptr<UnknownWrite> decisionOf(const std::exception_ptr& failure, std::shared_ptr<const Attempt> attempt,
                                         DecisionNotice<Attempt> notice) {
  attempt->context->finish(failure);
  auto receipt = attempt->context->receipt();
  if (!receipt || !MysqlErrorUtil::isCommitUnknown(failure)) return nullptr;
  return std::make_shared<UnknownWrite>(
      std::move(receipt), [attempt = std::move(attempt), notice = std::move(notice)](bool landed) {
        const std::string_view verb = writeVerb(attempt->action);
        if (!landed) return notice.log.tellNotLanded(verb);
        if (notice.posts) notice.log.post(attempt->action, notice.name(*attempt), attempt->copied ? attempt->copied : attempt->key);
        notice.log.tellLanded(verb, attempt->number());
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

// A kept write as the store sees it, whatever its machine wrote.
class PendingWrite {
 public:
  // UI thread: made by `machine` over the connection the editor writes through now.
  PendingWrite(std::shared_ptr<UnknownWrite> write, QObject* machine) : write_(std::move(write)), machine_(machine) {
    const auto connection = currentWriteConnection();
    connection_ = connection;
    connected_ = connection != nullptr;
  }
  virtual ~PendingWrite() = default;
  PendingWrite(const PendingWrite&) = delete;
  PendingWrite& operator=(const PendingWrite&) = delete;

  // Worker, before the next write: waits for the decision (see
  // UnknownWrite::decide); whether it landed. The write that called this went
  // ahead after it, so it used the decision.
  bool decide() const {
    const bool landed = write_->decide();
    used_ = true;
    return landed;
  }
  std::optional<bool> outcome() const { return write_->outcome(); }
  bool used() const { return used_; }

  // UI thread.
  bool madeBy(const QObject* machine) const { return machine_ && machine_.data() == machine; }
  // UI thread: made over the connection the editor writes through now.
  bool onCurrentConnection() const {
    const auto now = currentWriteConnection();
    return connected_ ? now && connection_.lock() == now : !now;
  }

 private:
  const std::shared_ptr<UnknownWrite> write_;
  QPointer<QObject> machine_;  // null once that machine went
  std::weak_ptr<const void> connection_;
  bool connected_ = false;
  mutable std::atomic<bool> used_{false};
};

// The one store of kept writes, at most one per subject. UI thread only.
class PendingWrites {
 public:
  // The write about `subject` that the next write of `machine` waits for;
  // none. A write made over another connection (a reconnect, maybe to another
  // server) is not this connection's: a decision it had says nothing here and
  // is forgotten; an undecided one stays only for the machine that made it,
  // whose next write is told once that it can no longer be decided.
  static std::shared_ptr<const PendingWrite> find(const WriteSubject& subject, const QObject* machine) {
    auto& all = store();
    for (auto it = all.begin(); it != all.end(); ++it) {
      if (!(it->subject == subject)) continue;
      if (it->write->onCurrentConnection()) return it->write;
      if (it->write->outcome()) {
        all.erase(it);
        return nullptr;
      }
      return it->write->madeBy(machine) ? it->write : nullptr;
    }
    return nullptr;
  }
  // Kept about `subject` in place of any write before it.
  static void keep(WriteSubject subject, std::shared_ptr<const PendingWrite> write) {
    auto& all = store();
    std::erase_if(all, [&](const Entry& e) { return e.subject == subject; });
    all.push_back(Entry{std::move(subject), std::move(write)});
  }
  // `write` is still the one kept about `subject`.
  static bool holds(const WriteSubject& subject, const std::shared_ptr<const PendingWrite>& write) {
    for (const auto& e : store()) {
      if (e.subject == subject) return e.write == write;
    }
    return false;
  }
  // Forgets `write`, when it is still the one kept about `subject`.
  static void clear(const WriteSubject& subject, const std::shared_ptr<const PendingWrite>& write) {
    std::erase_if(store(), [&](const Entry& e) { return e.subject == subject && e.write == write; });
  }

 private:
  struct Entry {
    WriteSubject subject;
    std::shared_ptr<const PendingWrite> write;
  };
  static std::vector<Entry>& store() {
    static std::vector<Entry> all;
    return all;
  }
};

// A kept write with what its machine's write carried.
template <class Key, class Entity>
class KeptWrite final : public PendingWrite {
 public:
  using Attempt = WriteAttempt<Key, Entity>;

  // A new record's store that landed.
  struct LandedStore {
    Key key;         // where it landed
    Key typed;       // the form's key then
    Entity written;  // as it landed
  };

  KeptWrite(std::shared_ptr<UnknownWrite> write, std::shared_ptr<const Attempt> attempt, QObject* machine)
      : PendingWrite(std::move(write), machine), attempt_(std::move(attempt)) {}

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
class KeptWrites {
 public:
  using Subject = WriteSubject;
  using Write = KeptWrite<Key, Entity>;
  using Attempt = WriteAttempt<Key, Entity>;
  using Notice = DecisionNotice<Attempt>;
  // On the UI thread once the watch decided, while the machine that kept it lives.
  using Done = std::function<void(const std::shared_ptr<const Write>&, bool landed)>;

  // The write about `subject` that the next write of `machine` waits for; none (see PendingWrites::find).
  static std::shared_ptr<const Write> find(const Subject& subject, const QObject* machine) {
    return std::dynamic_pointer_cast<const Write>(PendingWrites::find(subject, machine));
  }

  // The write that failed with `failure`, when that is of unknown outcome and
  // can be decided: kept about `subject` in place of any write before it, and
  // watched; its decision tells as `notice` says, and `done` runs while
  // `machine` (none: gone) lives. None for any other failure.
  static std::shared_ptr<const Write> keep(const std::exception_ptr& failure, Subject subject, Attempt attempt,
                                           Notice notice, QObject* machine, Done done = {}) {
    auto carried = std::make_shared<const Attempt>(std::move(attempt));
    const ActivityLogPoster log = notice.log;
    auto decision = decisionOf(failure, carried, std::move(notice));
    if (!decision) return nullptr;
    auto write = std::make_shared<const Write>(decision, carried, machine);
    PendingWrites::keep(std::move(subject), write);
    std::function<void(bool)> decided;
    if (done) decided = [write, done = std::move(done)](bool landed) { done(write, landed); };
    // Told once. It stays kept: the next write about the subject goes ahead
    // as after one that did not land (a new record opens again as typed).
    auto gaveUp = [log, verb = writeVerb(carried->action)] { log.tellUndecided(verb); };
    watchUnknownWrite(machine, decision, std::move(decided), std::move(gaveUp));
    return write;
  }

  // `write` is still the one kept about `subject`.
  static bool holds(const Subject& subject, const std::shared_ptr<const Write>& write) {
    return PendingWrites::holds(subject, write);
  }

  // Forgets `write`, when it is still the one kept about `subject`.
  static void clear(const Subject& subject, const std::shared_ptr<const Write>& write) {
    PendingWrites::clear(subject, write);
  }

  // After a write that waited for `write`: once that write went ahead after
  // the decision, `write` has been used and is forgotten. True when this
  // forgot it, so the caller takes what it means (once).
  static bool clearUsed(const Subject& subject, const std::shared_ptr<const Write>& write) {
    if (!write || !write->used() || !holds(subject, write)) return false;
    clear(subject, write);
    return true;
  }
};

}  // namespace zelk
