// Joining and failure rules of transaction blocks, over a recording driver.
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "database/database_transaction.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/recording_driver.hpp"

namespace zelk {
namespace {

// Each test runs its blocks against a recording driver and then compares the driver's log with the
// exact order of begin, statements, commit or rollback.
class DatabaseTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override { Database::instance().connect(driver, nullptr); }
  void TearDown() override { Database::instance().disconnect(); }

  // A plain statement appears as its SQL text and every other record as its kind, so
  // affectingStatement("b") shows up as "affecting", not "b".
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& r : driver->log) out.push_back(r.kind == "statement" ? r.sql : r.kind);
    return out;
  }

  std::shared_ptr<quib::test::RecordingDriver> driver = std::make_shared<quib::test::RecordingDriver>();
  const DatabaseTransaction tx;
};

TEST_F(DatabaseTransactionTest, NestedBlocksJoinTheOpenTransaction) {
  // The inner block's 2 comes back to the outer one, which returns 2 + 1 = 3, so joining must keep
  // return values intact.
  int result = tx.execute([&] {
    Database::instance().quib().statement("a");
    const int inner = tx.execute([&] {
      Database::instance().quib().statement("b");
      return 2;
    });
    return inner + 1;
  });
  EXPECT_EQ(result, 3);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"begin", "a", "b", "commit"}));
  EXPECT_FALSE(DatabaseTransaction::active());
}

TEST_F(DatabaseTransactionTest, FailingInnerBlockRollsBackTheWhole) {
  // The exception has to leave both blocks unchanged in type: the inner one must not roll back by
  // itself, or the log would hold a second "rollback".
  EXPECT_THROW(tx.execute([&] {
    Database::instance().quib().statement("a");
    tx.execute([&] { throw DuplicateKeyException::forTable("t"); });
    Database::instance().quib().statement("never");
  }),
               DuplicateKeyException);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"begin", "a", "rollback"}));
  EXPECT_FALSE(DatabaseTransaction::active());
  // The next block opens a transaction of its own.
  tx.execute([] {});
  EXPECT_EQ(kinds().back(), "commit");
}

TEST_F(DatabaseTransactionTest, OtherThreadsDoNotJoin) {
  tx.execute([&] {
    EXPECT_TRUE(DatabaseTransaction::active());
    // get() waits inside the outer block, so the worker's begin and commit always fall between the
    // outer pair, and the expected order does not depend on timing.
    std::async(std::launch::async, [&] {
      EXPECT_FALSE(DatabaseTransaction::active());
      tx.execute([] {});
    }).get();
  });
  EXPECT_EQ(kinds(), (std::vector<std::string>{"begin", "begin", "commit", "commit"}));
}

// A write outside any block gets a transaction of its own, so a write whose
// connection dies before its COMMIT has not landed; reads and writes inside a
// block get none.
TEST_F(DatabaseTransactionTest, EveryWriteRunsInATransaction) {
  // One handle, taken before any block opens, serves throughout: its later writes "d" and
  // "affecting" still join the block opened by tx.
  const quib::Quib quib = Database::instance().quib();
  quib.statement("a");
  quib.affectingStatement("b");
  quib.select("c");
  tx.execute([&] {
    quib.statement("d");
    quib.affectingStatement("e");
  });
  quib.transaction([&] { quib.statement("f"); });
  EXPECT_EQ(kinds(), (std::vector<std::string>{"begin", "a", "commit", "begin", "affecting", "commit", "select", "begin",
                                               "d", "affecting", "commit", "begin", "f", "commit"}));
}

TEST_F(DatabaseTransactionTest, NotConnected) {
  Database::instance().disconnect();
  // The throw must come without marking a transaction as active, otherwise a later block on this
  // thread would join one that never began.
  EXPECT_THROW(tx.execute([] {}), DatabaseNotConnectedException);
  EXPECT_FALSE(DatabaseTransaction::active());
}

}  // namespace
}  // namespace zelk
