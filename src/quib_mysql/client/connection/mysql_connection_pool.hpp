// A pool of at most 10 connections to one server. Idle connections are
// reused oldest-released first; callers beyond the limit wait (first come,
// first served, up to the idle-wait limit) on a condition variable. Thread-safe.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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

  template <typename F>
  auto withConnection(F&& callback) -> decltype(callback(std::declval<MysqlConnection&>())) {
    std::shared_ptr<MysqlConnection> conn = acquire();
    struct Release {
      MysqlConnectionPool* pool;
      std::shared_ptr<MysqlConnection>& conn;
      ~Release() { pool->release(conn); }
    } release{this, conn};
    return callback(*conn);
  }

  template <typename F>
  auto transactional(F&& callback) -> decltype(callback(std::declval<MysqlConnection&>())) {
    return withConnection([&](MysqlConnection& conn) { return conn.transactional(callback); });
  }

  void close();
  // Active + idle (without those being created).
  int allConnectionsQty() const;
  int idleQty() const;
  int waitingQty() const;

 private:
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
    Evict evict;
    void notifyWaiter();  // with mu held
  };

  std::shared_ptr<MysqlConnection> acquire();
  void release(const std::shared_ptr<MysqlConnection>& conn);
  std::shared_ptr<MysqlConnection> createConnection();

  MysqlConnectionOptions options_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace quib
