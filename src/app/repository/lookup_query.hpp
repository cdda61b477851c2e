// Builds the three queries of a lookup table from its LookupSpec: the count,
// the page of list rows (RepositoryMixin::pageSize a page) and the load-all read. Pure: the builders
// are returned unrun, so a repository can add its own condition and a test can
// read the SQL they compile to.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entity/zelk_record.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/value.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/missing_client_tables.hpp"
#include "repository/repository_mixin.hpp"

namespace zelk {

template <class Filter>
bool lookupConditionActive(const LookupCondition<Filter>& condition, const Filter& filter) {
  using Kind = typename LookupCondition<Filter>::Kind;
  if (condition.kind == Kind::InWhenSet) return filter.*condition.flag;
  return !(filter.*condition.text).empty();  // never trimmed: blanks are a search
}

// Whether the count needs the locale join: locales on and a condition given
// that also searches a locale column.
template <class Filter>
bool lookupNeedsLocaleJoin(const LookupSpec<Filter>& spec, const Filter* filter, bool locale) {
  if (!locale || !spec.localeJoin || filter == nullptr) return false;
  for (const auto& condition : spec.conditions) {
    if (!condition.localeColumns.empty() && lookupConditionActive(condition, *filter)) return true;
  }
  return false;
}

// Whether the count needs the joins: a join that drops unmatched rows, an
// active condition on a joined column, or a locale join keyed on a joined table.
template <class Filter>
bool lookupNeedsJoin(const LookupSpec<Filter>& spec, const Filter* filter, bool locale = false) {
  if (spec.joins.empty()) return false;
  for (const auto& join : spec.joins) {
    if (join.matchedOnly) return true;
  }
  if (filter == nullptr) return false;
  for (const auto& condition : spec.conditions) {
    if (condition.needsJoin && lookupConditionActive(condition, *filter)) return true;
  }
  return spec.localeJoinAfter > 0 && lookupNeedsLocaleJoin(spec, filter, locale);
}

// column = the id of the text; a number beyond 64 bits matches no row.
inline quib::QueryBuilder& addIdCondition(quib::QueryBuilder& query, const std::string& column,
                                          std::string_view text) {
  if (const auto id = parseIdText(text)) return query.where(column, *id);
  return query.whereRaw("1 = 0");
}

// (column = n or column = n ...) for the whole number of the text; blanks or
// a text that is no whole number match no row.
void addAnyEqualsNumberCondition(quib::QueryBuilder& query, const std::vector<std::string_view>& columns,
                                 std::string_view text);

// Adds the filter's conditions in declaration order; plain: the columns of the
// count that runs without the joins; locale: the locale join is on the query.
template <class Filter>
quib::QueryBuilder& applyLookupFilter(quib::QueryBuilder& query, const LookupSpec<Filter>& spec, const Filter* filter,
                                      bool plain, bool locale = false) {
  if (filter == nullptr) return query;
  using Kind = typename LookupCondition<Filter>::Kind;
  for (const auto& condition : spec.conditions) {
    if (!lookupConditionActive(condition, *filter)) continue;
    const std::string column(plain && !condition.plainColumn.empty() ? condition.plainColumn
                                                                     : condition.columns.front());
    if (condition.kind == Kind::InWhenSet) {
      query.whereIn(column, condition.values);
      continue;
    }
    // Only here: a set-only condition has no text member to read.
    const std::string& text = filter->*condition.text;
    switch (condition.kind) {
      case Kind::Id:
        addIdCondition(query, column, text);
        break;
      case Kind::Like: {
        std::vector<std::string> columns{column};
        columns.insert(columns.end(), condition.columns.begin() + 1, condition.columns.end());
        if (locale) columns.insert(columns.end(), condition.localeColumns.begin(), condition.localeColumns.end());
        if (columns.size() == 1) {
          query.where(column, containsPattern(text), "like");
        } else {
          query.whereAny(std::move(columns), containsPattern(text));
        }
        break;
      }
      case Kind::AsTyped:
        query.where(column, text);
        break;
      case Kind::AnyEqualsNumber:
        addAnyEqualsNumberCondition(query, condition.columns, text);
        break;
      case Kind::InWhenSet:
        break;  // above
    }
  }
  return query;
}

namespace detail {

// The alias of a join's table ("didi" of "zelk.dbc_item_display_info as didi"), the table without one.
inline std::string_view joinAlias(std::string_view table) {
  const auto at = table.rfind(" as ");
  return at == std::string_view::npos ? table : table.substr(at + 4);
}

// Whether a column or select item names a column of that alias ("didi.ID", "count(didi.ID) as n").
inline bool namesAlias(std::string_view text, std::string_view alias) {
  const std::string prefix = std::string(alias) + ".";
  for (auto at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1)) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '.')) return true;
  }
  return false;
}

inline bool namesAny(std::string_view text, const std::vector<std::string_view>& aliases) {
  return std::any_of(aliases.begin(), aliases.end(), [&](std::string_view a) { return namesAlias(text, a); });
}

// The aliases of the joins a read leaves out: those on an absent table, and
// those joined on a join left out.
template <class Filter>
std::vector<std::string_view> droppedAliases(const LookupSpec<Filter>& spec, const AbsentClientTables& absent) {
  std::vector<std::string_view> dropped;
  if (absent.empty()) return dropped;
  for (const auto& join : spec.joins) {
    const bool gone = std::find(absent.begin(), absent.end(), clientTableName(join.table)) != absent.end();
    if (gone || namesAny(join.left, dropped) || namesAny(join.right, dropped)) dropped.push_back(joinAlias(join.table));
  }
  return dropped;
}

// A select item of a join left out reads as NULL under its own name.
inline std::string nullItem(std::string_view item) {
  const auto as = item.rfind(" as ");
  std::string_view name = as != std::string_view::npos ? item.substr(as + 4) : item.substr(item.rfind('.') + 1);
  return "NULL as " + std::string(name);
}

inline std::vector<std::string> selectItems(const std::vector<std::string_view>& items,
                                            const std::vector<std::string_view>& dropped) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (auto item : items) out.push_back(namesAny(item, dropped) ? nullItem(item) : std::string(item));
  return out;
}

inline std::string aliased(std::string_view table, std::string_view alias) {
  std::string text(table);
  if (!alias.empty()) {
    text += " as ";
    text += alias;
  }
  return text;
}

inline void addLocaleJoin(quib::QueryBuilder& query, const LocaleJoin& join) {
  query.leftJoin(std::string(join.table), [&](quib::JoinClause& clause) {
    for (const auto& pair : join.on) clause.on(std::string(pair.left), std::string(pair.right));
    clause.where(std::string(join.localeColumn), std::string(kListLocale));
  });
}

// The joins (when joins; on a count not the list-only ones), with the locale
// join (when localeJoin) at its place;
// then the not-null conditions of the joins that drop unmatched rows.
template <class Filter>
void addJoins(quib::QueryBuilder& query, const LookupSpec<Filter>& spec, bool joins, bool localeJoin,
              bool count, const std::vector<std::string_view>& dropped = {}) {
  const auto& list = spec.joins;
  for (std::size_t at = 0; at <= list.size(); ++at) {
    if (localeJoin && at == spec.localeJoinAfter) addLocaleJoin(query, *spec.localeJoin);
    if (!joins || at == list.size()) continue;
    const auto& join = list[at];
    if (count && join.listOnly) continue;
    if (std::find(dropped.begin(), dropped.end(), joinAlias(join.table)) != dropped.end()) continue;
    query.leftJoin(std::string(join.table),
                   [&](quib::JoinClause& clause) { clause.on(std::string(join.left), std::string(join.right)); });
  }
  if (!joins) return;
  for (const auto& join : list) {
    const bool gone = std::find(dropped.begin(), dropped.end(), joinAlias(join.table)) != dropped.end();
    if (join.matchedOnly && !gone) query.whereNotNull(std::string(join.right));
  }
}

template <class Filter>
void addOrders(quib::QueryBuilder& query, std::string_view first, const LookupSpec<Filter>& spec) {
  query.orderBy(std::string(first));
  for (auto column : spec.thenOrderBy) query.orderBy(std::string(column));
}

template <class Filter>
void addGroups(quib::QueryBuilder& query, const LookupSpec<Filter>& spec,
               const std::vector<std::string_view>& dropped = {}) {
  if (spec.groups.empty()) return;
  query.select(selectItems(spec.briefColumns, dropped));
  for (auto group : spec.groups) query.groupBy(std::string(group));
}

}  // namespace detail

// The count: the joins only when an active condition names a joined column
// (the locale join only when locales are on and a locale-searched condition is
// given); otherwise the bare table with the plain columns (or the aliased one,
// where its conditions need the alias). A grouped table counts its groups.
// The locale join holds at most one row per key, so it never changes the count.
// Without the absent client tables (lookupCanGoWithout allows them): their
// joins left out, their columns NULL.
template <class Filter>
quib::QueryBuilder lookupCountQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec, const Filter* filter,
                                    bool locale = false, const AbsentClientTables& absent = {}) {
  const bool join = lookupNeedsJoin(spec, filter, locale);
  const bool localeJoin = lookupNeedsLocaleJoin(spec, filter, locale);
  const bool keepAlias = join || localeJoin || spec.plainCountKeepsAlias;
  const auto dropped = detail::droppedAliases(spec, absent);
  auto query = quib.table(keepAlias ? detail::aliased(spec.table, spec.alias) : std::string(spec.table));
  detail::addJoins(query, spec, join, localeJoin, true, dropped);
  applyLookupFilter(query, spec, filter, !(join || localeJoin), localeJoin);
  detail::addGroups(query, spec, dropped);
  return query;
}

// One page of list rows: the select list, every join, the conditions, the
// groups, the order and the window of one page.
template <class Filter>
quib::QueryBuilder lookupPageQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec, const Filter* filter,
                                   std::int64_t page, bool locale = false, const AbsentClientTables& absent = {}) {
  const bool localeJoin = locale && spec.localeJoin.has_value();
  const auto dropped = detail::droppedAliases(spec, absent);
  auto query = quib.table(detail::aliased(spec.table, spec.alias));
  std::vector<std::string> columns = detail::selectItems(spec.briefColumns, dropped);
  if (localeJoin) {
    const auto at = std::min(spec.localeColumnsAt, columns.size());
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), spec.localeColumns.begin(),
                   spec.localeColumns.end());
  }
  query.select(std::move(columns));
  detail::addJoins(query, spec, true, localeJoin, false, dropped);
  applyLookupFilter(query, spec, filter, false, localeJoin);
  for (auto group : spec.groups) query.groupBy(std::string(group));
  detail::addOrders(query, spec.pageOrder, spec);
  query.limit(RepositoryMixin::pageSize);
  query.offset(RepositoryMixin::pageOffset(page));
  return query;
}

using LookupExtra = std::function<void(quib::QueryBuilder&)>;

// The reads of a list over its spec, run for a repository (its connection and
// its locale switch); extra adds the repository's own condition.
// Whether a read of the list may go without these client tables: each is the
// table of a join that only adds columns (not one that drops unmatched rows),
// and nothing the rows are chosen, grouped or ordered by comes from a join
// left out.
template <class Filter>
bool lookupCanGoWithout(const LookupSpec<Filter>& spec, const Filter* filter, bool locale,
                        const AbsentClientTables& absent) {
  for (const auto& table : absent) {
    const bool optionalJoin = std::any_of(spec.joins.begin(), spec.joins.end(), [&](const LookupJoin& join) {
      return (!join.matchedOnly || join.allRowsWithoutTable) && clientTableName(join.table) == table;
    });
    if (!optionalJoin) return false;
  }
  const auto dropped = detail::droppedAliases(spec, absent);
  for (const auto& join : spec.joins) {
    if (join.matchedOnly && !join.allRowsWithoutTable &&
        std::find(dropped.begin(), dropped.end(), detail::joinAlias(join.table)) != dropped.end()) {
      return false;
    }
  }
  if (filter != nullptr) {
    for (const auto& condition : spec.conditions) {
      if (!lookupConditionActive(condition, *filter)) continue;
      for (auto column : condition.columns) {
        if (detail::namesAny(column, dropped)) return false;
      }
      for (auto column : condition.localeColumns) {
        if (locale && detail::namesAny(column, dropped)) return false;
      }
    }
  }
  if (locale && spec.localeJoin) {
    for (const auto& pair : spec.localeJoin->on) {
      if (detail::namesAny(pair.left, dropped)) return false;
    }
  }
  for (auto group : spec.groups) {
    if (detail::namesAny(group, dropped)) return false;
  }
  for (auto column : spec.thenOrderBy) {
    if (detail::namesAny(column, dropped)) return false;
  }
  return !detail::namesAny(spec.pageOrder, dropped);
}

// The reads of a list over its spec, run for a repository (its connection and
// its locale switch); extra adds the repository's own condition. A client
// table the list joins only for its columns that is missing is gone without
// (and noted in `noted`).
template <class Filter>
std::int64_t countListRows(const RepositoryMixin& repository, const LookupSpec<Filter>& spec,
                           const std::optional<Filter>& filter, const LookupExtra& extra = nullptr,
                           AbsentClientTables* noted = nullptr) {
  const Filter* given = filter ? &*filter : nullptr;
  const bool locale = repository.localeEnabled();
  return readWithoutMissingClientTables(
      [&](const AbsentClientTables& absent) { return lookupCanGoWithout(spec, given, locale, absent); },
      [&](const AbsentClientTables& absent) {
        auto query = lookupCountQuery(repository.quib(), spec, given, locale, absent);
        if (extra) extra(query);
        return query.count();
      },
      noted);
}

template <class Brief, class Filter>
std::vector<Brief> pageListRows(const RepositoryMixin& repository, const LookupSpec<Filter>& spec,
                                const std::optional<Filter>& filter, std::int64_t page,
                                const LookupExtra& extra = nullptr, AbsentClientTables* noted = nullptr) {
  const Filter* given = filter ? &*filter : nullptr;
  const bool locale = repository.localeEnabled();
  return readWithoutMissingClientTables(
      [&](const AbsentClientTables& absent) { return lookupCanGoWithout(spec, given, locale, absent); },
      [&](const AbsentClientTables& absent) {
        auto query = lookupPageQuery(repository.quib(), spec, given, page, locale, absent);
        if (extra) extra(query);
        return recordsFromRows<Brief>(query.get());
      },
      noted);
}

// Every row with every column; in the server's order unless the table asks for one.
template <class Filter>
quib::QueryBuilder lookupAllQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec) {
  auto query = quib.table(std::string(spec.table));
  if (!spec.loadAllOrder.empty()) detail::addOrders(query, spec.loadAllOrder, spec);
  return query;
}

}  // namespace zelk
