// The receipt of a write of unknown outcome against the server: it is
// decided by the token the write's transaction stored, once the write's
// session is gone, and it ends a session only when that is provably the
// write's own: an id of another account, or one given out after the server
// last started, is left alone.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app_data/lost_commit_driver.hpp"
#include "database/database.hpp"
#include "database/server_write_receipt.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/write_context.hpp"
#include "support/editor_config.hpp"
#include "support/editor_db_test.hpp"

namespace zelk {
namespace {

using Clock = std::chrono::steady_clock;

class WriteReceiptDbTest : public test::EditorDbTest {
 protected:
  WriteReceiptDbTest() : EditorDbTest({}) {}
  void SetUp() override {
    EditorDbTest::SetUp();
    useWriteReceipts();
    writes = std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name()));
  }

  // The session of another connection of the editor's account.
  std::int64_t otherEditorSession() {
    other = std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name()));
    return std::stoll(textOf(other->select("SELECT CONNECTION_ID() AS id", {}).at(0)["id"]));
  }
  // The receipt's decision, ending the session: a killed session may linger
  // a moment on the server, so it is looked at until it is gone.
  static std::optional<bool> decide(WriteReceipt& receipt) {
    std::optional<bool> decided;
    for (int look = 0; look < 10000 && !decided; ++look) decided = receipt.look(true);
    return decided;
  }
  bool gone(std::int64_t id) {
    for (int look = 0; look < 10000; ++look) {
      if (!listed(id)) return true;
    }
    return false;
  }
  bool listed(std::int64_t id) {
    return scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(id)) != "0";
  }
  static std::string textOf(const quib::Value& v) {
    if (const auto* u = std::get_if<std::uint64_t>(&v)) return std::to_string(*u);
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    return "0";
  }
  // A table that cannot roll back, `myisam`, and one that can, `undone`, written
  // through a driver whose answers the test can lose.
  std::shared_ptr<test::LostCommitDriver> myisamAndUndone(const std::string& myisamColumns = "id INT PRIMARY KEY") {
    exec("CREATE TABLE " + table("myisam") + " (" + myisamColumns + ") ENGINE=MyISAM");
    exec("CREATE TABLE " + table("undone") + " (id INT PRIMARY KEY) ENGINE=InnoDB");
    auto driver = std::make_shared<test::LostCommitDriver>(test::editorConfig(scratch_->name()));
    Database::instance().connect(driver, nullptr);
    useWriteReceipts();
    return driver;
  }
  void TearDown() override {
    if (other) other->close();
    writes->close();
    EditorDbTest::TearDown();
  }

  std::shared_ptr<quib::MysqlDriver> other;
  // The driver the receipts' writes went through.
  std::shared_ptr<quib::MysqlDriver> writes;
};

TEST_F(WriteReceiptDbTest, ASessionIsEndedOnlyWhenItIsTheWritesOwn) {
  const auto uptime = std::chrono::seconds(
      std::stoll(scratch_->admin().query("SHOW GLOBAL STATUS LIKE 'Uptime'").at(0).at(1).value_or("0")));
  const std::int64_t admin = std::stoll(scalar("SELECT CONNECTION_ID()"));
  const struct {
    const char* name;
    bool ownAccount;
    bool beforeTheServerStarted;
    bool ended;
  } cases[] = {
      {"another account's session", false, false, false},
      {"an id from before the server started", true, true, false},
      {"the write's own session", true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t id = c.ownAccount ? otherEditorSession() : admin;
    const Clock::time_point begun = c.beforeTheServerStarted ? Clock::now() - uptime - std::chrono::seconds(30)
                                                             : Clock::now();
    ServerWriteReceipt receipt(newReceiptToken(), static_cast<std::uint32_t>(id), begun, writes,
                               server_session::identityOf(*writes));
    // Nothing of the write is left running, or it was ended: the token decides.
    EXPECT_EQ(decide(receipt), std::optional<bool>(false));
    if (c.ended) {
      EXPECT_TRUE(gone(id));
    } else {
      EXPECT_TRUE(listed(id));
    }
    if (other) {
      other->close();
      other.reset();
    }
  }
}

TEST_F(WriteReceiptDbTest, TheStoredTokenTellsTheWriteLanded) {
  const std::string token = newReceiptToken();
  ASSERT_EQ(token.size(), 32u);
  EXPECT_NE(newReceiptToken(), token);
  exec("INSERT INTO zelk.write_receipts (token) VALUES ('" + token + "')");
  const std::int64_t id = otherEditorSession();
  ServerWriteReceipt receipt(token, static_cast<std::uint32_t>(id), Clock::now(), writes,
                             server_session::identityOf(*writes));
  // The session still runs: undecided until it is ended.
  EXPECT_EQ(receipt.look(false), std::nullopt);
  EXPECT_EQ(decide(receipt), std::optional<bool>(true));
  EXPECT_TRUE(gone(id));
  EXPECT_EQ(receipt.look(false), std::optional<bool>(true));
  exec("DELETE FROM zelk.write_receipts WHERE token = '" + token + "'");
}

TEST_F(WriteReceiptDbTest, AReceiptWhoseConnectionWasReplacedSaysItCannotTell) {
  ServerWriteReceipt receipt(newReceiptToken(), static_cast<std::uint32_t>(otherEditorSession()), Clock::now(), writes,
                             server_session::identityOf(*writes));
  writes->close();
  writes = std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name()));
  EXPECT_THROW(receipt.look(true), WriteConnectionReplacedError);
}

// A receipt made on one server is never decided by another at the same
// address: it says it cannot tell, and ends no session there.
TEST_F(WriteReceiptDbTest, AnotherServerAtTheWritesAddressDecidesNothing) {
  const std::int64_t id = otherEditorSession();
  auto elsewhere = server_session::identityOf(*writes);
  elsewhere.id += "0";
  ServerWriteReceipt receipt(newReceiptToken(), static_cast<std::uint32_t>(id), Clock::now(), writes, elsewhere);
  EXPECT_THROW(receipt.look(true), WriteConnectionReplacedError);
  EXPECT_TRUE(listed(id));
}

// A table that cannot roll back (MyISAM) is written autocommitted, outside the
// block, and never inside a transaction: a server that enforces GTID
// consistency refuses that. Its write is saved when its own answer comes,
// whatever becomes of the block's COMMIT; a table that rolls back loses its row
// with the COMMIT, and the receipt says it did not land.
TEST_F(WriteReceiptDbTest, AWriteToATableThatCannotRollBackIsSavedOnItsOwn) {
  auto driver = myisamAndUndone();
  for (const std::string name : {"myisam", "undone"}) {
    SCOPED_TRACE(name);
    driver->armed = test::LostCommitDriver::Loss::notLanded;
    WriteContext write;
    std::exception_ptr failure;
    try {
      const quib::Quib quib = Database::instance().quib().noting(&write);
      quib.transaction([&] { quib.table("`" + name + "`").insert({{{"id", std::int64_t{7}}}}); });
    } catch (...) {
      failure = std::current_exception();
    }
    const bool myisam = name == "myisam";
    if (myisam) {
      EXPECT_FALSE(failure) << "nothing was left for the COMMIT";
    } else {
      write.finish(failure);
      ASSERT_NE(write.receipt(), nullptr);
      EXPECT_EQ(decide(*write.receipt()), std::optional<bool>(false));
    }
    EXPECT_EQ(count(name), myisam ? "1" : "0");
  }
  driver->armed = test::LostCommitDriver::Loss::none;
}

// The lost answer of such a write is decided by the table once the write's
// session has ended: the row is there or it is not. Beside a transactional
// write of the same block, which rolled back, a row that shows is not the
// whole write.
TEST_F(WriteReceiptDbTest, ALostAnswerOfAWriteThatCannotRollBackIsDecidedByTheTable) {
  auto driver = myisamAndUndone("id INT PRIMARY KEY, n INT NULL");
  using Loss = test::LostCommitDriver::Loss;
  const struct {
    const char* name;
    Loss loss;
    bool alongside;
    bool landed;
    const char* rows;
  } cases[] = {
      {"ran", Loss::landed, false, true, "1"},
      {"never ran", Loss::notLanded, false, false, "0"},
      {"ran beside a rolled-back write", Loss::landed, true, false, "1"},
  };
  std::int64_t id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    driver->armedAutocommit = c.loss;
    WriteContext write;
    std::exception_ptr failure;
    try {
      const quib::Quib quib = Database::instance().quib().noting(&write);
      quib.transaction([&] {
        if (c.alongside) quib.table("undone").insert({{{"id", id}}});
        quib.table("myisam").insert({{{"id", id}, {"n", quib::Value{}}}});
      });
    } catch (...) {
      failure = std::current_exception();
    }
    write.finish(failure);
    ASSERT_NE(write.receipt(), nullptr);
    EXPECT_EQ(decide(*write.receipt()), std::optional<bool>(c.landed));
    EXPECT_EQ(count("myisam", "id = " + std::to_string(id)), c.rows);
    EXPECT_EQ(count("undone"), "0");
  }
}

// The driver leaves the receipt of a write of unknown outcome with the
// write's context: a lost COMMIT with each context that wrote in the block, a
// lost answer of a table that cannot roll back with that write's own. A
// context that wrote nothing in the block is left nothing.
TEST_F(WriteReceiptDbTest, TheDriverLeavesTheReceiptWithTheWritesContext) {
  auto driver = myisamAndUndone();
  using Loss = test::LostCommitDriver::Loss;
  for (const std::string name : {"undone", "myisam"}) {
    SCOPED_TRACE(name);
    WriteContext write;
    WriteContext bystander;
    (name == "myisam" ? driver->armedAutocommit : driver->armed) = Loss::notLanded;
    std::exception_ptr failure;
    try {
      const quib::Quib quib = Database::instance().quib().noting(&write);
      const quib::Quib other = Database::instance().quib().noting(&bystander);
      quib.transaction([&] {
        (void)other.table("undone").where("id", std::int64_t{-1}).get();
        quib.table("`" + name + "`").insert({{{"id", std::int64_t{1}}}});
      });
    } catch (...) {
      failure = std::current_exception();
    }
    driver->armed = Loss::none;
    driver->armedAutocommit = Loss::none;
    ASSERT_TRUE(failure);
    write.finish(failure);
    ASSERT_NE(write.receipt(), nullptr);
    EXPECT_EQ(decide(*write.receipt()), std::optional<bool>(false));
    EXPECT_EQ(bystander.receipt(), nullptr);
    write.finish(nullptr);
    EXPECT_EQ(write.receipt(), nullptr) << "a write that ended well leaves nothing to decide";
  }
}

}  // namespace
}  // namespace zelk
