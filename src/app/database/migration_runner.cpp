#include "database/migration_runner.hpp"

#include <set>

#include "database/connect_step.hpp"
#include "database/migration/migration.hpp"
#include "database/zelk_rights.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace {

// The server's refusals of an account's rights: on a database, on a table.
constexpr int kDatabaseDenied = 1044;
constexpr int kCommandDenied = 1142;

}  // namespace

void MigrationRunner::run() {
  try {
    // Everything the account lacks on zelk is named at once, before any step fails on the first of it.
    ZelkRights(checks_).check();
    runSteps();
  } catch (const ConnectWaitedException& waited) {
    LoggerUtil::instance().w("迁移未完成: " + waited.waitedOn() + "时等待超时: " + waited.detail());
    throw;
  } catch (...) {
    const auto error = std::current_exception();
    LoggerUtil::instance().e(
        "迁移失败:检查数据库账号是否拥有 zelk 库的 CREATE/ALTER/RENAME 权限。原始错误: " + describeError(error), error);
    // The world tables were readable: the database name is right, the account lacks the rights on zelk.
    try {
      throw;
    } catch (const std::exception& e) {
      const auto server = MysqlErrorUtil::serverError(e);
      if (!server || (server->code != kDatabaseDenied && server->code != kCommandDenied)) throw;
      throw RefusedInputException(
          std::string("migration refused: ") + e.what(),
          "数据库账号没有 zelk 库的 CREATE/ALTER 权限，编辑器无法建立和升级自己的数据表：请为该账号授予 zelk "
          "库的 CREATE、ALTER 权限后重试（详情：" + server->text + "）");
    }
  }
}

void MigrationRunner::runSteps() {
  connectStep("建立 zelk 库", [&] {
    checks_.statement("create database if not exists zelk character set utf8mb4 collate utf8mb4_unicode_ci");
  });
  connectStep("检查 zelk.migrations 表", [&] {
    checks_.statement(
        "create table if not exists zelk.migrations (name varchar(200) not null primary key, applied_at timestamp "
        "default current_timestamp) default charset=utf8mb4 collate=utf8mb4_unicode_ci");
  });
  ensureUtf8mb4();

  std::set<std::string> applied;
  const auto names = connectStep("读取 zelk.migrations 表", [&] { return checks_.table("zelk.migrations").pluck("name"); });
  for (const auto& value : names) applied.insert(coerceText(value));

  for (const auto& migration : allMigrations()) {
    const std::string name = migration->name();
    if (applied.count(name) != 0) continue;
    connectStep("升级编辑器的数据表（" + name + "）", [&] { migration->migrate(steps_); });
    connectStep("记录升级 " + name, [&] { checks_.table("zelk.migrations").insert({{{"name", name}}}); });
  }
}

void MigrationRunner::ensureUtf8mb4() {
  // Labels are aliased: servers differ in the case they report catalogue columns in.
  const auto schemata = connectStep("检查 zelk 库的字符集", [&] {
    return checks_.table("information_schema.schemata")
        .select({"default_collation_name as default_collation_name"})
        .where("schema_name", "zelk")
        .get();
  });
  const std::string collation = schemata.empty() ? std::string() : coerceText(schemata.front()["default_collation_name"]);
  if (collation.rfind("utf8mb4", 0) != 0) {
    connectStep("转换 zelk 库的字符集", [&] {
      steps_.statement("alter database zelk character set utf8mb4 collate utf8mb4_unicode_ci");
    });
  }
  const auto tables = connectStep("检查 zelk 库各表的字符集", [&] {
    return checks_.table("information_schema.tables")
        .select({"table_name as table_name"})
        .where("table_schema", "zelk")
        .whereRaw("table_collation not like ?", {std::string("utf8mb4%")})
        .get();
  });
  for (const auto& row : tables) {
    const std::string table = coerceText(row["table_name"]);
    connectStep("转换 zelk." + table + " 表的字符集", [&] {
      steps_.statement("alter table zelk." + quoteIdentifier(table) +
                       " convert to character set utf8mb4 collate utf8mb4_unicode_ci");
    });
  }
}

}  // namespace zelk
