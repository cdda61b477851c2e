#include "database/write_receipt_rights.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/sql_identifier.hpp"

namespace zelk {
namespace {

// The server's refusals of an account's rights on a table, on a column.
constexpr std::array kRightDeniedCodes{1142, 1143};

struct ReceiptRight {
  std::string_view name;
  std::string_view statement;  // after "EXPLAIN ", the table at {}
  std::string_view without;    // what goes wrong without it
};

// Each statement needs the one right alone: no column is read where only
// INSERT or DELETE is asked.
constexpr std::array kReceiptRights{
    ReceiptRight{"SELECT", "SELECT token, written_at FROM {} WHERE token = ''", "写入结果未知时无法确认是否已经写入"},
    ReceiptRight{"INSERT", "INSERT INTO {} (token) VALUES ('')", "每次保存都会失败"},
    ReceiptRight{"DELETE", "DELETE FROM {} WHERE FALSE", "过期的写入回执无法清理，该表会一直增长"},
};

std::string receiptStatement(std::string_view statement, const std::string& table) {
  std::string sql(statement);
  sql.replace(sql.find("{}"), 2, table);
  return sql;
}

std::string joinedTexts(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : std::string(separator)) + part;
  return out;
}

}  // namespace

// The checked quoting of repository/sql_identifier.hpp, not the migrations' one of the same name.
WriteReceiptRights::WriteReceiptRights(quib::Quib quib, std::string schema)
    : quib_(std::move(quib)),
      schema_(std::move(schema)),
      table_(quoteIdentifier(std::string_view(schema_ + ".write_receipts"))) {}

WriteReceiptRights::Missing WriteReceiptRights::missing() const {
  Missing out;
  for (const ReceiptRight& right : kReceiptRights) {
    try {
      quib_.select("EXPLAIN " + receiptStatement(right.statement, table_));
    } catch (const std::exception& e) {
      const auto server = MysqlErrorUtil::serverError(e);
      if (!server || std::find(kRightDeniedCodes.begin(), kRightDeniedCodes.end(), server->code) == kRightDeniedCodes.end()) throw;
      out.rights.emplace_back(right.name);
      out.serverTexts.push_back(server->text);
    }
  }
  return out;
}

void WriteReceiptRights::check() const {
  const Missing lacking = missing();
  if (lacking.rights.empty()) return;
  std::vector<std::string> consequences;
  for (const ReceiptRight& right : kReceiptRights) {
    if (std::find(lacking.rights.begin(), lacking.rights.end(), right.name) != lacking.rights.end()) {
      consequences.emplace_back(right.without);
    }
  }
  const std::string table = schema_ + ".write_receipts";
  throw RefusedInputException(
      "write receipts refused: " + joinedTexts(lacking.serverTexts, "; "),
      "数据库账号没有 " + table + " 表的 " + joinedTexts(lacking.rights, "/") + " 权限，" + joinedTexts(consequences, "，") +
          "：请为该账号授予 " + table + " 表的 " + joinedTexts(lacking.rights, "、") + " 权限后重试（详情：" +
          joinedTexts(lacking.serverTexts, "；") + "）");
}

}  // namespace zelk
