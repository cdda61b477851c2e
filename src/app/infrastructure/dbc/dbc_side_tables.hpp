// The DBC import's side connection: it creates the next file's staging table
// while the worker fills the current one, and drops the tables a commit left
// behind, so the server's table work overlaps the rows' load. Its own thread
// and connection; one statement at a time, in the order asked. It reports
// nothing itself: the worker waits for a create it needs and does whatever
// failed here again on its own connection.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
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

class DbcSideTables {
 public:
  // The connection is opened by its first statement, on the side thread; the
  // server's id of it goes to control's slot 1.
  DbcSideTables(std::unique_ptr<quib::Quib> connection, DbcImportControl& control);
  ~DbcSideTables();
  DbcSideTables(const DbcSideTables&) = delete;
  DbcSideTables& operator=(const DbcSideTables&) = delete;

  // Runs the create statement; the future fails with the statement's error,
  // or DbcImportCancelled when the import was cancelled before it ran.
  std::shared_future<void> create(std::string sql);
  // Drops the table if it exists; a failure is kept for drain().
  void drop(std::string table);
  // Waits for everything asked so far; the tables whose drop failed.
  std::vector<std::string> drain();

 private:
  struct Task {
    std::function<void()> run;
  };
  void loop();
  void rememberConnection();

  std::unique_ptr<quib::Quib> quib_;
  DbcImportControl& control_;
  bool connectionKnown_ = false;  // side thread only
  bool unusable_ = false;         // side thread only: the first open failed
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Task> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::string> failedDrops_;
  std::thread thread_;
};

}  // namespace zelk
