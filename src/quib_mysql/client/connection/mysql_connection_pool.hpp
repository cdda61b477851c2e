// A pool of at most 10 connections to one server. Idle connections are
// reused oldest-released first; callers beyond the limit wait (first come,
// first served, up to the idle-wait limit) on a condition variable. A caller
// may bound the whole of its wait, a new connection's connect and login
// included, by a limit of its own (a statement's). Thread-safe.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "quib_mysql/client/connection/mysql_connection.hpp"

namespace quib {

class MysqlConnectionPool {
 public:
  static constexpr int kMaxConnections = 10;
  using Evict = std::function<void(MysqlConnection*)>;

  MysqlConnectionPool(MysqlConnectionOptions options, Evict evictStatements);
  ~MysqlConnectionPool();
  MysqlConnectionPool(const MysqlConnectionPool&) = delete;
  MysqlConnectionPool& operator=(const MysqlConnectionPool&) = delete;

  // With `by`, the connection is had by then (else MysqlTimeoutException)
  // and each command of the callback ends by then too.
  template <typename F>
  auto withConnection(F&& callback, std::optional<TimeLimit> by = std::nullopt)
      -> decltype(callback(std::declval<MysqlConnection&>())) {
    std::shared_ptr<MysqlConnection> conn = acquire(by);
    const Lease lease{this, conn};
    const MysqlConnection::StatementLimit limit(*conn, by ? std::optional<Deadline>(by->end) : std::nullopt);
    return callback(*conn);
  }

  // With `by`, the connection is had and the block opened by then; its
  // statements have their own limits.
  template <typename F>
  auto transactional(F&& callback, std::optional<TimeLimit> by = std::nullopt)
      -> decltype(callback(std::declval<MysqlConnection&>())) {
    std::shared_ptr<MysqlConnection> conn = acquire(by);
    const Lease lease{this, conn};
    return conn->transactional(callback, by ? std::optional<Deadline>(by->end) : std::nullopt);
  }

  void close();
  // Active + idle (without those being created).
  int allConnectionsQty() const;
  int idleQty() const;
  int waitingQty() const;

 private:
  // Hands an acquired connection back however the callback ends.
  struct Lease {
    MysqlConnectionPool* pool;
    std::shared_ptr<MysqlConnection>& conn;
    ~Lease() { pool->release(conn); }
  };
  struct Waiter {
    bool woken = false;
  };
  struct Shared {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::shared_ptr<MysqlConnection>> active;
    std::deque<std::shared_ptr<MysqlConnection>> idle;
    std::deque<std::shared_ptr<Waiter>> waiters;
    int creating = 0;
    bool closed = false;
    // A connection logged in once: the server was reached, and a later
    // connection that is not ready in time is a wait, not a failed connect.
    bool loggedIn = false;
    Evict evict;
    void notifyWaiter();  // with mu held
  };

  std::shared_ptr<MysqlConnection> acquire(std::optional<TimeLimit> by);
  void release(const std::shared_ptr<MysqlConnection>& conn);
  std::shared_ptr<MysqlConnection> createConnection(std::optional<TimeLimit> by);

  MysqlConnectionOptions options_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace quib
