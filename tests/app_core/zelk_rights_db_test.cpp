// The rights on the editor's own schema, asked of the real server for
// accounts the test makes: grants on the table, the schema or the server, by a
// role active at login or not, down to one column; tables the migrations have
// not made yet; what the user reads when some lack, with one GRANT that gives
// them all; and that asking changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "database/zelk_rights.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "restricted_account.hpp"

namespace zelk {
namespace {

using Rights = std::vector<std::string>;  // "RIGHT table", the table empty for the schema's own

const std::string kAll = "SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER";

// Everything the editor needs, in the order the check names it.
const Rights kEveryNeed = {"CREATE ",         "ALTER ",          "SELECT migrations",     "INSERT migrations",
                           "SELECT features", "INSERT features", "UPDATE features",       "SELECT write_receipts",
                           "INSERT write_receipts", "DELETE write_receipts", "SELECT activity_log", "INSERT activity_log"};

Rights without(const Rights& all, const std::function<bool(const std::string&)>& held) {
  Rights out;
  for (const auto& need : all) {
    if (!held(need)) out.push_back(need);
  }
  return out;
}

class ZelkRightsTest : public ::testing::Test {
 public:
  std::string schema() const { return "`" + scratch_.name() + "`.*"; }
  std::string table(const std::string& name) const { return "`" + scratch_.name() + "`." + name; }

 protected:
  void SetUp() override { makeTables(); }
  // The tables as the migrations make them (the columns the editor uses), in a schema of this test's own.
  void makeTables() {
    auto& admin = scratch_.admin();
    admin.exec("CREATE TABLE " + table("migrations") + " (name varchar(200) not null primary key, applied_at timestamp)");
    admin.exec("CREATE TABLE " + table("features") +
               " (id int auto_increment primary key, name varchar(100) not null, is_pinned tinyint(1) not null default 0)");
    admin.exec("CREATE TABLE " + table("write_receipts") +
               " (token char(32) character set ascii not null primary key, written_at timestamp not null default "
               "current_timestamp, key written_at (written_at)) engine=InnoDB");
    admin.exec("CREATE TABLE " + table("activity_log") +
               " (id int auto_increment primary key, module varchar(64) not null, entity_name varchar(255))");
  }
  void dropTables() {
    for (const char* name : {"migrations", "features", "write_receipts", "activity_log"}) {
      scratch_.admin().exec("DROP TABLE " + table(name));
    }
  }
  template <typename Body>
  auto onSessionOf(const test::RestrictedAccount& account, Body body) {
    quib::Quib session(std::make_shared<quib::MysqlDriver>(account.config("")));
    try {
      auto result = body(ZelkRights(session, scratch_.name()));
      session.close();
      return result;
    } catch (...) {
      session.close();
      throw;
    }
  }
  // The account's missing rights, asked on a session of its own.
  Rights missingOf(const test::RestrictedAccount& account, std::vector<std::string>* serverTexts = nullptr) {
    const auto lacking = onSessionOf(account, [](const ZelkRights& rights) { return rights.missing(); });
    Rights out;
    for (const auto& entry : lacking) {
      out.push_back(entry.right + " " + entry.table);
      if (serverTexts) serverTexts->push_back(entry.serverText);
    }
    return out;
  }
  // Nothing a check ran was left behind.
  void expectNothingWritten() {
    EXPECT_EQ(scratch_.admin().scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '" +
                                      scratch_.name() + "' AND table_name = 'zelk_rights_probe'"),
              "0")
        << "a check made its probe table";
    for (const char* name : {"migrations", "features", "write_receipts", "activity_log"}) {
      if (scratch_.admin().scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '" +
                                  scratch_.name() + "' AND table_name = '" + name + "'") == "1") {
        EXPECT_EQ(scratch_.admin().scalar("SELECT COUNT(*) FROM " + table(name)), "0") << "a check wrote " << name;
      }
    }
  }

  test::ScratchDatabase scratch_;
};

TEST_F(ZelkRightsTest, TheServerTellsEveryRightThatLacks) {
  struct Case {
    const char* name;
    std::function<void(ZelkRightsTest&, test::RestrictedAccount&)> grant;
    Rights missing;
  };
  // Each table's own rights, `but` one table's given as it says.
  const auto tableRights = [](std::string butTable = "", std::string butRights = "") {
    return [butTable, butRights](ZelkRightsTest& t, test::RestrictedAccount& a) {
      for (const auto& [table, rights] : std::vector<std::pair<std::string, std::string>>{
               {"migrations", "SELECT, INSERT"},
               {"features", "SELECT, INSERT, UPDATE"},
               {"write_receipts", "SELECT, INSERT, DELETE"},
               {"activity_log", "SELECT, INSERT"}}) {
        a.grant(table == butTable ? butRights : rights, t.table(table));
      }
    };
  };
  const auto withDdl = [](std::function<void(ZelkRightsTest&, test::RestrictedAccount&)> tables) {
    return [tables](ZelkRightsTest& t, test::RestrictedAccount& a) {
      tables(t, a);
      a.grant("CREATE, ALTER", t.schema());
    };
  };
  const std::vector<Case> cases = {
      {"the world's rights, none on zelk",
       [](auto&, auto& a) { a.grant("SELECT, INSERT, UPDATE, DELETE", "`" + test::dbEnv().worldDatabase + "`.*"); },
       kEveryNeed},
      {"everything on the schema", [](auto& t, auto& a) { a.grant(kAll, t.schema()); }, {}},
      {"everything on the server", [](auto&, auto& a) { a.grant(kAll, "*.*"); }, {}},
      {"each table's own, and the schema's DDL", withDdl(tableRights()), {}},
      {"each table's own, no DDL", tableRights(), {"CREATE ", "ALTER "}},
      {"read only", [](auto& t, auto& a) { a.grant("SELECT", t.schema()); },
       without(kEveryNeed, [](const std::string& need) { return need.rfind("SELECT", 0) == 0; })},
      {"no insert into the activity log", withDdl(tableRights("activity_log", "SELECT")), {"INSERT activity_log"}},
      {"select of the receipt's token alone", withDdl(tableRights("write_receipts", "SELECT (token), INSERT, DELETE")),
       {"SELECT write_receipts"}},
      {"delete by a role active at login",
       [](auto& t, auto& a) {
         a.grant("SELECT, INSERT, UPDATE, CREATE, ALTER", t.schema());
         a.grantRole("DELETE", t.schema(), true);
       },
       {}},
      {"delete by a role not active",
       [](auto& t, auto& a) {
         a.grant("SELECT, INSERT, UPDATE, CREATE, ALTER", t.schema());
         a.grantRole("DELETE", t.schema(), false);
       },
       {"DELETE write_receipts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RestrictedAccount account;
    c.grant(*this, account);
    std::vector<std::string> serverTexts;
    const Rights missing = missingOf(account, &serverTexts);
    EXPECT_EQ(missing, c.missing);
    ASSERT_EQ(serverTexts.size(), missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i) {
      const std::string right = missing[i].substr(0, missing[i].find(' '));
      EXPECT_NE(serverTexts[i].find(right + " command denied"), std::string::npos) << serverTexts[i];
    }
  }
  expectNothingWritten();
}

// On the first connect the migrations have made nothing yet: the schema's rights decide, and a refusal is
// still a refusal.
TEST_F(ZelkRightsTest, TablesNotMadeYetAreJudgedByTheSchemasRights) {
  dropTables();
  test::RestrictedAccount allowed;
  allowed.grant(kAll, schema());
  EXPECT_EQ(missingOf(allowed), Rights{});
  test::RestrictedAccount partly;
  partly.grant("SELECT, INSERT, UPDATE, DELETE", schema());
  EXPECT_EQ(missingOf(partly), (Rights{"CREATE ", "ALTER "}));
  test::RestrictedAccount none;
  none.grant("SELECT", "`" + test::dbEnv().worldDatabase + "`.*");
  EXPECT_EQ(missingOf(none), kEveryNeed);
  expectNothingWritten();

  // And a schema that is not there yet: the same.
  test::RestrictedAccount fresh;
  fresh.grant(kAll, "`" + scratch_.name() + "_none`.*");
  quib::Quib session(std::make_shared<quib::MysqlDriver>(fresh.config("")));
  EXPECT_TRUE(ZelkRights(session, scratch_.name() + "_none").missing().empty());
  session.close();
  EXPECT_EQ(scratch_.admin().scalar("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = '" +
                                    scratch_.name() + "_none'"),
            "0");
}

// One refusal names all that lacks, each with what goes wrong without it, and one GRANT for the account as the
// server knows it; the GRANT, run as it reads, is all the account needs.
TEST_F(ZelkRightsTest, TheUserReadsEverythingThatLacksAndOneGrantThatGivesIt) {
  test::RestrictedAccount account;
  account.grant("SELECT, INSERT, UPDATE", table("features"));
  account.grant("SELECT, INSERT, DELETE", table("write_receipts"));
  account.grant("SELECT, INSERT", table("migrations"));
  account.grant("SELECT", table("activity_log"));
  const std::string s = scratch_.name();
  const std::string grant = "GRANT INSERT, CREATE, ALTER ON `" + s + "`.* TO '" + account.name() + "'@'%';";
  std::string text;
  try {
    onSessionOf(account, [](const ZelkRights& rights) {
      rights.check();
      return 0;
    });
    ADD_FAILURE() << "an account without the rights passed";
  } catch (const RefusedInputException& e) {
    text = zelkErrorMessage(e);
    EXPECT_NE(std::string(e.what()).find("ALTER command denied"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("INSERT command denied"), std::string::npos) << e.what();
  }
  EXPECT_EQ(text.rfind("数据库账号缺少编辑器需要的权限：" + s + " 库的 CREATE（编辑器无法建立自己的数据表）、ALTER（编辑器无法升级自己的数据表）；" +
                           s + ".activity_log 表的 INSERT（保存后的操作记录会丢失）。请用有授权权限的账号执行下面的语句后重新连接：" + grant +
                           "（详情：CREATE command denied to user",
                       0),
            0u)
      << text;
  EXPECT_EQ(text.substr(text.size() - std::string("）").size()), "）") << text;

  scratch_.admin().exec(grant.substr(0, grant.size() - 1));
  EXPECT_NO_THROW(onSessionOf(account, [](const ZelkRights& rights) {
    rights.check();
    return 0;
  }));
  expectNothingWritten();
}

// Any other failure is not a question of rights: it is passed on as it is.
TEST_F(ZelkRightsTest, AFailureOtherThanARefusalIsPassedOn) {
  scratch_.admin().exec("ALTER TABLE " + table("activity_log") + " DROP COLUMN module");
  test::RestrictedAccount account;
  account.grant(kAll, schema());
  try {
    missingOf(account);
    ADD_FAILURE() << "a table without its column passed";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("[1054]"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zelk
