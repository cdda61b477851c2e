/*
 * Hands out connections under one mutex, keeping each pooled one in either the active or the idle
 * list. acquire() takes from the idle front, opens a new connection while there is room, or queues
 * a waiter; release() puts a live connection at the idle back and wakes one waiter. A woken waiter
 * gets no connection handed to it: it runs the acquire loop again. Connecting, probing and closing
 * happen with the mutex released, since the close handler locks it too.
 */
#include "quib_mysql/client/connection/mysql_connection_pool.hpp"

#include <algorithm>
#include <stdexcept>

namespace quib {
namespace {
[[noreturn]] void throwClosed() { throw std::logic_error("MysqlConnectionPool is closed"); }
}  // namespace

// All waiters share one condition variable, so notify_all rouses every thread, but only the one
// whose flag was set here passes its predicate. One call therefore lets at most one waiter go on.
void MysqlConnectionPool::Shared::notifyWaiter() {
  while (!waiters.empty()) {
    std::shared_ptr<Waiter> w = waiters.front();
    waiters.pop_front();
    if (w->woken) continue;
    w->woken = true;
    cv.notify_all();
    return;
  }
}

MysqlConnectionPool::MysqlConnectionPool(MysqlConnectionOptions options, Evict evictStatements)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
  // Can be called more than once for the same connection, from the close handler and again from
  // acquire() or release(), so the callback must tolerate repeats.
  shared_->evict = std::move(evictStatements);
}

MysqlConnectionPool::~MysqlConnectionPool() {
  try {
    close();
  } catch (...) {
  }
}

int MysqlConnectionPool::allConnectionsQty() const {
  std::lock_guard lock(shared_->mu);
  return static_cast<int>(shared_->active.size() + shared_->idle.size());
}

int MysqlConnectionPool::idleQty() const {
  std::lock_guard lock(shared_->mu);
  return static_cast<int>(shared_->idle.size());
}

int MysqlConnectionPool::waitingQty() const {
  std::lock_guard lock(shared_->mu);
  return static_cast<int>(shared_->waiters.size());
}

std::shared_ptr<MysqlConnection> MysqlConnectionPool::acquire(std::optional<TimeLimit> by) {
  Shared& s = *shared_;
  std::unique_lock lock(s.mu);
  // Fixed once before the loop, so a waiter that wakes, finds nothing and queues again does not
  // get a fresh limit.
  const TimeLimit wait = TimeLimit::from(options_.idleWaitTimeout).within(by);
  for (;;) {
    if (s.closed) throwClosed();
    while (!s.idle.empty()) {
      std::shared_ptr<MysqlConnection> conn = s.idle.front();
      s.idle.pop_front();
      lock.unlock();
      bool alive = conn->checkAlive();  // a dead one runs its close handler here
      if (!alive) s.evict(conn.get());
      lock.lock();
      if (!alive) continue;
      // While the mutex was released this connection was in neither list, so a close() at that
      // time could not reach it.
      if (s.closed) {
        lock.unlock();
        conn->close();
        throwClosed();
      }
      s.active.push_back(conn);
      return conn;
    }
    // Connections still being opened count too: with 8 active and 1 opening the size is 9 and one
    // more may start; the next caller sees 10 and waits.
    int size = static_cast<int>(s.active.size() + s.idle.size()) + s.creating;
    if (size < kMaxConnections) {
      ++s.creating;
      lock.unlock();
      std::shared_ptr<MysqlConnection> conn;
      try {
        conn = createConnection(by);
      } catch (...) {
        lock.lock();
        --s.creating;
        // The failed attempt gave its place back, and a waiter can now try.
        s.notifyWaiter();
        throw;
      }
      lock.lock();
      --s.creating;
      if (s.closed) {
        s.notifyWaiter();
        lock.unlock();
        conn->close();
        throwClosed();
      }
      s.active.push_back(conn);
      s.notifyWaiter();
      return conn;
    }
    auto waiter = std::make_shared<Waiter>();
    s.waiters.push_back(waiter);
    bool woken = s.cv.wait_until(lock, wait.end, [&] { return waiter->woken || s.closed; });
    if (!woken) {
      waiter->woken = true;  // dropped from the queue by the next notify
      s.waiters.erase(std::remove(s.waiters.begin(), s.waiters.end(), waiter), s.waiters.end());
      throw MysqlTimeoutException(MysqlTimeout{MysqlTimeout::Phase::poolWait, wait.length, {}});
    }
  }
}

void MysqlConnectionPool::release(const std::shared_ptr<MysqlConnection>& conn) {
  Shared& s = *shared_;
  std::unique_lock lock(s.mu);
  auto it = std::find(s.active.begin(), s.active.end(), conn);
  bool closeIt = false;
  bool dead = false;
  // Not found when the close handler or close() already removed it; then only a waiter is woken.
  if (it != s.active.end()) {
    s.active.erase(it);
    if (!conn->connected()) {
      dead = true;
    } else if (s.closed) {
      closeIt = true;
    } else {
      s.idle.push_back(conn);
    }
  }
  s.notifyWaiter();
  lock.unlock();
  if (dead) s.evict(conn.get());
  if (closeIt) conn->close();
}

std::shared_ptr<MysqlConnection> MysqlConnectionPool::createConnection(std::optional<TimeLimit> by) {
  std::shared_ptr<MysqlConnection> conn;
  try {
    conn = MysqlConnection::createConnection(options_, by);
    try {
      conn->connect(by);
    } catch (...) {
      conn->close();
      throw;
    }
  } catch (const MysqlTimeoutException& e) {
    // Once the server was reached, a caller whose new connection is not ready
    // in time waited for it: nothing of its own was sent.
    bool reached = false;
    {
      std::lock_guard lock(shared_->mu);
      reached = shared_->loggedIn;
    }
    if (!reached) throw;
    throw MysqlTimeoutException(MysqlTimeout{MysqlTimeout::Phase::newConnection, e.timeout().limit, {}});
  }
  {
    std::lock_guard lock(shared_->mu);
    shared_->loggedIn = true;
  }
  // The pool's state owns the connection, which owns this handler; a strong pointer here would
  // form a cycle.
  std::weak_ptr<Shared> weak = shared_;
  MysqlConnection* raw = conn.get();
  conn->addCloseHandler([weak, raw] {
    std::shared_ptr<Shared> s = weak.lock();
    if (!s) return;
    {
      std::lock_guard lock(s->mu);
      auto match = [raw](const std::shared_ptr<MysqlConnection>& c) { return c.get() == raw; };
      s->idle.erase(std::remove_if(s->idle.begin(), s->idle.end(), match), s->idle.end());
      s->active.erase(std::remove_if(s->active.begin(), s->active.end(), match), s->active.end());
      s->notifyWaiter();
    }
    s->evict(raw);
  });
  return conn;
}

void MysqlConnectionPool::close() {
  Shared& s = *shared_;
  // Holds the connections alive after the lists are cleared, so they can be closed without the
  // mutex.
  std::vector<std::shared_ptr<MysqlConnection>> all;
  {
    std::lock_guard lock(s.mu);
    s.closed = true;
    for (auto& w : s.waiters) w->woken = true;
    s.waiters.clear();
    s.cv.notify_all();
    all.assign(s.idle.begin(), s.idle.end());
    all.insert(all.end(), s.active.begin(), s.active.end());
    s.idle.clear();
    s.active.clear();
  }
  for (auto& conn : all) conn->close();
}

}  // namespace quib
