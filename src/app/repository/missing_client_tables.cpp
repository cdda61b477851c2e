/*
 * Recognises a query that failed because a table of the zelk schema does not exist, and words the
 * messages shown for such tables. missingClientTableOf takes the name out of the server's error,
 * noteMissingClientTable gathers names in the caller's list, and missingClientTablesNote turns
 * that list into text. Names read from errors and from join texts are both brought to lower case
 * with the schema in front, so the two can be compared.
 */
#include "repository/missing_client_tables.hpp"

#include <algorithm>
#include <cctype>

#include "constant/dbc_definition.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "repository/missing_client_table_text.hpp"

namespace zelk {

namespace {

constexpr std::string_view kClientSchema = "zelk.";
constexpr int kNoSuchTable = 1146;

std::string lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes beyond ASCII can be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

void addOnce(AbsentClientTables& to, const std::string& table) {
  if (std::find(to.begin(), to.end(), table) == to.end()) to.push_back(table);
}

// What importing the table brings back to a list row.
const char* whatItAdds(std::string_view bare) {
  if (bare == "dbc_item_display_info" || bare == "dbc_spell_icon") return "图标";
  return "名称";
}

// The table by its DBC file's name ("Spell"), else by its bare name.
std::string dbcFileName(const std::string& table) {
  // Definitions are looked up by the name without its schema, so "zelk.dbc_spell" becomes
  // "dbc_spell" first.
  const std::string bare = table.starts_with(kClientSchema) ? table.substr(kClientSchema.size()) : table;
  const DbcDefinition* definition = dbcDefinitionByTable().find(bare);
  return definition ? definition->schema.name : bare;
}

}  // namespace

// A null list means the caller keeps no notes. Repeats are dropped, so several reads can share one
// list.
void noteMissingClientTable(AbsentClientTables* noted, const std::string& table) {
  if (noted) addOnce(*noted, table);
}

std::optional<std::string> missingClientTableOf(const std::exception& error) {
  const auto server = MysqlErrorUtil::serverError(error);
  if (!server || server->code != kNoSuchTable) return std::nullopt;
  // "Table 'zelk.dbc_item_display_info' doesn't exist"
  const std::string& text = server->text;
  const auto open = text.find('\'');
  if (open == std::string::npos) return std::nullopt;
  const auto close = text.find('\'', open + 1);
  if (close == std::string::npos) return std::nullopt;
  // For "Table 'zelk.dbc_spell' doesn't exist" the quotes are at 6 and 21, which leaves the 14
  // characters between them.
  std::string table = lower(std::string_view(text).substr(open + 1, close - open - 1));
  // A missing table of another schema is not reported as a client table.
  if (!table.starts_with(kClientSchema)) return std::nullopt;
  return table;
}

std::string clientTableName(std::string_view joinTable) {
  // Cuts off the alias: "zelk.dbc_spell as s" gives "zelk.dbc_spell". Without a blank, find
  // returns npos and the whole text is kept.
  const auto at = joinTable.find(' ');
  std::string name = lower(joinTable.substr(0, at));
  name.erase(std::remove(name.begin(), name.end(), '`'), name.end());
  return name;
}

std::optional<std::string> missingClientTablesNote(const AbsentClientTables& tables) {
  if (tables.empty()) return std::nullopt;
  std::string note;
  for (const auto& table : tables) {
    const std::string bare = table.starts_with(kClientSchema) ? table.substr(kClientSchema.size()) : table;
    // The break goes before each line but the first, so the note never ends in one.
    if (!note.empty()) note += "\n";
    note += "缺少客户端数据表 " + dbcFileName(table) + "，请导入 DBC 后显示" + whatItAdds(bare);
  }
  return note;
}

std::string missingClientTableText(const std::string& table) {
  return "缺少客户端数据表 " + dbcFileName(table) + "，请先导入 DBC";
}

}  // namespace zelk
