// Builds the three queries of a lookup table from its LookupSpec: the count,
// the page of list rows (RepositoryMixin::pageSize a page) and the load-all read. Pure: the builders
// are returned unrun, so a repository can add its own condition and a test can
// read the SQL they compile to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entity/zelk_record.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/value.hpp"
#include "repository/lookup_spec.hpp"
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
        query.whereIn(column, condition.values);
        break;
    }
  }
  return query;
}

namespace detail {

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
              bool count) {
  const auto& list = spec.joins;
  for (std::size_t at = 0; at <= list.size(); ++at) {
    if (localeJoin && at == spec.localeJoinAfter) addLocaleJoin(query, *spec.localeJoin);
    if (!joins || at == list.size()) continue;
    const auto& join = list[at];
    if (count && join.listOnly) continue;
    query.leftJoin(std::string(join.table),
                   [&](quib::JoinClause& clause) { clause.on(std::string(join.left), std::string(join.right)); });
  }
  if (!joins) return;
  for (const auto& join : list) {
    if (join.matchedOnly) query.whereNotNull(std::string(join.right));
  }
}

template <class Filter>
void addOrders(quib::QueryBuilder& query, std::string_view first, const LookupSpec<Filter>& spec) {
  query.orderBy(std::string(first));
  for (auto column : spec.thenOrderBy) query.orderBy(std::string(column));
}

template <class Filter>
void addGroups(quib::QueryBuilder& query, const LookupSpec<Filter>& spec) {
  if (spec.groups.empty()) return;
  query.select(std::vector<std::string>(spec.briefColumns.begin(), spec.briefColumns.end()));
  for (auto group : spec.groups) query.groupBy(std::string(group));
}

}  // namespace detail

// The count: the joins only when an active condition names a joined column
// (the locale join only when locales are on and a locale-searched condition is
// given); otherwise the bare table with the plain columns (or the aliased one,
// where its conditions need the alias). A grouped table counts its groups.
// The locale join holds at most one row per key, so it never changes the count.
template <class Filter>
quib::QueryBuilder lookupCountQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec, const Filter* filter,
                                    bool locale = false) {
  const bool join = lookupNeedsJoin(spec, filter, locale);
  const bool localeJoin = lookupNeedsLocaleJoin(spec, filter, locale);
  const bool keepAlias = join || localeJoin || spec.plainCountKeepsAlias;
  auto query = quib.table(keepAlias ? detail::aliased(spec.table, spec.alias) : std::string(spec.table));
  detail::addJoins(query, spec, join, localeJoin, true);
  applyLookupFilter(query, spec, filter, !(join || localeJoin), localeJoin);
  detail::addGroups(query, spec);
  return query;
}

// One page of list rows: the select list, every join, the conditions, the
// groups, the order and the window of one page.
template <class Filter>
quib::QueryBuilder lookupPageQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec, const Filter* filter,
                                   std::int64_t page, bool locale = false) {
  const bool localeJoin = locale && spec.localeJoin.has_value();
  auto query = quib.table(detail::aliased(spec.table, spec.alias));
  std::vector<std::string> columns(spec.briefColumns.begin(), spec.briefColumns.end());
  if (localeJoin) {
    const auto at = std::min(spec.localeColumnsAt, columns.size());
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), spec.localeColumns.begin(),
                   spec.localeColumns.end());
  }
  query.select(std::move(columns));
  detail::addJoins(query, spec, true, localeJoin, false);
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
template <class Filter>
std::int64_t countListRows(const RepositoryMixin& repository, const LookupSpec<Filter>& spec,
                           const std::optional<Filter>& filter, const LookupExtra& extra = nullptr) {
  auto query = lookupCountQuery(repository.quib(), spec, filter ? &*filter : nullptr, repository.localeEnabled());
  if (extra) extra(query);
  return query.count();
}

template <class Brief, class Filter>
std::vector<Brief> pageListRows(const RepositoryMixin& repository, const LookupSpec<Filter>& spec,
                                const std::optional<Filter>& filter, std::int64_t page,
                                const LookupExtra& extra = nullptr) {
  auto query =
      lookupPageQuery(repository.quib(), spec, filter ? &*filter : nullptr, page, repository.localeEnabled());
  if (extra) extra(query);
  return recordsFromRows<Brief>(query.get());
}

// Every row with every column; in the server's order unless the table asks for one.
template <class Filter>
quib::QueryBuilder lookupAllQuery(const quib::Quib& quib, const LookupSpec<Filter>& spec) {
  auto query = quib.table(std::string(spec.table));
  if (!spec.loadAllOrder.empty()) detail::addOrders(query, spec.loadAllOrder, spec);
  return query;
}

}  // namespace zelk
