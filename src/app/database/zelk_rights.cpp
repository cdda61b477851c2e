#include "database/zelk_rights.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "database/connect_step.hpp"
#include "database/migration/migration.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/sql_identifier.hpp"

namespace zelk {
namespace {

// The server's refusals of an account's rights: on a database, a table, a column.
constexpr std::array kRightDeniedCodes{1044, 1142, 1143};
// What the server says only after the right passed: no such database, no such
// table (the migrations make it), a column named twice (the probe's own fault).
constexpr std::array kRightHeldCodes{1049, 1146, 1060};

// A table no migration makes: the schema's own rights are asked on it.
constexpr std::string_view kProbeTable = "zelk_rights_probe";

struct Need {
  std::string_view right;
  std::string_view table;      // empty: the schema's right, asked on the probe table
  std::string_view statement;  // the table, quoted, at {}
  std::string_view without;    // what goes wrong without it
};

// Each statement needs the one right alone (no column is read where only a
// write is asked) and changes nothing whether the right is held or not.
constexpr std::array kNeeds{
    Need{"CREATE", "", "CREATE TABLE {} (probe INT, probe INT)", "编辑器无法建立自己的数据表"},
    Need{"ALTER", "", "ALTER TABLE {} ADD COLUMN probe INT, ADD COLUMN probe INT", "编辑器无法升级自己的数据表"},
    Need{"SELECT", "migrations", "EXPLAIN SELECT * FROM {} WHERE FALSE", "无法得知哪些升级已经完成"},
    Need{"INSERT", "migrations", "EXPLAIN INSERT INTO {} (name) VALUES ('')", "完成的升级无法记录"},
    Need{"SELECT", "features", "EXPLAIN SELECT * FROM {} WHERE FALSE", "首页和侧边栏无法列出功能"},
    Need{"INSERT", "features", "EXPLAIN INSERT INTO {} (name) VALUES ('')", "功能列表无法建立"},
    Need{"UPDATE", "features", "EXPLAIN UPDATE {} SET is_pinned = 0 WHERE FALSE", "功能无法钉到侧边栏或收藏"},
    Need{"SELECT", "write_receipts", "EXPLAIN SELECT * FROM {} WHERE FALSE", "写入结果未知时无法确认是否已经写入"},
    Need{"INSERT", "write_receipts", "EXPLAIN INSERT INTO {} (token) VALUES ('')", "每次保存都会失败"},
    Need{"DELETE", "write_receipts", "EXPLAIN DELETE FROM {} WHERE FALSE", "过期的写入回执无法清理，该表会一直增长"},
    Need{"SELECT", "activity_log", "EXPLAIN SELECT * FROM {} WHERE FALSE", "首页无法显示最近的操作"},
    Need{"INSERT", "activity_log", "EXPLAIN INSERT INTO {} (module) VALUES ('')", "保存后的操作记录会丢失"},
};

// The order the GRANT names them in.
constexpr std::array<std::string_view, 6> kGrantOrder{"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "ALTER"};

template <typename Codes>
bool listed(const Codes& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : std::string(separator)) + part;
  return out;
}

const Need& needOf(const ZelkRights::Lacking& lacking) {
  return *std::find_if(kNeeds.begin(), kNeeds.end(),
                       [&](const Need& need) { return need.right == lacking.right && need.table == lacking.table; });
}

// "zelk 库的 CREATE（…）、ALTER（…）；zelk.write_receipts 表的 INSERT（…）", one group per table.
std::string lackingText(const std::vector<ZelkRights::Lacking>& lacking, const std::string& schema) {
  std::vector<std::string> groups;
  std::vector<std::string> tables;
  for (const auto& entry : lacking) {
    if (std::find(tables.begin(), tables.end(), entry.table) == tables.end()) tables.push_back(entry.table);
  }
  for (const auto& table : tables) {
    std::vector<std::string> rights;
    for (const auto& entry : lacking) {
      if (entry.table == table) rights.push_back(entry.right + "（" + std::string(needOf(entry).without) + "）");
    }
    groups.push_back((table.empty() ? schema + " 库的 " : schema + "." + table + " 表的 ") + joined(rights, "、"));
  }
  return joined(groups, "；");
}

}  // namespace

// The checked quoting of repository/sql_identifier.hpp, not the migrations' one of the same name.
ZelkRights::ZelkRights(quib::Quib quib, std::string schema) : quib_(std::move(quib)), schema_(std::move(schema)) {
  (void)quoteIdentifier(std::string_view(schema_));  // refuses a schema that is not a plain name
}

std::vector<ZelkRights::Lacking> ZelkRights::missing() const {
  std::vector<Lacking> out;
  for (const Need& need : kNeeds) {
    const std::string table = quoteIdentifier(std::string_view(schema_ + "." + std::string(need.table.empty() ? kProbeTable : need.table)));
    std::string sql(need.statement);
    sql.replace(sql.find("{}"), 2, table);
    const std::string waitedOn = need.table.empty() ? "检查 " + schema_ + " 库的权限"
                                                    : "检查 " + schema_ + "." + std::string(need.table) + " 表";
    try {
      connectStep(waitedOn, [&] { return quib_.select(sql); });
    } catch (const std::exception& e) {
      const auto server = MysqlErrorUtil::serverError(e);
      if (server && listed(kRightHeldCodes, server->code)) continue;
      if (!server || !listed(kRightDeniedCodes, server->code)) throw;
      out.push_back({std::string(need.right), std::string(need.table), server->text});
    }
  }
  return out;
}

std::string ZelkRights::grantee() const {
  const auto rows = connectStep("读取数据库账号", [&] { return quib_.select("SELECT CURRENT_USER() AS account"); });
  const std::string account = rows.empty() ? std::string() : coerceText(rows.front()["account"]);
  const auto at = account.rfind('@');
  if (at == std::string::npos) return quoteString(account);
  return quoteString(account.substr(0, at)) + "@" + quoteString(account.substr(at + 1));
}

void ZelkRights::check() const {
  const std::vector<Lacking> lacking = missing();
  if (lacking.empty()) return;
  std::vector<std::string> rights;
  for (const auto right : kGrantOrder) {
    if (std::any_of(lacking.begin(), lacking.end(), [&](const Lacking& entry) { return entry.right == right; })) {
      rights.emplace_back(right);
    }
  }
  std::vector<std::string> serverTexts;
  for (const auto& entry : lacking) serverTexts.push_back(entry.serverText);
  const std::string grant =
      "GRANT " + joined(rights, ", ") + " ON " + quoteIdentifier(std::string_view(schema_)) + ".* TO " + grantee() + ";";
  throw RefusedInputException("zelk rights refused: " + joined(serverTexts, "; "),
                              "数据库账号缺少编辑器需要的权限：" + lackingText(lacking, schema_) +
                                  "。请用有授权权限的账号执行下面的语句后重新连接：" + grant + "（详情：" +
                                  lacking.front().serverText + "）");
}

}  // namespace zelk
