// Every database failure a user can meet, provoked for real against the test
// server (refusals on copies of the fixture's tables, connection and account
// failures through a loopback relay or a scratch account), reaches the user as
// a Chinese sentence that names the field or says what to do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "repository/creature/creature_template_resistance_repository.hpp"
#include "repository/creature/creature_template_spell_repository.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "support/editor_config.hpp"
#include "support/fake_mysql_server.hpp"
#include "support/mysql_test_env.hpp"
#include "support/tcp_relay.hpp"
#include "support/test_database.hpp"
#include "support/fresh_write.hpp"

namespace zelk {
namespace {

template <class F>
std::string messageOf(F&& call) {
  try {
    call();
  } catch (...) {
    return zelkErrorMessage(std::current_exception());
  }
  return "nothing failed";
}

std::string firstSelect() {
  return messageOf([] { Database::instance().quib().select("select 1"); });
}

class DatabaseErrorsDbTest : public ::testing::Test {
 protected:
  void TearDown() override { Database::instance().disconnect(); }

  std::string table(const std::string& name) const { return "`" + scratch.name() + "`.`" + name + "`"; }

  test::ScratchDatabase scratch{{"creature_template", "creature_template_resistance", "creature_template_spell",
                                 "creature_template_model", "item_enchantment_template"}};
};

TEST_F(DatabaseErrorsDbTest, EachRefusedValueNamesItsField) {
  Database::instance().connect(test::editorConfig(scratch.name()), nullptr);
  struct Case {
    const char* name;
    std::string sql;
    std::vector<quib::Value> bindings;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"1048 not null", "insert into " + table("creature_template_resistance") + " (CreatureID, School) values (?, ?)",
       {std::int64_t(1), quib::Value{}}, "字段 School 不能为空，数据库拒绝保存，请检查后重试"},
      {"1264 out of range", "update " + table("creature_template") + " set minlevel = ? where entry = 1",
       {std::int64_t(300)}, "字段 minlevel 的值超出范围，数据库拒绝保存，请检查后重试"},
      {"1265 cut", "update " + table("creature_template") + " set minlevel = '7x' where entry = 1", {},
       "字段 minlevel 的值与列的类型不符，数据库拒绝保存，请检查后重试"},
      {"1366 not a number", "update " + table("creature_template") + " set minlevel = ? where entry = 1",
       {std::string("seven")}, "字段 minlevel 的值与列的类型不符，数据库拒绝保存，请检查后重试"},
      {"1406 too long", "update " + table("creature_template") + " set subname = ? where entry = 1",
       {std::string(101, 'x')}, "字段 subname 的值过长，数据库拒绝保存，请检查后重试"},
      {"4025 school", "insert into " + table("creature_template_resistance") + " (CreatureID, School) values (?, ?)",
       {std::int64_t(1), std::int64_t(0)}, "字段 School 的值必须在 1 到 6 之间，请检查后重试"},
      {"4025 spell slot", "insert into " + table("creature_template_spell") + " (CreatureID, `Index`) values (?, ?)",
       {std::int64_t(1), std::int64_t(8)}, "字段 Index 的值必须在 0 到 7 之间，请检查后重试"},
      {"4025 model slot", "insert into " + table("creature_template_model") +
                              " (CreatureID, Idx, CreatureDisplayID) values (?, ?, ?)",
       {std::int64_t(1), std::int64_t(4), std::int64_t(1)}, "字段 Idx 的值必须在 0 到 3 之间，请检查后重试"},
      {"4025 chance", "insert into " + table("item_enchantment_template") + " (entry, ench, chance) values (?, ?, ?)",
       {std::int64_t(1), std::int64_t(1), -1.0}, "字段 chance 的值不能小于 0，请检查后重试"},
  };
  const auto before = scratch.admin().query("CHECKSUM TABLE " + table("creature_template"));
  for (const Case& c : cases) {
    EXPECT_EQ(messageOf([&] { Database::instance().quib().statement(c.sql, c.bindings); }), c.text) << c.name;
  }
  EXPECT_EQ(scratch.admin().query("CHECKSUM TABLE " + table("creature_template")), before);
}

// A form, a row dialog and a use case write through the repositories: the
// check before the write refuses with the very sentence the server's refusal
// gives, and nothing reaches the server.
TEST_F(DatabaseErrorsDbTest, TheCheckBeforeTheWriteSaysWhatTheServerWouldSay) {
  Database::instance().connect(test::editorConfig(scratch.name()), nullptr);
  const auto server = [&](const std::string& sql, std::vector<quib::Value> bindings) {
    return messageOf([&] { Database::instance().quib().statement(sql, bindings); });
  };
  const std::string rows = "SELECT (SELECT COUNT(*) FROM " + table("creature_template_resistance") +
                           ") + (SELECT COUNT(*) FROM " + table("creature_template_spell") + ") + (SELECT COUNT(*) FROM " +
                           table("item_enchantment_template") + ")";
  const auto before = scratch.admin().scalar(rows);

  EXPECT_EQ(messageOf([] {
              CreatureTemplateResistanceRepository().storeCreatureTemplateResistance({.creatureID = 1, .school = 0}, test::freshWrite());
            }),
            server("insert into " + table("creature_template_resistance") + " (CreatureID, School) values (1, 0)", {}));
  EXPECT_EQ(messageOf([] { CreatureTemplateSpellRepository().storeCreatureTemplateSpell({.creatureID = 1, .index = 8}, test::freshWrite()); }),
            server("insert into " + table("creature_template_spell") + " (CreatureID, `Index`) values (1, 8)", {}));
  EXPECT_EQ(messageOf([] {
              ItemEnchantmentTemplateRepository().storeItemEnchantmentTemplate({.entry = 1, .ench = 1, .chance = -0.5}, test::freshWrite());
            }),
            server("insert into " + table("item_enchantment_template") + " (entry, ench, chance) values (1, 1, -0.5)", {}));
  EXPECT_EQ(messageOf([] {
              ItemEnchantmentTemplateRepository().updateItemEnchantmentTemplate({.entry = 1, .ench = 1},
                                                                                {.entry = 1, .ench = 1, .chance = -2}, test::freshWrite());
            }),
            "字段 chance 的值不能小于 0，请检查后重试");
  EXPECT_EQ(scratch.admin().scalar(rows), before);
  // The limits themselves are taken.
  EXPECT_EQ(messageOf([] {
              CreatureTemplateResistanceRepository().storeCreatureTemplateResistance({.creatureID = 999999, .school = 6}, test::freshWrite());
              CreatureTemplateSpellRepository().storeCreatureTemplateSpell({.creatureID = 999999, .index = 7}, test::freshWrite());
              ItemEnchantmentTemplateRepository().storeItemEnchantmentTemplate({.entry = 999999, .ench = 1, .chance = 0}, test::freshWrite());
            }),
            "nothing failed");
}

// The constraints the editor knows are those of the schema, no more, no fewer.
TEST_F(DatabaseErrorsDbTest, TheKnownCheckConstraintsAreTheSchemas) {
  std::vector<std::string> server;
  // MariaDB names a check's table in CHECK_CONSTRAINTS; MySQL only in TABLE_CONSTRAINTS.
  const std::string world = test::dbEnv().worldDatabase;
  const std::string sql =
      test::onMysql()
          ? "SELECT CONCAT(t.TABLE_NAME, '.', t.CONSTRAINT_NAME) FROM information_schema.TABLE_CONSTRAINTS t WHERE "
            "t.CONSTRAINT_TYPE = 'CHECK' AND t.CONSTRAINT_SCHEMA = '" + world + "' ORDER BY 1"
          : "SELECT CONCAT(TABLE_NAME, '.', CONSTRAINT_NAME) FROM information_schema.CHECK_CONSTRAINTS WHERE "
            "CONSTRAINT_SCHEMA = '" + world + "' ORDER BY 1";
  for (const auto& row : scratch.admin().query(sql)) {
    server.push_back(row.at(0).value_or(""));
  }
  std::vector<std::string> known;
  for (const CheckConstraint& c : checkConstraints()) known.push_back(std::string(c.table) + "." + std::string(c.name));
  std::sort(known.begin(), known.end());
  EXPECT_EQ(known, server);
}

TEST_F(DatabaseErrorsDbTest, ConnectionAndAccountFailuresSayWhatToDo) {
  const std::string user = "zelk_errors_" + std::to_string(::getpid());
  scratch.admin().exec("CREATE USER IF NOT EXISTS '" + user + "'@'%' IDENTIFIED BY 'pw'");
  struct DropUser {
    test::ScratchDatabase& scratch;
    std::string user;
    ~DropUser() { scratch.admin().exec("DROP USER IF EXISTS '" + user + "'@'%'"); }
  } dropUser{scratch, user};

  int closedPort = 0;
  { closedPort = test::TcpRelay("127.0.0.1", 1).port(); }  // nothing listens there once it is gone

  struct Case {
    const char* name;
    std::function<void(quib::MysqlConfig&)> change;
    std::string start;   // the sentence
    std::string detail;  // part of the server's own text
  };
  const std::vector<Case> cases = {
      {"refused connection", [&](quib::MysqlConfig& c) {
         c.host = "127.0.0.1";
         c.port = closedPort;
       },
       "无法连接数据库服务器，请确认主机地址和端口正确、数据库服务器已启动后重试（详情：", "无法连接到 127.0.0.1:"},
      {"1045 wrong password", [](quib::MysqlConfig& c) { c.password += "-wrong"; },
       "数据库拒绝登录，请检查用户名和密码后重试（详情：", "Access denied for user"},
      {"1049 unknown database", [](quib::MysqlConfig& c) { c.database = "zelk_no_such_database"; },
       "数据库不存在，请检查连接设置中的数据库名后重试（详情：", "Unknown database 'zelk_no_such_database'"},
      {"1044 database denied",
       [&](quib::MysqlConfig& c) {
         c.username = user;
         c.password = "pw";
       },
       "数据库账号无权访问该数据库，请检查账号的权限或连接设置中的数据库名后重试（详情：", "to database"},
  };
  for (const Case& c : cases) {
    quib::MysqlConfig config = test::editorConfig(scratch.name());
    c.change(config);
    Database::instance().connect(config, nullptr);
    const std::string text = firstSelect();
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.name << ": " << text;
    EXPECT_NE(text.find(c.detail), std::string::npos) << c.name << ": " << text;
  }

  // A user the server does not have, mistyped as a user would: the server answers each name under a stand-in
  // account of a method it draws by the name (MySQL: sha256_password for several of these), and the exchange
  // goes on to the server's own refusal, told as a refused login that names the user.
  for (const std::string& name : quib::test::mistypedUserNames()) {
    quib::MysqlConfig config = test::editorConfig(scratch.name());
    config.username = name;
    Database::instance().connect(config, nullptr);
    const std::string text = firstSelect();
    const bool named = text.rfind("数据库拒绝登录，请检查用户名和密码后重试（详情：Access denied for user '" + name + "'@", 0) == 0;
    // MariaDB only: its stand-in is one of its own accounts, picked by the name; while another test holds an
    // account of a method the editor does not speak (ed25519), a name may draw it, and is told that the user
    // name may be wrong.
    const bool mariadbOtherMethod =
        !test::onMysql() &&
        text.rfind("数据库拒绝了登录：可能是用户名或密码有误，也可能是该账号使用本程序不支持的认证方式 ", 0) == 0;
    EXPECT_TRUE(named || mariadbOtherMethod) << name << ": " << text;
  }

  // 1142: an account that may write rows but create nothing.
  quib::MysqlConfig limited = test::editorConfig(scratch.name());
  limited.username = test::dbEnv().limitedUser;
  limited.password = test::dbEnv().limitedPassword;
  Database::instance().connect(limited, nullptr);
  const std::string denied = messageOf([&] { Database::instance().quib().statement("create table " + table("t") + " (a int)"); });
  EXPECT_EQ(denied.rfind("数据库账号没有执行该操作的权限，请为该账号授予所需权限后重试（详情：", 0), 0u) << denied;
  EXPECT_NE(denied.find("CREATE command denied"), std::string::npos) << denied;
}

// The test server always offers TLS; one that does not is played by a
// scripted server whose greeting lacks the capability.
TEST_F(DatabaseErrorsDbTest, TlsAskedOfAServerWithoutItSaysWhatToChange) {
  ::setenv("SSL_CERT_FILE", test::dbEnv().caFile.c_str(), 1);  // the test CA signed the server's certificate
  quib::MysqlConfig config = test::editorConfig(scratch.name());
  config.secure = true;
  if (test::dbEnv().serverName.empty()) {
    // MySQL's generated certificate names no host: its CA, without the host-name check.
    config.host = "127.0.0.1";
    config.sslCa = test::dbEnv().caFile;
    config.sslVerifyIdentity = false;
  } else {
    config.host = test::dbEnv().serverName;
  }
  Database::instance().connect(config, nullptr);
  ASSERT_EQ(firstSelect(), "nothing failed");

  quib::test::FakeMysqlServer server([](quib::test::FakeMysqlPeer& peer) {
    peer.sendPacket(0, quib::test::greetingPayload("mysql_native_password", quib::test::testNonce(),
                                                   quib::test::serverCapabilities(false)));
    peer.waitForClose();
  });
  config.host = "127.0.0.1";
  config.port = server.port();
  Database::instance().connect(config, nullptr);
  const std::string text = firstSelect();
  EXPECT_EQ(text,
            "数据库服务器不提供 TLS 加密连接：请把配置文件 config.yaml 中的 use_ssl 改为 false 后重新连接，"
            "或在数据库服务器上启用 TLS");
  Database::instance().disconnect();
  EXPECT_EQ(server.finish(), "");
}

TEST_F(DatabaseErrorsDbTest, AStalledOrKilledServerSaysSo) {
  quib::MysqlConfig config = test::editorConfig(scratch.name());
  test::TcpRelay relay(config.host, config.port);
  config.host = "127.0.0.1";
  config.port = relay.port();
  // The editor's own limit, which the held select waits out and every other statement has too.
  Database::instance().connect(config, nullptr);
  ASSERT_EQ(firstSelect(), "nothing failed");

  relay.holdWhen(test::TcpRelay::query("select 2"));
  const std::string stalled = messageOf([] { Database::instance().quib().select("select 2"); });
  EXPECT_EQ(stalled, "数据库响应超时，操作未完成，请检查网络和数据库服务器的状态后重试（详情：等待数据库应答超过 10 秒）");
  relay.resume();

  Database::instance().connect(config, nullptr);
  ASSERT_EQ(firstSelect(), "nothing failed");
  relay.holdWhen(test::TcpRelay::query("select 3"));
  auto killed = std::async(std::launch::async, [] { return messageOf([] { Database::instance().quib().select("select 3"); }); });
  ASSERT_TRUE(relay.waitHolding());
  relay.cut();
  const std::string text = killed.get();
  EXPECT_EQ(text, "与数据库的连接已断开，操作未完成，请确认数据库服务器正在运行后重试（详情：连接在操作完成前被关闭）");
  relay.resume();
}

}  // namespace
}  // namespace zelk
