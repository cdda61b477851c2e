// What the DBC import's main side and its worker share: the cancel request,
// and the kill that cuts the worker's connection so a statement it waits on
// fails at once. Every member is safe to call from either thread.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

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
  // Cancels and closes the worker's connection; no statement runs after it.
  void kill();
  bool killed() const { return killed_.load(); }

  // The worker's connection, closed by kill() (at once if already killed).
  void adopt(std::shared_ptr<quib::DatabaseDriver> driver);
  void release();

  // The server's id of the worker's current connection, or -1.
  void setServerConnectionId(long long id) { serverConnectionId_.store(id); }
  long long serverConnectionId() const { return serverConnectionId_.load(); }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> killed_{false};
  std::atomic<long long> serverConnectionId_{-1};
  std::mutex mutex_;
  std::shared_ptr<quib::DatabaseDriver> driver_;
};

}  // namespace zelk
