// The driver over the real server: statement cache, pool, transactions and a
// query killed mid-result.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "quib/quib_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/mysql_test_env.hpp"
#include "support/real_cases.hpp"

namespace quib {
namespace {

using zelk::test::AdminConnection;
using zelk::test::ScratchDatabase;

// Takes a value that arrives either as an integer or as text, such as the Value column of SHOW
// STATUS. Text goes through std::stoll, which throws when no number starts it. For another
// alternative the test is marked failed, but the caller carries on with -1.
std::int64_t intOf(const Value& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (auto* s = std::get_if<std::string>(&v)) return std::stoll(*s);
  ADD_FAILURE() << "not an integer";
  return -1;
}

// A gate the test opens to let a blocked worker go on.
class Gate {
 public:
  // The gate has no way to close again, so opening it twice is harmless and a wait that starts
  // after open() returns at once.
  void open() {
    std::lock_guard l(m_);
    open_ = true;
    cv_.notify_all();
  }
  void wait() {
    std::unique_lock l(m_);
    // The flag is checked under the mutex, which covers both a wakeup without a notify and an
    // open() that came before this wait.
    cv_.wait(l, [&] { return open_; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

// Polls until the predicate holds, for at most ten seconds. ASSERT_LT needs a function returning
// void and leaves just this helper: on a timeout the test is marked failed, yet its body continues
// after the call.
template <typename Pred>
void waitUntil(Pred pred) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pred()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "condition not reached";
    std::this_thread::yield();
  }
}

// Gives the text of the exception carried inside e. The cause must be set and must derive from
// std::exception; another type would pass through the handler and leave this helper.
std::string causeText(const QuibException& e) {
  try {
    std::rethrow_exception(e.cause());
  } catch (const std::exception& c) {
    return c.what();
  }
}

// Asks the server for the id of the session that ran this query. Equal ids from two calls mean the
// same server connection served both; within a transaction the id is that of the pinned
// connection.
std::int64_t connectionId(MysqlDriver& driver) {
  return intOf(driver.select("SELECT CONNECTION_ID() AS id", {}).at(0)["id"]);
}

// Reads a counter of the session that happens to run the query, so differences between two
// readings mean something only while the pool holds a single connection. It binds no values and
// therefore adds no entry to the statement cache it helps to measure.
std::int64_t sessionStatus(MysqlDriver& driver, const std::string& name) {
  auto rows = driver.select("SHOW SESSION STATUS LIKE '" + name + "'", {});
  return intOf(rows.at(0)["Value"]);
}

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is created over the admin session with a qualified name, so the driver has run
    // nothing when a test body starts.
    db_.admin().exec("CREATE TABLE `" + db_.name() + "`.t (id INT PRIMARY KEY, name VARCHAR(32))");
  }
  // Counts from the admin session, outside the driver's connections, so rows of a transaction that
  // is still open are not included. The transaction tests rely on this.
  std::int64_t countRows() { return std::stoll(*db_.admin().scalar("SELECT COUNT(*) FROM `" + db_.name() + "`.t")); }

  // Must stay above driver_: the driver's configuration takes its name from db_, and members are
  // destroyed in reverse order, so the driver goes before the database object.
  ScratchDatabase db_;
  MysqlDriver driver_{test::editorConfig(db_.name())};
};

TEST_F(Driver, FirstQueryCreatesThePoolAndTheNextReusesItsConnection) {
  std::int64_t first = connectionId(driver_);
  auto pool = driver_.connectionPool();
  EXPECT_EQ(pool->allConnectionsQty(), 1);
  // The connection is back in the idle list once the select returns, which is why the next query
  // can get the same one.
  EXPECT_EQ(pool->idleQty(), 1);
  EXPECT_EQ(connectionId(driver_), first);
}

TEST_F(Driver, ResultsStatementsAndCounts) {
  // Four bindings fill two rows, hence a count of 2. The empty Value{} is sent as NULL and is
  // checked below on rows[1].
  EXPECT_EQ(driver_.affectingStatement("INSERT INTO t VALUES (?, ?), (?, ?)",
                                       {std::int64_t(1), std::string("a"), std::int64_t(2), Value{}}),
            2);
  driver_.statement("INSERT INTO t VALUES (3, 'c')", {});
  auto rows = driver_.select("SELECT id, name FROM t WHERE id >= ? ORDER BY id", {std::int64_t(1)});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].names(), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(rows[0]["name"], Value(std::string("a")));
  EXPECT_TRUE(isNull(rows[1]["name"]));
  EXPECT_EQ(rows[2]["id"], Value(std::int64_t(3)));
  EXPECT_EQ(&rows[0].names(), &rows[2].names());  // one shared column index
  // An OK response through select gives no rows.
  EXPECT_TRUE(driver_.select("UPDATE t SET name = ? WHERE id = 3", {std::string("z")}).empty());
  // Ids 2 and 3 are above 1, so two of the three rows go.
  EXPECT_EQ(driver_.affectingStatement("DELETE FROM t WHERE id > ?", {std::int64_t(1)}), 2);
}

// Runs the same SQL text before and after the table changes, once with a binding and once without,
// because both ways of executing reuse a column layout and must notice when it no longer fits.
TEST_F(Driver, RepeatedQueriesFollowAChangedResultShape) {
  driver_.statement("INSERT INTO t VALUES (1, 'a')", {});
  for (const char* sql : {"SELECT * FROM t WHERE id = ?", "SELECT * FROM t WHERE id = 1"}) {
    const bool bound = std::string(sql).find('?') != std::string::npos;
    // One binding with the value 1 when the text has a placeholder, otherwise an empty list.
    const std::vector<Value> bindings(bound ? 1 : 0, Value(std::int64_t(1)));
    auto before = driver_.select(sql, bindings);
    auto again = driver_.select(sql, bindings);
    // Compares addresses, not contents. Both results are alive here, so equal addresses prove that
    // one names list is shared.
    EXPECT_EQ(&before.at(0).names(), &again.at(0).names()) << sql;  // one layout while the shape holds
    // SELECT * now yields three columns for unchanged text. A layout looked up by text alone would
    // still say id and name.
    driver_.statement("ALTER TABLE t ADD COLUMN extra INT NOT NULL DEFAULT 7", {});
    auto after = driver_.select(sql, bindings);
    EXPECT_EQ(after.at(0).names(), (std::vector<std::string>{"id", "name", "extra"})) << sql;
    EXPECT_EQ(after.at(0)["extra"], Value(std::int64_t(7))) << sql;
    // A repeated name keeps its first position and takes the later value.
    auto doubled = driver_.select("SELECT id, name AS id, extra FROM t WHERE id = ?", {std::int64_t(1)});
    // The row arrives as id=1, id='a', extra=7. The second id overwrites the value in the first
    // slot, leaving two names, with 'a' under id.
    EXPECT_EQ(doubled.at(0).names(), (std::vector<std::string>{"id", "extra"}));
    EXPECT_EQ(doubled.at(0)["id"], Value(std::string("a")));
    // Restores the two-column table for the next pass, whose ADD COLUMN would otherwise fail on a
    // duplicate name.
    driver_.statement("ALTER TABLE t DROP COLUMN extra", {});
  }
}

// The text protocol sends a FLOAT with six digits; an exact select, bound or
// not, gives the stored bits and the statement stays cached.
TEST_F(Driver, ExactSelectGivesTheStoredFloatWithOrWithoutBindings) {
  // Several of these need more than six significant digits: 1.00000012f cut to six digits would
  // read back as 1.
  const float stored[] = {75743.625f, 16777215.0f, 0.1f, 1.00000012f, -3.40282347e38f, 1.17549435e-38f};
  db_.admin().exec("CREATE TABLE `" + db_.name() + "`.f (id INT PRIMARY KEY, v FLOAT, d DOUBLE)");
  for (std::size_t k = 0; k < std::size(stored); ++k) {
    // Dividing by 3 as a double gives the d column values with long fractions, so lost digits
    // would show there as well.
    driver_.statement("INSERT INTO f VALUES (?, ?, ?)",
                      {std::int64_t(k), Value(stored[k]), Value(static_cast<double>(stored[k]) / 3)});
  }
  const std::string all = "SELECT id, v, d FROM f ORDER BY id";
  const auto text = driver_.select(all, {});
  ASSERT_EQ(text.size(), std::size(stored));
  EXPECT_NE(text[0]["v"], Value(stored[0]));  // "75743.6": the fault an exact read avoids
  // The unbound exact select runs twice on purpose: the second run has to reuse the statement of
  // the first, which the count at the end checks. The third variant takes the bound path.
  for (const auto& rows : {driver_.selectExact(all, {}), driver_.selectExact(all, {}),
                           driver_.selectExact("SELECT id, v, d FROM f WHERE id >= ? ORDER BY id", {std::int64_t(0)})}) {
    ASSERT_EQ(rows.size(), std::size(stored));
    for (std::size_t k = 0; k < std::size(stored); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(rows[k]["v"], Value(stored[k]));
      EXPECT_EQ(rows[k]["d"], Value(static_cast<double>(stored[k]) / 3));
    }
  }
  std::vector<std::string> texts;
  // Everything ran one after another on a single pooled connection, so the connection handed out
  // here is the one whose cache holds the statements.
  driver_.connectionPool()->withConnection(
      [&](MysqlConnection& c) { texts = driver_.statementCache().find(&c)->texts(); });
  // The two exact runs share one entry, and the plain select of the same text added none.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), all), 1);
}

// The reals that go wrong on the way, bound as FLOAT and DOUBLE parameters and
// read back by an exact select and, for the DOUBLE, by the text protocol too:
// every bit stays, the sign of a zero where the server keeps it (MySQL; MariaDB
// stores -0.0 as 0 in both column types).
TEST_F(Driver, RealsKeepTheirBitsBoundAndRead) {
  using zelk::test::bitsOf;
  const auto& cases = zelk::test::realCases();
  const bool mysql = zelk::test::onMysql();
  db_.admin().exec("CREATE TABLE `" + db_.name() + "`.r (id INT PRIMARY KEY, v FLOAT, d DOUBLE)");
  for (std::size_t k = 0; k < cases.size(); ++k) {
    // The same source number is bound twice, narrowed to float for v and in full for d.
    driver_.statement("INSERT INTO r VALUES (?, ?, ?)",
                      {std::int64_t(k), Value(static_cast<float>(cases[k].value)), Value(cases[k].value)});
  }
  const std::string all = "SELECT id, v, d FROM r ORDER BY id";
  const auto exact = driver_.selectExact(all, {});
  const auto text = driver_.select(all, {});
  ASSERT_EQ(exact.size(), cases.size());
  ASSERT_EQ(text.size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    // The expected value depends on the server, because the sign of a zero may be dropped on
    // storage. The later checks compare against this and not against the bound value.
    const double stored = zelk::test::storedBy(mysql, cases[k].value);
    // The type is asserted before std::get, which would throw on a different alternative. The bits
    // are compared because == treats 0.0 and -0.0 as equal.
    ASSERT_TRUE(std::holds_alternative<float>(exact[k]["v"]));
    EXPECT_EQ(bitsOf(std::get<float>(exact[k]["v"])), bitsOf(static_cast<float>(stored)));
    ASSERT_TRUE(std::holds_alternative<double>(exact[k]["d"]));
    EXPECT_EQ(bitsOf(std::get<double>(exact[k]["d"])), bitsOf(stored));
    ASSERT_TRUE(std::holds_alternative<double>(text[k]["d"]));
    EXPECT_EQ(bitsOf(std::get<double>(text[k]["d"])), bitsOf(stored));
    // The text form of a FLOAT has six digits, but its zero keeps the sign.
    ASSERT_TRUE(std::holds_alternative<float>(text[k]["v"]));
    // Also true for -0.0. Other FLOAT values are left out because six digits of text need not
    // restore their bits.
    if (stored == 0) {
      EXPECT_EQ(bitsOf(std::get<float>(text[k]["v"])), bitsOf(static_cast<float>(stored)));
    }
  }
}

TEST_F(Driver, ServerErrorsLeaveAsQuibExceptionWithTheCause) {
  driver_.statement("INSERT INTO t VALUES (1, 'a')", {});
  try {
    driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(1), std::string("again")});
    FAIL();
  } catch (const QuibException& e) {
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // message is the server's own wording.
    EXPECT_EQ(e.message().rfind("MysqlServerException [1062]: Duplicate entry", 0), 0u) << e.message();
    EXPECT_EQ(causeText(e), e.message());
    // The message is the cause's own text, named once.
    EXPECT_EQ(std::string(e.what()), "QuibException: " + e.message());
  }
  // The connection stays usable and in the pool.
  EXPECT_EQ(driver_.select("SELECT COUNT(*) AS n FROM t", {}).at(0)["n"], Value(std::int64_t(1)));
  EXPECT_EQ(driver_.connectionPool()->allConnectionsQty(), 1);
}

TEST_F(Driver, StatementCacheKeepsFiftyAndClosesTheLeastRecentlyUsed) {
  // Each i makes a different SQL text, and so a separate cache entry. Text 1 is "SELECT ? + 1 AS
  // v".
  auto text = [](int i) { return "SELECT ? + " + std::to_string(i) + " AS v"; };
  for (int i = 0; i < 50; ++i) driver_.select(text(i), {std::int64_t(1)});
  // The counters are read after the cache is full, so the differences below cover just the next
  // two selects.
  std::int64_t closesBefore = sessionStatus(driver_, "Com_stmt_close");
  std::int64_t preparesBefore = sessionStatus(driver_, "Com_stmt_prepare");
  // The order from least to most recent was 0, 1, ..., 49 and becomes 1, 2, ..., 49, 0. Without
  // this hit, text 0 would be the one evicted next.
  driver_.select(text(0), {std::int64_t(1)});  // a hit: text 0 becomes the most recent
  driver_.select(text(50), {std::int64_t(1)});  // the 51st text evicts text 1
  EXPECT_EQ(sessionStatus(driver_, "Com_stmt_close") - closesBefore, 1);
  EXPECT_EQ(sessionStatus(driver_, "Com_stmt_prepare") - preparesBefore, 1);
  auto pool = driver_.connectionPool();
  // With one connection, the session counters and the cache inspected below belong to the same
  // session.
  ASSERT_EQ(pool->allConnectionsQty(), 1);
  ASSERT_EQ(driver_.statementCache().connectionCount(), 1u);
  // Queries without values never touch the cache.
  driver_.select("SELECT 1", {});
  std::vector<std::string> texts;
  pool->withConnection([&](MysqlConnection& c) { texts = driver_.statementCache().find(&c)->texts(); });
  ASSERT_EQ(texts.size(), 50u);
  // The list runs from least to most recently used: 2, 3, ..., 49, 0, 50. That is 50 texts, with
  // text 0 second from the end.
  EXPECT_EQ(texts.front(), text(2));
  EXPECT_EQ(texts[texts.size() - 2], text(0));
  EXPECT_EQ(texts.back(), text(50));
  // Text 1 was evicted and has to be prepared again; 1 + 1 gives 2.
  EXPECT_EQ(driver_.select(text(1), {std::int64_t(1)}).at(0)["v"], Value(std::int64_t(2)));
}

TEST_F(Driver, PoolOpensTenConnectionsAndTheEleventhWaitsForARelease) {
  auto pool = driver_.connectionPool();
  // Gates are held by pointer because a mutex and a condition variable cannot be moved when the
  // vector grows.
  std::vector<std::unique_ptr<Gate>> gates;
  std::vector<std::thread> holders;
  // Sized up front so that each thread writes its own slot and the vector never reallocates under
  // them.
  std::vector<MysqlConnection*> held(10, nullptr);
  std::atomic<int> holding{0};
  for (int i = 0; i < 10; ++i) gates.push_back(std::make_unique<Gate>());
  for (int i = 0; i < 10; ++i) {
    // i is captured by value, since the loop variable changes while the threads start.
    holders.emplace_back([&, i] {
      pool->withConnection([&](MysqlConnection& c) {
        held[i] = &c;
        // Raised after held[i] is written. Once the main thread sees 10, every slot is filled and
        // may be read.
        ++holding;
        gates[i]->wait();
      });
    });
  }
  waitUntil([&] { return holding.load() == 10; });
  EXPECT_EQ(pool->allConnectionsQty(), 10);
  std::atomic<MysqlConnection*> eleventh{nullptr};
  std::thread waiter([&] { pool->withConnection([&](MysqlConnection& c) { eleventh = &c; }); });
  // Waits until the pool itself reports a queued caller; checking eleventh earlier could pass
  // merely because the thread had not started.
  waitUntil([&] { return pool->waitingQty() == 1; });
  EXPECT_EQ(eleventh.load(), nullptr);
  // Releases exactly one connection, so the waiter must receive that one, held[3], and not a newly
  // opened one.
  gates[3]->open();
  waiter.join();
  EXPECT_EQ(eleventh.load(), held[3]);
  // Gate 3 is opened a second time here without effect. All gates must be open before the joins,
  // or the joins would block.
  for (auto& g : gates) g->open();
  for (auto& t : holders) t.join();
  EXPECT_EQ(pool->allConnectionsQty(), 10);
  EXPECT_EQ(pool->idleQty(), 10);
}

TEST_F(Driver, ClosingThePoolFailsAWaitingCaller) {
  auto pool = driver_.connectionPool();
  std::vector<std::unique_ptr<Gate>> gates;
  std::vector<std::thread> holders;
  std::atomic<int> holding{0};
  for (int i = 0; i < 10; ++i) gates.push_back(std::make_unique<Gate>());
  for (int i = 0; i < 10; ++i) {
    holders.emplace_back([&, i] {
      // An exception that leaves a thread function ends the process, so whatever withConnection
      // throws around the closing of the pool is swallowed here.
      try {
        pool->withConnection([&](MysqlConnection&) {
          ++holding;
          gates[i]->wait();
        });
      } catch (...) {
      }
    });
  }
  waitUntil([&] { return holding.load() == 10; });
  std::string failure;
  std::thread waiter([&] {
    try {
      pool->withConnection([](MysqlConnection&) {});
    } catch (const std::exception& e) {
      failure = e.what();
    }
  });
  waitUntil([&] { return pool->waitingQty() == 1; });
  // The pool is closed while all ten connections are still in use. The waiter has to be woken with
  // an error, as no release is coming.
  pool->close();
  waiter.join();
  // failure is a plain string written by the waiter, so it is read only after the join.
  EXPECT_EQ(failure, "MysqlConnectionPool is closed");
  for (auto& g : gates) g->open();
  for (auto& t : holders) t.join();
  // The holders finished after the close, and their connections are dropped instead of going back
  // to the idle list.
  EXPECT_EQ(pool->allConnectionsQty(), 0);
}

TEST_F(Driver, IdleConnectionsAreReusedOldestReleasedFirst) {
  auto pool = driver_.connectionPool();
  Gate holdA, holdB;
  std::atomic<int> holding{0};
  MysqlConnection *a = nullptr, *b = nullptr;
  std::thread ta([&] { pool->withConnection([&](MysqlConnection& c) { a = &c; ++holding; holdA.wait(); }); });
  // The second thread starts only once the first holds its connection, which forces the pool to
  // open another for b.
  waitUntil([&] { return holding.load() == 1; });
  std::thread tb([&] { pool->withConnection([&](MysqlConnection& c) { b = &c; ++holding; holdB.wait(); }); });
  waitUntil([&] { return holding.load() == 2; });
  // Each join ends before the next gate opens, which fixes the release order as b, then a. Reuse
  // of the newest release would hand out a instead.
  holdB.open();
  tb.join();
  holdA.open();
  ta.join();
  MysqlConnection* next = nullptr;
  pool->withConnection([&](MysqlConnection& c) { next = &c; });
  EXPECT_EQ(next, b);
}

TEST_F(Driver, ConnectionClosedByTheServerWhileIdleIsSkippedAndItsStatementsForgotten) {
  // The bound value makes the driver cache a statement for this connection, giving the test
  // something that must be forgotten.
  driver_.select("SELECT ? AS v", {std::int64_t(1)});
  std::int64_t first = connectionId(driver_);
  ASSERT_EQ(driver_.statementCache().connectionCount(), 1u);
  AdminConnection admin;
  admin.exec("KILL CONNECTION " + std::to_string(first));
  // KILL returns before the session is necessarily gone, so the test waits until the process list
  // no longer shows it. scalar gives text, hence the comparison with "0".
  waitUntil([&] {
    return admin.scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(first)) == "0";
  });
  std::int64_t second = connectionId(driver_);
  EXPECT_NE(second, first);
  // The new connection has so far run just an unbound query, so no entry exists for it, and the
  // entry of the dead one has been removed.
  EXPECT_EQ(driver_.statementCache().connectionCount(), 0u);
  EXPECT_EQ(driver_.select("SELECT ? AS v", {std::int64_t(2)}).at(0)["v"], Value(std::int64_t(2)));
  EXPECT_EQ(driver_.connectionPool()->allConnectionsQty(), 1);
}

TEST_F(Driver, TransactionCommitsOnOnePinnedConnection) {
  // Leaves one idle connection in the pool, which the transaction is then expected to take.
  std::int64_t outside = connectionId(driver_);
  std::int64_t inside = 0;
  // The callback receives no connection. Calls on the same driver from this thread find the pinned
  // one by themselves.
  driver_.transaction([&] {
    inside = connectionId(driver_);
    driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(1), std::string("a")});
    driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(2), std::string("b")});
    EXPECT_EQ(connectionId(driver_), inside);
    // Not visible outside before COMMIT.
    EXPECT_EQ(countRows(), 0);
  });
  EXPECT_EQ(inside, outside);  // the idle connection was pinned
  EXPECT_EQ(countRows(), 2);
  EXPECT_EQ(driver_.transactionConnection(), nullptr);
}

TEST_F(Driver, TransactionRollsBackWhenTheCallbackFails) {
  try {
    driver_.transaction([&] {
      driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(1), std::string("a")});
      throw std::runtime_error("callback failed");
    });
    FAIL();
  } catch (const QuibException& e) {
    // After a successful rollback the message is the callback's own text, without the wording used
    // when the rollback fails too.
    EXPECT_EQ(e.message(), "callback failed");
    EXPECT_EQ(causeText(e), "callback failed");
  }
  EXPECT_EQ(countRows(), 0);
  EXPECT_EQ(driver_.connectionPool()->allConnectionsQty(), 1);
  // No transaction is left open on the pooled connection: its next write is
  // seen by another session at once.
  driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(2), std::string("b")});
  EXPECT_EQ(countRows(), 1);
}

TEST_F(Driver, FailedRollbackEndsTheConnection) {
  AdminConnection admin;
  try {
    driver_.transaction([&] {
      driver_.statement("INSERT INTO t VALUES (?, ?)", {std::int64_t(1), std::string("a")});
      std::string id = std::to_string(connectionId(driver_));
      // Ends the transaction's own session from outside, so the ROLLBACK that follows the throw
      // has no connection to run on.
      admin.exec("KILL CONNECTION " + id);
      throw std::runtime_error("callback failed");
    });
    FAIL();
  } catch (const QuibException& e) {
    // Both failures are named: first the callback's, then the rollback's, whose text varies and is
    // left out of the comparison.
    EXPECT_EQ(e.message().rfind("MysqlClientException: Transaction failed: callback failed; rollback also failed: ", 0), 0u)
        << e.message();
    try {
      std::rethrow_exception(e.cause());
    } catch (const MysqlTransactionException&) {
    } catch (...) {
      ADD_FAILURE() << "cause is not a MysqlTransactionException";
    }
  }
  // A connection whose rollback failed must not return to the pool, where its state would be
  // unknown to the next caller.
  EXPECT_EQ(driver_.connectionPool()->allConnectionsQty(), 0);
  // The server discards uncommitted work when a session ends, so the row is gone even without a
  // ROLLBACK.
  EXPECT_EQ(countRows(), 0);
  EXPECT_EQ(driver_.select("SELECT 1 AS one", {}).size(), 1u);  // a new connection
}

TEST_F(Driver, NestedTransactionPinsASecondConnection) {
  std::int64_t outer = 0, inner = 0;
  driver_.transaction([&] {
    outer = connectionId(driver_);
    driver_.transaction([&] { inner = connectionId(driver_); });
    // When the inner transaction ends, the outer connection has to be the current one again, not
    // cleared.
    EXPECT_EQ(connectionId(driver_), outer);
  });
  EXPECT_NE(outer, inner);
}

TEST_F(Driver, OtherThreadsDoNotSeeTheTransaction) {
  driver_.transaction([&] {
    std::int64_t inside = connectionId(driver_);
    // launch::async forces a separate thread; a deferred task would run on this one and see the
    // pinned connection. get() keeps the transaction open until the other query is done.
    std::int64_t other = std::async(std::launch::async, [&] { return connectionId(driver_); }).get();
    EXPECT_NE(inside, other);
  });
}

TEST_F(Driver, QueryKilledMidResultFailsWithTheServerErrorAndTheConnectionGoesOn) {
  // The select below reuses this idle connection, so its id is the one to watch and kill.
  std::int64_t id = connectionId(driver_);
  AdminConnection admin;
  std::thread killer([&] {
    // Kill once the server sleeps inside the third row, after the first rows.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(9);
    while (std::chrono::steady_clock::now() < deadline) {
      auto state = admin.scalar("SELECT STATE FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(id));
      if (state && *state == "User sleep") break;
      std::this_thread::yield();
    }
    // Also sent when the deadline passes without the expected state. The admin session is used by
    // this thread alone.
    admin.exec("KILL QUERY " + std::to_string(id));
  });
  try {
    // Rows 1 and 2 sleep 0 seconds and row 3 sleeps 8, which leaves time to find the sleeping
    // query and kill it.
    driver_.select(
        "SELECT seq, SLEEP(IF(seq = 3, 8, 0)) AS s FROM (SELECT 1 AS seq UNION ALL SELECT 2 UNION ALL SELECT 3 "
        "UNION ALL SELECT 4 UNION ALL SELECT 5) AS n",
        {});
    // ADD_FAILURE lets the test go on to the join. FAIL would return here and destroy a joinable
    // thread, which ends the process.
    ADD_FAILURE() << "the killed query returned rows";
  } catch (const QuibException& e) {
    EXPECT_EQ(e.message().rfind("MysqlServerException [1317]: ", 0), 0u) << e.message();
  }
  killer.join();
  // KILL QUERY stops the statement and not the session, so the id is unchanged.
  EXPECT_EQ(connectionId(driver_), id);
  EXPECT_EQ(driver_.connectionPool()->allConnectionsQty(), 1);
}

TEST(DriverTimeout, CommandTimeLimitComesFromTheConfigAndClosesTheConnection) {
  MysqlConfig config = test::editorConfig("");
  // Long enough for the first statement (a login, a select) on a loaded machine.
  config.commandTimeout = std::chrono::milliseconds(2000);
  MysqlDriver driver(config);
  driver.select("SELECT 1", {});
  try {
    driver.select("SELECT SLEEP(10)", {});
    FAIL();
  } catch (const QuibException& e) {
    EXPECT_NE(e.message().find("MySQL command exceeded 2000ms"), std::string::npos) << e.message();
  }
  // The server may still be busy with the sleep, and its late reply would be taken for the answer
  // to the next command, so the connection is not reused.
  EXPECT_EQ(driver.connectionPool()->allConnectionsQty(), 0);
  EXPECT_EQ(driver.select("SELECT 2 AS two", {}).at(0)["two"], Value(std::int64_t(2)));
}

TEST(DriverTimeout, WaitForAFreeConnectionFollowsTheConfiguredLimit) {
  MysqlConfig config = test::editorConfig("");
  config.commandTimeout = std::chrono::milliseconds(300);
  MysqlDriver driver(config);
  auto pool = driver.connectionPool();
  Gate gate;
  std::atomic<int> holding{0};
  std::vector<std::thread> holders;
  // Takes every connection the pool may open, so the select below has to queue.
  for (int i = 0; i < MysqlConnectionPool::kMaxConnections; ++i) {
    holders.emplace_back([&] {
      pool->withConnection([&](MysqlConnection&) {
        ++holding;
        gate.wait();
      });
    });
  }
  waitUntil([&] { return holding.load() == MysqlConnectionPool::kMaxConnections; });
  auto started = std::chrono::steady_clock::now();
  try {
    driver.select("SELECT 1", {});
    FAIL();
  } catch (const QuibException& e) {
    EXPECT_NE(e.message().find("Waiting for a free MySQL connection exceeded 300ms"), std::string::npos)
        << e.message();
  }
  // The bound is far above 300ms to tolerate a slow machine, yet below the default limit of ten
  // seconds, so a wait that ignored the configured value would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  gate.open();
  for (auto& t : holders) t.join();
}

TEST(DriverSession, SqlModeIsSetOnEveryConnectionThePoolOpens) {
  MysqlConfig config = test::editorConfig("");
  config.sqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";
  MysqlDriver driver(config);
  auto pool = driver.connectionPool();
  // Executes on the given connection directly, since a select through the driver would choose a
  // connection itself.
  auto modeOf = [](MysqlConnection& conn) {
    return MysqlDriver::toResults(conn.execute("SELECT @@SESSION.sql_mode AS m")).at(0)["m"];
  };
  pool->withConnection([&](MysqlConnection& first) {
    // Asking again while the first connection is still held makes the pool open a second one.
    pool->withConnection([&](MysqlConnection& second) {
      EXPECT_NE(&first, &second);
      EXPECT_EQ(modeOf(first), Value(config.sqlMode));
      EXPECT_EQ(modeOf(second), Value(config.sqlMode));
    });
  });
  // Empty keeps the server's own mode.
  MysqlConfig server = test::editorConfig("");
  server.sqlMode.clear();
  MysqlDriver plain(server);
  // The server does the comparison and returns 1 when both modes are equal, so the test needs no
  // knowledge of the server's setting.
  EXPECT_EQ(plain.select("SELECT @@SESSION.sql_mode = @@GLOBAL.sql_mode AS same", {}).at(0)["same"],
            Value(std::int64_t(1)));
  // A text that is no list of mode names never reaches the server.
  config.sqlMode = "ANSI', @@autocommit=0 -- ";
  MysqlDriver odd(config);
  try {
    // The mode is rejected at the first query, when a connection is needed; the constructor stands
    // outside the try block and is expected to succeed.
    odd.select("SELECT 1", {});
    FAIL();
  } catch (const QuibException& e) {
    EXPECT_NE(e.message().find("Invalid sql_mode"), std::string::npos) << e.message();
  }
}

TEST(DriverTimeout, DefaultCommandTimeLimitIsTenSeconds) {
  EXPECT_EQ(MysqlConfig{}.commandTimeout, std::chrono::milliseconds(10000));
  // 1 << 30 is 1073741824 bytes, or 1 GiB.
  EXPECT_EQ(MysqlConfig{}.maxPacketSize, std::size_t(1) << 30);
  EXPECT_FALSE(MysqlConfig{}.allowPublicKeyRetrieval);
}

}  // namespace
}  // namespace quib
