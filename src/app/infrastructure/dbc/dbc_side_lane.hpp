// One side connection of the DBC import and the thread that uses it: the
// worker hands it work that overlaps its own (making and filling the staging
// tables of the files after the one in hand, dropping the tables a commit
// left behind). Tasks run one at a time in the order given. A lane reports
// nothing itself; the worker reads what a task left and does whatever failed
// there again on its own connection.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quib {
class Quib;
}

namespace zelk {

class DbcImportControl;
class DbcKillableDriver;

class DbcSideLane {
 public:
  // The connection is opened by its first statement, on the lane's thread; the
  // server's id of it goes to control's `slot`, for a kill.
  DbcSideLane(std::unique_ptr<quib::Quib> connection, DbcKillableDriver& driver, DbcImportControl& control, int slot);
  ~DbcSideLane();
  DbcSideLane(const DbcSideLane&) = delete;
  DbcSideLane& operator=(const DbcSideLane&) = delete;

  // Runs task on the lane's thread after those given before.
  void post(std::function<void()> task);
  // Drops the table if it exists; a failure is kept for drain().
  void drop(std::string table);
  // Waits for every task given so far; the tables whose drop failed.
  std::vector<std::string> drain();

  // For tasks, on the lane's thread: the connection, with its server id known
  // (throws when it cannot be opened; after a first failure, at once).
  quib::Quib& connection();
  DbcKillableDriver& driver() { return driver_; }
  // A task's statement failed: the connection is asked for its id again.
  void forgetConnection() { connectionKnown_ = false; }

 private:
  void loop();

  std::unique_ptr<quib::Quib> quib_;
  DbcKillableDriver& driver_;
  DbcImportControl& control_;
  const int slot_;
  bool connectionKnown_ = false;  // lane thread only
  bool unusable_ = false;         // lane thread only: the first open failed
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::string> failedDrops_;
  std::thread thread_;
};

}  // namespace zelk
