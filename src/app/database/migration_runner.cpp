#include "database/migration_runner.hpp"

#include <set>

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
    ZelkRights(quib_).check();
    runSteps();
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
  quib_.statement("create database if not exists zelk character set utf8mb4 collate utf8mb4_unicode_ci");
  quib_.statement(
      "create table if not exists zelk.migrations (name varchar(200) not null primary key, applied_at timestamp "
      "default current_timestamp) default charset=utf8mb4 collate=utf8mb4_unicode_ci");
  ensureUtf8mb4();

  std::set<std::string> applied;
  for (const auto& value : quib_.table("zelk.migrations").pluck("name")) applied.insert(coerceText(value));

  for (const auto& migration : allMigrations()) {
    const std::string name = migration->name();
    if (applied.count(name) != 0) continue;
    migration->migrate(quib_);
    quib_.table("zelk.migrations").insert({{{"name", name}}});
  }
}

void MigrationRunner::ensureUtf8mb4() {
  // Labels are aliased: servers differ in the case they report catalogue columns in.
  const auto schemata = quib_.table("information_schema.schemata")
                            .select({"default_collation_name as default_collation_name"})
                            .where("schema_name", "zelk")
                            .get();
  const std::string collation = schemata.empty() ? std::string() : coerceText(schemata.front()["default_collation_name"]);
  if (collation.rfind("utf8mb4", 0) != 0) {
    quib_.statement("alter database zelk character set utf8mb4 collate utf8mb4_unicode_ci");
  }
  const auto tables = quib_.table("information_schema.tables")
                          .select({"table_name as table_name"})
                          .where("table_schema", "zelk")
                          .whereRaw("table_collation not like ?", {std::string("utf8mb4%")})
                          .get();
  for (const auto& row : tables) {
    quib_.statement("alter table zelk." + quoteIdentifier(coerceText(row["table_name"])) +
                    " convert to character set utf8mb4 collate utf8mb4_unicode_ci");
  }
}

}  // namespace zelk
