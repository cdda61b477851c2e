// The description of one list, from which its count, its page of list rows and
// its load-all query are built: the table, the select list and joins, the
// filter's conditions, the grouping and the order. It serves the read-only
// lookup tables and the lists of the editable tables alike; the latter may
// declare a join of their zhCN locale rows, used only while locales are on.
// Every table and column text that reaches SQL comes from such a description
// and is checked by checkLookupSpec before the first query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// A table without a filter (only counted and read whole).
struct NoFilter {};

struct LookupJoin {
  std::string_view table;  // with its alias: "zelk.dbc_creature_model_data as cmd"
  std::string_view left;   // "cdi.ModelID"
  std::string_view right;  // "cmd.ID"
  // Only rows with a match are listed (`right` is not null, before the
  // filter's conditions); the count then always carries this join too.
  bool matchedOnly = false;
  // Adds only columns to the list: never on the count.
  bool listOnly = false;
  // A matchedOnly join on a client table the read may go without while that
  // table is absent (never imported): no row can be told unmatched then, so
  // every row is listed, its joined columns NULL, and the table is noted.
  bool allRowsWithoutTable = false;
};

// The zhCN rows of a *_locale table: left join `table` on each pair and
// `localeColumn` = the bound kListLocale.
struct LocaleJoin {
  struct On {
    std::string_view left;   // "ct.entry"
    std::string_view right;  // "ctl.entry"
  };
  std::string_view table;         // "creature_template_locale as ctl"
  std::vector<On> on;             // the key pairs
  std::string_view localeColumn;  // "ctl.locale"
};

inline constexpr std::string_view kListLocale = "zhCN";

template <class Filter>
struct LookupCondition {
  enum class Kind {
    Id,  // column = the text read as an id (0 when it is none; nothing beyond 64 bits)
    // column like %escaped text%; over several columns (and the locale columns
    // while locales are on) one bracketed group, the pattern bound per column.
    Like,
    AsTyped,         // column = the text exactly as typed (bound as text; the server converts it)
    AnyEqualsNumber,  // (column = n or column = n ...); a text that is no whole number matches nothing
    InWhenSet,       // column in (values), when the flag is true
  };
  Kind kind = Kind::Id;
  std::string Filter::*text = nullptr;  // all but InWhenSet
  bool Filter::*flag = nullptr;         // InWhenSet
  std::vector<std::string_view> columns;
  // The column in the count that runs without the joins; empty: the same.
  std::string_view plainColumn;
  // Like: the locale table's columns searched as well while locales are on.
  std::vector<std::string_view> localeColumns;
  std::vector<std::int64_t> values;  // InWhenSet
  bool needsJoin = false;            // names a column of a joined table
};

template <class Filter>
LookupCondition<Filter> idCondition(std::string Filter::*text, std::string_view column,
                                    std::string_view plainColumn = {}) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::Id;
  c.text = text;
  c.columns = {column};
  c.plainColumn = plainColumn;
  return c;
}

template <class Filter>
LookupCondition<Filter> likeCondition(std::string Filter::*text, std::string_view column, bool needsJoin = false) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::Like;
  c.text = text;
  c.columns = {column};
  c.needsJoin = needsJoin;
  return c;
}

// A name searched in the base column alone (locales off) or in the base and
// the locale column (on); the count without the join uses plainColumn.
template <class Filter>
LookupCondition<Filter> localeLikeCondition(std::string Filter::*text, std::string_view column,
                                            std::string_view localeColumn, std::string_view plainColumn) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::Like;
  c.text = text;
  c.columns = {column};
  c.localeColumns = {localeColumn};
  c.plainColumn = plainColumn;
  return c;
}

// A text searched in several columns at once, and while locales are on in the
// locale columns as well.
template <class Filter>
LookupCondition<Filter> likeAnyCondition(std::string Filter::*text, std::vector<std::string_view> columns,
                                         bool needsJoin = false, std::vector<std::string_view> localeColumns = {}) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::Like;
  c.text = text;
  c.columns = std::move(columns);
  c.localeColumns = std::move(localeColumns);
  c.needsJoin = needsJoin;
  return c;
}

template <class Filter>
LookupCondition<Filter> asTypedCondition(std::string Filter::*text, std::string_view column) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::AsTyped;
  c.text = text;
  c.columns = {column};
  return c;
}

template <class Filter>
LookupCondition<Filter> anyEqualsNumberCondition(std::string Filter::*text, std::vector<std::string_view> columns) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::AnyEqualsNumber;
  c.text = text;
  c.columns = std::move(columns);
  return c;
}

template <class Filter>
LookupCondition<Filter> inWhenSetCondition(bool Filter::*flag, std::string_view column,
                                           std::vector<std::int64_t> values) {
  LookupCondition<Filter> c;
  c.kind = LookupCondition<Filter>::Kind::InWhenSet;
  c.flag = flag;
  c.columns = {column};
  c.values = std::move(values);
  return c;
}

template <class Filter>
struct LookupSpec {
  std::string_view table{};  // full name without alias: "zelk.dbc_creature_display_info"
  std::string_view alias{};  // "" when the page query names columns without one
  // The count without joins keeps the alias (its conditions name aliased columns).
  bool plainCountKeepsAlias = false;
  std::vector<std::string_view> briefColumns{};  // the page's select list
  std::vector<LookupJoin> joins{};               // always on the page; on the count only when needed
  std::vector<LookupCondition<Filter>> conditions{};
  std::vector<std::string_view> groups{};
  std::string_view pageOrder = "ID";
  std::string_view loadAllOrder{};  // empty: the server's order
  // Sort columns after pageOrder, and after loadAllOrder when the load-all
  // read is ordered.
  std::vector<std::string_view> thenOrderBy{};
  // Joined on the page while locales are on, and on the count only when a
  // locale-searched condition is given too.
  std::optional<LocaleJoin> localeJoin{};
  // How many of `joins` come before the locale join (0: it comes first); a
  // locale join keyed on a joined table takes those joins onto the count too.
  std::size_t localeJoinAfter = 0;
  std::vector<std::string_view> localeColumns{};  // page select items while locales are on
  // Where the locale columns go among briefColumns (an index; past the end: last).
  std::size_t localeColumnsAt = static_cast<std::size_t>(-1);
};

// Throws std::invalid_argument naming the first text that is not a plain
// identifier (letters, digits, underscore, dot, backtick), an aliased table, an
// aliased column or a one-argument aggregate such as "count(point) as points"
// or "count(*) as ItemCount".
void checkLookupTable(std::string_view table);
void checkLookupColumn(std::string_view column);
void checkLookupSelectItem(std::string_view item);

template <class Filter>
void checkLookupSpec(const LookupSpec<Filter>& spec) {
  checkLookupColumn(spec.table);
  if (!spec.alias.empty()) checkLookupColumn(spec.alias);
  for (auto item : spec.briefColumns) checkLookupSelectItem(item);
  for (const auto& join : spec.joins) {
    checkLookupTable(join.table);
    checkLookupColumn(join.left);
    checkLookupColumn(join.right);
  }
  for (const auto& condition : spec.conditions) {
    for (auto column : condition.columns) checkLookupColumn(column);
    if (!condition.plainColumn.empty()) checkLookupColumn(condition.plainColumn);
    for (auto column : condition.localeColumns) checkLookupColumn(column);
  }
  if (spec.localeJoinAfter > spec.joins.size()) {
    throw std::invalid_argument("lookup locale join placed after a join that is not there");
  }
  if (spec.localeJoin) {
    checkLookupTable(spec.localeJoin->table);
    checkLookupColumn(spec.localeJoin->localeColumn);
    for (const auto& pair : spec.localeJoin->on) {
      checkLookupColumn(pair.left);
      checkLookupColumn(pair.right);
    }
  }
  for (auto item : spec.localeColumns) checkLookupSelectItem(item);
  for (auto group : spec.groups) checkLookupColumn(group);
  checkLookupColumn(spec.pageOrder);
  if (!spec.loadAllOrder.empty()) checkLookupColumn(spec.loadAllOrder);
  for (auto column : spec.thenOrderBy) checkLookupColumn(column);
}

// An id text: surrounding blanks ignored (ASCII and Unicode ones, the
// full-width U+3000 among them), an optional sign, decimal digits or 0x/0X and
// hexadecimal digits; 0 when it is no number, std::nullopt when it is a number
// beyond the 64-bit range (which matches no row).
std::optional<std::int64_t> parseIdText(std::string_view text);
// The same reading, but std::nullopt for any text that is no number (blank
// included) or lies beyond the 64-bit range.
std::optional<std::int64_t> parseStrictIdText(std::string_view text);

// "%" + escapeLike(text) + "%".
std::string containsPattern(std::string_view text);

}  // namespace zelk
