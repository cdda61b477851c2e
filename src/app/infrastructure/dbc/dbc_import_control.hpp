// What the DBC import's main side and its worker share: the cancel request,
// and the kill that cuts the worker's connections (its own and its side
// lanes') so a statement it waits on fails at once. Every member is safe
// to call from any thread.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace quib {
class DatabaseDriver;
}

namespace zelk {

// Raised at the worker's cancellation points; not a failure.
class DbcImportCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "import cancelled"; }
};

// Whether the failure, or a cause the driver's exceptions carry, is a cancellation.
bool causedByCancel(const std::exception_ptr& error);

class DbcImportControl {
 public:
  void cancel() { cancelled_.store(true); }
  bool cancelRequested() const { return cancelled_.load(); }
  // A cancellation point of the worker: DbcImportCancelled once cancel() was asked.
  void throwIfCancelled() const {
    if (cancelRequested()) throw DbcImportCancelled();
  }
  // Cancels and closes the worker's connections; no statement runs after it.
  void kill();
  bool killed() const { return killed_.load(); }

  // A connection of the worker, closed by kill() (at once if already killed).
  void adopt(std::shared_ptr<quib::DatabaseDriver> driver);
  // Forgets every adopted connection.
  void release();

  // The worker's connections by slot: its own (0), and its side lanes'.
  static constexpr int kConnectionSlots = 4;
  // The server's id of the slot's current connection; -1 for none.
  void setServerConnectionId(long long id, int slot = 0) { serverConnectionIds_[slot].store(id); }
  long long serverConnectionId(int slot = 0) const { return serverConnectionIds_[slot].load(); }
  // Every slot's id that is known, for a kill on the server.
  std::vector<long long> serverConnectionIds() const;

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> killed_{false};
  std::atomic<long long> serverConnectionIds_[kConnectionSlots] = {-1, -1, -1, -1};
  std::mutex mutex_;
  std::vector<std::shared_ptr<quib::DatabaseDriver>> drivers_;
};

}  // namespace zelk
