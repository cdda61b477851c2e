// The rights on the receipts table, asked of the real server for accounts the
// test makes: grants on the table, the schema or the server, by a role active
// at login or not, down to one column; what the user reads when some lack; and
// a connect refused with that text before anything is saved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/write_receipt_rights.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "restricted_account.hpp"

namespace zelk {
namespace {

using Rights = std::vector<std::string>;

// Each test gets a new fixture and so its own receipts table, which lets one test drop it without
// harm to the others. Grants are made through a RestrictedAccount, while the table is made and
// read back through the admin connection.
class WriteReceiptRightsTest : public ::testing::Test {
 public:
  // Public because the grant functions of the cases call it through a reference to this base
  // class, which protected access from the derived test classes would not allow.
  std::string schema() const { return "`" + receipts_.name() + "`.*"; }
  std::string table() const { return "`" + receipts_.name() + "`.write_receipts"; }

 protected:
  void SetUp() override {
    // The table as the migration makes it, in a schema of this test's own.
    receipts_.admin().exec("CREATE TABLE `" + receipts_.name() +
                           "`.write_receipts (token char(32) character set ascii not null primary key, written_at "
                           "timestamp not null default current_timestamp, key written_at (written_at)) engine=InnoDB");
  }
  // The account's missing rights, asked on a session of its own.
  WriteReceiptRights::Missing missingOf(const test::RestrictedAccount& account) {
    // The session must start after the grants are made: a role that is active at login is switched
    // on when the session opens.
    quib::Quib session(std::make_shared<quib::MysqlDriver>(account.config("")));
    try {
      // The result is held in a local so that the session is closed before it is returned.
      auto missing = WriteReceiptRights(session, receipts_.name()).missing();
      session.close();
      return missing;
    } catch (...) {
      // Closes here too, then passes the same exception on, since one test looks for the server's
      // error number in it.
      session.close();
      throw;
    }
  }

  test::ScratchDatabase receipts_;
};

TEST_F(WriteReceiptRightsTest, TheServerTellsWhichRightsLack) {
  struct Case {
    const char* name;
    std::function<void(WriteReceiptRightsTest&, test::RestrictedAccount&)> grant;
    // Compared as a whole vector, so the order counts too: SELECT, INSERT, DELETE. UPDATE is never
    // among them, and the accounts granted everything else pass without it.
    Rights missing;
  };
  const std::vector<Case> cases = {
      {"the world's rights, none on the receipts",
       [](auto&, auto& a) { a.grant("SELECT, INSERT, UPDATE, DELETE", "`" + test::dbEnv().worldDatabase + "`.*"); },
       {"SELECT", "INSERT", "DELETE"}},
      {"everything on the schema", [](auto& t, auto& a) { a.grant("SELECT, INSERT, DELETE", t.schema()); }, {}},
      {"everything on the table", [](auto& t, auto& a) { a.grant("SELECT, INSERT, DELETE", t.table()); }, {}},
      {"everything on the server", [](auto&, auto& a) { a.grant("SELECT, INSERT, DELETE", "*.*"); }, {}},
      {"read only", [](auto& t, auto& a) { a.grant("SELECT", t.schema()); }, {"INSERT", "DELETE"}},
      {"no delete", [](auto& t, auto& a) { a.grant("SELECT, INSERT", t.table()); }, {"DELETE"}},
      {"insert and delete, no select",
       [](auto& t, auto& a) { a.grant("INSERT, DELETE", t.table()); },
       {"SELECT"}},
      {"select of the token alone",
       [](auto& t, auto& a) {
         a.grant("INSERT, DELETE", t.table());
         // A SELECT on one column does not count as the right to read the table, so SELECT is
         // still expected to lack.
         a.grant("SELECT (token)", t.table());
       },
       {"SELECT"}},
      {"delete by a role active at login",
       [](auto& t, auto& a) {
         a.grant("SELECT, INSERT", t.table());
         // The last argument makes the role active at login, and its DELETE then counts like a
         // direct grant.
         a.grantRole("DELETE", t.schema(), true);
       },
       {}},
      {"delete by a role not active",
       [](auto& t, auto& a) {
         a.grant("SELECT, INSERT", t.table());
         // The same role, granted but not active: the session does not have its DELETE.
         a.grantRole("DELETE", t.schema(), false);
       },
       {"DELETE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new account for each case, so that the grants of one case do not add up with those of the
    // next.
    test::RestrictedAccount account;
    c.grant(*this, account);
    const auto missing = missingOf(account);
    EXPECT_EQ(missing.rights, c.missing);
    // The server's texts run parallel to the rights, one for each at the same index. This has to
    // be an ASSERT because the loop below indexes by the expected count.
    ASSERT_EQ(missing.serverTexts.size(), c.missing.size());
    for (std::size_t i = 0; i < c.missing.size(); ++i) {
      EXPECT_NE(missing.serverTexts[i].find(c.missing[i] + " command denied"), std::string::npos)
          << missing.serverTexts[i];
    }
  }
  // Asked after all cases, among them accounts that may insert, so a check that really stored a
  // row would show here.
  EXPECT_EQ(receipts_.admin().scalar("SELECT COUNT(*) FROM " + table()), "0") << "a check wrote";
}

TEST_F(WriteReceiptRightsTest, TheUserReadsWhatLacksAndWhatGoesWrong) {
  struct Case {
    const char* name;
    std::string privileges;
    // Compared as a prefix only, up to the opening bracket; what follows is the server's own
    // wording, which names the account.
    std::string text;  // before the server's words
    Rights denied;
  };
  // Without backticks, as the message shows the table to the user, unlike table(), which is
  // written for SQL.
  const std::string named = receipts_.name() + ".write_receipts";
  const std::vector<Case> cases = {
      {"no insert, no delete", "SELECT",
       "数据库账号没有 " + named + " 表的 INSERT/DELETE 权限，每次保存都会失败，过期的写入回执无法清理，该表会一直增长：请为该账号授予 " +
           named + " 表的 INSERT、DELETE 权限后重试（详情：",
       {"INSERT", "DELETE"}},
      {"no select", "INSERT, DELETE",
       "数据库账号没有 " + named + " 表的 SELECT 权限，写入结果未知时无法确认是否已经写入：请为该账号授予 " + named +
           " 表的 SELECT 权限后重试（详情：",
       {"SELECT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RestrictedAccount account;
    account.grant(c.privileges, table());
    quib::Quib session(std::make_shared<quib::MysqlDriver>(account.config("")));
    try {
      // Where missing() returns what lacks, check() throws it as a RefusedInputException, so the
      // next line is reached only if nothing was refused.
      WriteReceiptRights(session, receipts_.name()).check();
      ADD_FAILURE() << "an account without the rights passed";
    } catch (const RefusedInputException& e) {
      const std::string text = zelkErrorMessage(e);
      // rfind from position 0 can match only at the start, so this tests that the text begins with
      // the expected words.
      EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
      for (const auto& right : c.denied) EXPECT_NE(text.find(right + " command denied"), std::string::npos) << text;
      // The bracket takes several bytes in UTF-8, so its length is taken from the string instead
      // of being counted as one character.
      EXPECT_EQ(text.substr(text.size() - std::string("）").size()), "）") << text;
    }
    session.close();
  }

  test::RestrictedAccount allowed;
  // The counterpart to the refusals: these three rights on the table alone are enough for check()
  // to pass.
  allowed.grant("SELECT, INSERT, DELETE", table());
  quib::Quib session(std::make_shared<quib::MysqlDriver>(allowed.config("")));
  EXPECT_NO_THROW(WriteReceiptRights(session, receipts_.name()).check());
  session.close();
}

// Any other failure is not a question of rights: it is passed on as it is.
TEST_F(WriteReceiptRightsTest, AMissingTableIsNotAMissingRight) {
  receipts_.admin().exec("DROP TABLE " + table());
  test::RestrictedAccount account;
  // Granted on the schema, as the table is gone by now. With the rights in place the server gets
  // past the question of access and reports the absent table instead of a denied command.
  account.grant("SELECT, INSERT, DELETE", schema());
  quib::Quib session(std::make_shared<quib::MysqlDriver>(account.config("")));
  try {
    WriteReceiptRights(session, receipts_.name()).missing();
    ADD_FAILURE() << "a missing table passed";
  } catch (const std::exception& e) {
    // 1146 is MySQL's error for a table that does not exist; finding it shows that the server's
    // error came through and was not turned into a list of missing rights.
    EXPECT_NE(std::string(e.what()).find("[1146]"), std::string::npos) << e.what();
  }
  session.close();
}

}  // namespace
}  // namespace zelk
