// Lists that join a client table (zelk.dbc_*) only for what it adds to a row
// (an icon, a spell's name) keep their rows when a DBC import left that table
// out: the read runs again without the join, those columns read as NULL, and
// the table is noted for the view to name, in the list of tables the reader
// handed in (the view models hand one to each page read).
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Qualified, lower-case names ("zelk.dbc_item_display_info") of the client
// tables a read goes without.
using AbsentClientTables = std::vector<std::string>;

// Adds the table to `noted` once (none: nobody asked).
void noteMissingClientTable(AbsentClientTables* noted, const std::string& table);

// The client table a failure says does not exist (server error 1146 naming a
// table of the zelk schema), qualified and lower-cased; none for any other failure.
std::optional<std::string> missingClientTableOf(const std::exception& error);

// The table as written in a join, without its alias, lower-cased:
// "zelk.dbc_item_display_info as didi" -> "zelk.dbc_item_display_info".
std::string clientTableName(std::string_view joinTable);

// The one line a list shows while it goes without client tables: each table by
// its DBC file's name and what importing it brings back; none for no table.
std::optional<std::string> missingClientTablesNote(const AbsentClientTables& tables);

// Runs read(absent) with nothing absent; each time the server answers that a
// client table does not exist and canGoWithout(absent + it) allows it, runs it
// again without that table. The tables it went without are noted in `noted`
// on success; any other failure, or a table the read cannot do without,
// reaches the caller.
template <class CanGoWithout, class Read>
auto readWithoutMissingClientTables(const CanGoWithout& canGoWithout, const Read& read, AbsentClientTables* noted) {
  AbsentClientTables absent;
  for (;;) {
    try {
      auto result = read(absent);
      for (const auto& table : absent) noteMissingClientTable(noted, table);
      return result;
    } catch (const std::exception& e) {
      const std::optional<std::string> table = missingClientTableOf(e);
      bool known = false;
      for (const auto& t : absent) known = known || (table && t == *table);
      if (!table || known) throw;
      absent.push_back(*table);
      if (!canGoWithout(absent)) throw;
    }
  }
}

}  // namespace zelk
