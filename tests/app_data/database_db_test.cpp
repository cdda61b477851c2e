// The repository foundation and transaction blocks against the real server,
// each test in its own scratch database.
#include <gtest/gtest.h>

#include <memory>

#include "database/database.hpp"
#include "database/database_transaction.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/repository_mixin.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk {
namespace {

// Checks next-id allocation, recognition of driver errors, nested transactions and the handling of
// connection settings. Queries under test go through the process-wide Database, which is connected
// to a scratch database for one test and disconnected afterwards. A separate admin connection
// counts the rows, so it sees what was committed and not what an open transaction holds. The
// transaction tests combine that outside view with the session's own begin, commit and rollback
// counters.
class Repo : public RepositoryMixin {};

// Turns a driver value into text whichever integer type the server's column came back as. Values
// that are neither text nor integer, such as floating-point ones, become "?", which makes a later
// std::stoll throw instead of yielding a wrong number.
std::string text(const quib::Value& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return x;
        } else if constexpr (std::is_integral_v<T>) {
          return std::to_string(x);
        } else {
          return "?";
        }
      },
      v);
}

quib::MysqlConfig configFor(const std::string& database) { return test::editorConfig(database); }

class DatabaseDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key spans both columns, so one id may occur under several parents. Rows inserted with an
    // id alone get parent 0, and repeating such an id is a duplicate.
    scratch.admin().exec("CREATE TABLE `" + scratch.name() +
                         "`.t (id INT UNSIGNED NOT NULL, parent INT NOT NULL DEFAULT 0, PRIMARY KEY (id, parent))");
    Database::instance().connect(configFor(scratch.name()), nullptr);
  }
  // This runs before the fixture's members are destroyed, so the shared Database lets go of its
  // connection while the scratch database object still exists.
  void TearDown() override { Database::instance().disconnect(); }

  std::string count(const std::string& where = "1") {
    return scratch.admin().scalar("SELECT COUNT(*) FROM `" + scratch.name() + "`.t WHERE " + where).value_or("?");
  }
  // A session counter of the connection the pool hands out next.
  std::int64_t sessionStatus(const std::string& name) {
    auto rows = Database::instance().quib().select("SHOW SESSION STATUS LIKE '" + name + "'");
    // A counter the server doesn't report gives -1. Tests compare a later reading with an earlier
    // one plus 1, so a missing counter fails them (-1 against 0) and can't pass unnoticed.
    return rows.empty() ? -1 : std::stoll(text(rows.front()["Value"]));
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  test::ScratchDatabase scratch{{"creature_equip_template"}};
  Repo repo;
  const DatabaseTransaction tx;
};

TEST_F(DatabaseDbTest, NextMaxPlusOne) {
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id"), 1);
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 100), 100);
  repo.quib().table("t").insert({{{"id", 41}, {"parent", 1}}, {{"id", 5}, {"parent", 2}}});
  // The start value counts only while no row matches: the empty table gave 100 above, but with 41
  // stored the answer is 42, although that is below 100.
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 100), 42);
  // The condition limits which rows are looked at: parent 2 holds just id 5, giving 6, and parent
  // 3 holds none, giving the start value 7.
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 1, {{"parent", 2}}), 6);
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 7, {{"parent", 3}}), 7);
  repo.quib().table("t").insert({{{"id", 2147483646}, {"parent", 4}}});
  // 2147483647, the greatest signed 32-bit number, may still be handed out. Once it is stored the
  // next call throws, even though the unsigned column could hold more.
  EXPECT_EQ(repo.nextMaxPlusOne("t", "id", 1, {{"parent", 4}}), 2147483647);
  repo.quib().table("t").insert({{{"id", 2147483647}, {"parent", 4}}});
  EXPECT_THROW(repo.nextMaxPlusOne("t", "id"), IdExhaustedException);

  // A fixture child table: the next ID within one creature.
  auto ids = repo.quib().table("creature_equip_template").orderBy("ID", "desc").limit(1).get();
  if (!ids.empty()) {
    // Takes the creature that owns the greatest ID in the table, then reads that creature's own
    // greatest ID to work out the expected answer independently of the method.
    const auto creature = ids.front()["CreatureID"];
    auto top = repo.quib().table("creature_equip_template").where("CreatureID", creature).orderBy("ID", "desc").first();
    const std::int64_t expected = std::stoll(text(top["ID"]));
    EXPECT_EQ(repo.nextMaxPlusOne("creature_equip_template", "ID", 1, {{"CreatureID", creature}}), expected + 1);
  }
}

TEST_F(DatabaseDbTest, DuplicateKeyIsRecognisedThroughTheDriver) {
  repo.quib().table("t").insert({{{"id", 1}, {"parent", 1}}});
  try {
    repo.quib().table("t").insert({RepositoryMixin::prepareWriteJson({{"id", 1}, {"parent", 1}})});
    // FAIL records the failure and returns from the test; it doesn't throw, so the handler below
    // can't swallow it.
    FAIL() << "second insert accepted";
  } catch (const std::exception& e) {
    EXPECT_TRUE(MysqlErrorUtil::isDuplicateEntry(e)) << e.what();
  }
  try {
    repo.quib().table("missing_table").get();
    FAIL();
  } catch (const std::exception& e) {
    // An error of another kind must not pass for a duplicate, or callers would report a missing
    // table as an existing key.
    EXPECT_FALSE(MysqlErrorUtil::isDuplicateEntry(e)) << e.what();
  }
}

TEST_F(DatabaseDbTest, NestedBlocksSendOneStartTransactionAndOneCommit) {
  // The counters are read beforehand because the session may already have run transactions; the
  // checks at the end look at the difference.
  const std::int64_t begins = sessionStatus("Com_begin");
  const std::int64_t commits = sessionStatus("Com_commit");
  std::string outerConnection;
  std::string innerConnection;
  tx.execute([&] {
    outerConnection = text(repo.quib().select("select connection_id() as id").front()["id"]);
    repo.quib().table("t").insert({{{"id", 1}}});
    // The inner block joins the transaction already open. Its end commits nothing, which is why
    // the outside count after it is still 0 although two rows were inserted.
    tx.execute([&] {
      innerConnection = text(repo.quib().select("select connection_id() as id").front()["id"]);
      repo.quib().table("t").insert({{{"id", 2}}});
    });
    // Nothing is visible outside before the commit.
    EXPECT_EQ(count(), "0");
  });
  EXPECT_EQ(outerConnection, innerConnection);
  EXPECT_EQ(count(), "2");
  // One connection served everything, so its session counters tell.
  EXPECT_EQ(sessionStatus("Com_begin"), begins + 1);
  // The counts made through the admin connection belong to another session and don't disturb these
  // counters.
  EXPECT_EQ(sessionStatus("Com_commit"), commits + 1);
}

TEST_F(DatabaseDbTest, FailingInnerBlockRollsBackTheWhole) {
  const std::int64_t rollbacks = sessionStatus("Com_rollback");
  // The second insert of id 2 fails inside the inner block, and the exception leaves both blocks.
  // Rows 1 and 2 both disappear, with one rollback for the two levels.
  EXPECT_ANY_THROW(tx.execute([&] {
    repo.quib().table("t").insert({{{"id", 1}}});
    tx.execute([&] {
      repo.quib().table("t").insert({{{"id", 2}}});
      repo.quib().table("t").insert({{{"id", 2}}});  // duplicate key
    });
  }));
  EXPECT_EQ(count(), "0");
  EXPECT_EQ(sessionStatus("Com_rollback"), rollbacks + 1);
  // The connection is usable again and outside any transaction.
  EXPECT_FALSE(DatabaseTransaction::active());
  repo.quib().table("t").insert({{{"id", 3}}});
  // The outside count of 1 shows two things: the earlier rows are gone, and the insert of id 3 was
  // committed on its own and not left in an open transaction.
  EXPECT_EQ(count(), "1");
}

// What the user reads of a failure inside a transaction: the failed
// statement's own text once, or the application error's sentence.
TEST_F(DatabaseDbTest, FailureInsideATransactionShowsTheInnerError) {
  // Stored outside a block, so this row is committed and survives both failures below.
  repo.quib().table("t").insert({{{"id", 1}}});
  try {
    tx.execute([&] { repo.quib().table("t").insert({{{"id", 1}}}); });
    FAIL() << "duplicate accepted";
  } catch (const std::exception& e) {
    const std::string text = zelkErrorMessage(e);
    // rfind with position 0 tests whether the text starts with the sentence. The prefix stops
    // after '1 because the server goes on with the rest of the two-column key and the key's name.
    EXPECT_EQ(text.rfind("已存在键值相同的记录，请修改后重试（详情：Duplicate entry '1", 0), 0u) << text;
    const std::size_t first = text.find("Duplicate entry");
    EXPECT_EQ(text.find("Duplicate entry", first + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("QuibException"), std::string::npos) << text;
  }
  try {
    tx.execute([&] {
      repo.quib().table("t").insert({{{"id", 2}}});
      // Here the statements succeed and the application itself throws. The message must be that
      // error's own sentence, and the insert of id 2 must still be undone, so the final count
      // stays 1.
      throw DuplicateKeyException::forTable("t");
    });
    FAIL() << "the block's failure was lost";
  } catch (const std::exception& e) {
    EXPECT_EQ(zelkErrorMessage(e), "相同主键的记录已存在") << e.what();
  }
  EXPECT_EQ(count(), "1");
}

// The settings of the latest attempt are kept, also when it never connects.
TEST_F(DatabaseDbTest, ConfigIsTheLastAttempt) {
  quib::MysqlConfig unreachable = configFor(scratch.name());
  unreachable.port = 1;
  unreachable.username = "nobody";
  // Connecting with unusable settings doesn't throw; the failure appears at the first query. The
  // config is checked on both sides of that query to show that the failure doesn't discard it.
  Database::instance().connect(unreachable, nullptr);
  ASSERT_NE(Database::instance().config(), nullptr);
  EXPECT_EQ(Database::instance().config()->port, 1);
  EXPECT_EQ(Database::instance().config()->username, "nobody");
  EXPECT_ANY_THROW(repo.quib().select("select 1"));
  EXPECT_EQ(Database::instance().config()->username, "nobody");
  // Connecting again replaces the failed settings without a disconnect in between, and the query
  // at the end proves that the new connection works.
  Database::instance().connect(configFor(scratch.name()), nullptr);
  EXPECT_EQ(Database::instance().config()->port, test::dbEnv().port);
  EXPECT_EQ(Database::instance().config()->database, scratch.name());
  EXPECT_EQ(repo.quib().select("select 1 as one").size(), 1u);
}

}  // namespace
}  // namespace zelk
