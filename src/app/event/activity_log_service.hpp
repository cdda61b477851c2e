// The one writer of zelk.activity_log. Entries are written one at a time, in
// the order they were recorded, each by an autocommitted INSERT under its own
// token: one whose write fails (the server stalled or went away after the data
// it records committed) stays first in line and is tried again, at once when
// the next entry comes (a write just reached the server) and else after a wait
// that doubles up to `ActivityLogRetry::longest`; the entries after it wait behind it, so
// the log keeps their order. A try whose answer was lost may have landed: the
// unique token makes the next try of it store nothing, so no entry is stored
// twice. Only an entry the server refuses for its values is given up (logged).
// Each change of an entry is told on the bus (ActivityEntryEvent): waiting,
// stored or given up, so a feed shows only what the log holds. With a Target,
// an entry goes only to the database its write was made in: while another one
// is connected it waits (the order kept within each database), and is written
// once that one is connected again. A try goes only through the connection
// whose database it looked at: without one it fails and the entry waits. With
// a spill, the entries still waiting when the service is closed (the editor
// closes it on its way out, while Qt still runs; else its destructor) are kept
// there with the database they belong to and the time of their writes, and
// taken back, first in line, when the next run records its first entry for
// that database. A failed try is logged as kept, its entry as stored once it
// is; only an entry given up or not kept is an error.
// Thread-safe; the writes run on a thread of the service's own, started by the
// first entry and ended (after the try in flight) by close().
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "entity/core/activity_log_entity.hpp"
#include "quib/query_builder/quib.hpp"

namespace zelk {

class ActivityLogRepository;
class ActivityLogSpill;
class EventBus;

// The waits between tries of an entry that failed.
struct ActivityLogRetry {
  std::chrono::milliseconds first{500};
  std::chrono::milliseconds longest{15000};
};

class ActivityLogService {
 public:
  using Retry = ActivityLogRetry;

  // The database connected now: its name ("host:port/schema"; empty while not
  // connected), which an entry without a target of its own belongs to, and
  // the query builder that writes to it, taken together, so a try writes to
  // the database it checked even when a reconnect comes in between.
  struct Connected {
    // A database named alone (a fake log's): there is no connection to write through.
    Connected(std::string name = {}, std::optional<quib::Quib> through = std::nullopt)  // NOLINT: implicit
        : target(std::move(name)), quib(std::move(through)) {}
    std::string target;
    std::optional<quib::Quib> quib;  // none: not connected; a try fails and its entry waits
  };
  // Without one, a try looks at the editor's connection (connected()) and names no database.
  using Target = std::function<Connected()>;

  explicit ActivityLogService(std::shared_ptr<ActivityLogRepository> repository, std::shared_ptr<EventBus> bus = nullptr,
                              Retry retry = {}, std::shared_ptr<ActivityLogSpill> spill = nullptr, Target target = {});
  // The editor's connection, as Target gives it; its name.
  static Connected connected();
  static std::string connectionTarget();
  ~ActivityLogService();
  ActivityLogService(const ActivityLogService&) = delete;
  ActivityLogService& operator=(const ActivityLogService&) = delete;

  // Any thread. Returns at once: the entry (a token of its own given where it
  // has none) is queued behind those not yet stored. Never throws.
  void recordBestEffort(const ActivityLogEntity& entity) noexcept;
  // The entries not stored yet, oldest first.
  std::vector<ActivityLogEntity> pending() const;
  // Waits until no entry is left to store, or `limit` passed; whether none is left.
  bool waitUntilStored(std::chrono::milliseconds limit) const;
  // Ends the writer after the try in flight and keeps what still waits in the
  // spill; an entry recorded later is kept there at once. Once; the
  // destructor calls it. Call it before the application's objects go: the
  // entries' times cannot be written down once Qt's own are gone.
  // `waitForTry` false (the process ends at once): the try in flight is not
  // waited for, and its entry is kept too (its token makes it land once).
  void close(bool waitForTry = true) noexcept;

 private:
  enum class Outcome { stored, refused, later };
  struct Queued {
    ActivityLogEntity entity;
    std::string target;
    bool kept = false;  // a try of it failed (or an earlier run kept it): its storing is logged
  };
  void run();
  // The first entry that a try now writes to its own database; none: every one waits.
  std::optional<std::size_t> nextToStore(const std::string& connected) const;
  Outcome tryStore(const ActivityLogEntity& entity, const std::optional<quib::Quib>& through, bool kept) const;
  // Keeps `entries` of `target` in the spill; how many it kept.
  std::size_t keep(const std::string& target, const std::vector<ActivityLogEntity>& entries) const noexcept;
  void tell(ActivityLogEntity entity, Outcome outcome) const;

  std::shared_ptr<ActivityLogRepository> repository_;
  std::shared_ptr<EventBus> bus_;
  const Retry retry_;
  const std::shared_ptr<ActivityLogSpill> spill_;
  const Target target_;

  mutable std::mutex mu_;
  std::condition_variable changed_;
  mutable std::condition_variable drained_;
  std::deque<Queued> queue_;
  std::set<std::string> restored_;  // targets whose kept entries were taken back
  std::chrono::steady_clock::time_point retryAt_{};
  std::chrono::milliseconds wait_;
  std::uint64_t recorded_ = 0;  // entries recorded so far, to tell one that came during a try
  bool writing_ = false;
  bool stopping_ = false;
  bool closed_ = false;
  std::thread writer_;
};

}  // namespace zelk
