// The generic read-only lookup repository: count, page of list rows and
// load-all over a LookupSpec. A table's repository derives from it, names the
// three reads as its table's names (ZELK_LOOKUP_READS) and adds code only for
// what is special about the table. Stateless and synchronous: view models call
// it from a worker thread. Each read takes the query builder afresh, so a
// reconnect is used from the next call on; no connection fails with
// DatabaseNotConnectedException before any SQL is built.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "entity/zelk_record.hpp"
#include "quib/query_builder/quib.hpp"
#include "repository/lookup_query.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/repository_mixin.hpp"

namespace zelk {

// A table without a full record or without a list row.
struct NoRecord {};

template <class Entity, class Brief, class Filter>
class LookupRepository : public RepositoryMixin {
 public:
  using EntityType = Entity;
  using BriefType = Brief;
  using FilterType = Filter;
  using Extra = LookupExtra;

  const LookupSpec<Filter>& lookupSpec() const { return spec_; }

  // The generic reads, public so that one generic picker serves every table;
  // extra adds a repository's own condition.
  // `noted` (none: nobody asks) takes the client tables the read went without.
  std::int64_t countRows(const std::optional<Filter>& filter = std::nullopt, const Extra& extra = nullptr,
                         AbsentClientTables* noted = nullptr) const {
    return countListRows(*this, spec_, filter, extra, noted);
  }

  std::vector<Brief> pageRows(const std::optional<Filter>& filter, std::int64_t page, const Extra& extra = nullptr,
                              AbsentClientTables* noted = nullptr) const requires(!std::is_same_v<Brief, NoRecord>) {
    return pageListRows<Brief>(*this, spec_, filter, page, extra, noted);
  }

  std::vector<Entity> allRows() const requires(!std::is_same_v<Entity, NoRecord>) {
    return recordsFromRows<Entity>(lookupAllQuery(quib(), spec_).get());
  }

 protected:
  explicit LookupRepository(LookupSpec<Filter> spec) : spec_(std::move(spec)) { checkLookupSpec(spec_); }

 private:
  LookupSpec<Filter> spec_;
};

}  // namespace zelk

// The three reads under a table's own names, e.g.
//   ZELK_LOOKUP_READS(countCreatureDisplayInfos, getBriefCreatureDisplayInfos, getCreatureDisplayInfos)
#define ZELK_LOOKUP_COUNT(countName) \
  std::int64_t countName(const std::optional<FilterType>& filter = std::nullopt, AbsentClientTables* noted = nullptr) const { return countRows(filter, nullptr, noted); }
#define ZELK_LOOKUP_PAGE(pageName)                                                                    \
  std::vector<BriefType> pageName(const std::optional<FilterType>& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const { \
    return pageRows(filter, page, nullptr, noted);                                                                    \
  }
#define ZELK_LOOKUP_ALL(allName) \
  std::vector<EntityType> allName() const { return allRows(); }
#define ZELK_LOOKUP_READS(countName, pageName, allName) \
  ZELK_LOOKUP_COUNT(countName)                          \
  ZELK_LOOKUP_PAGE(pageName)                            \
  ZELK_LOOKUP_ALL(allName)
// A table that is only counted (without a filter) and read whole.
#define ZELK_LOOKUP_COUNT_ALL(countName, allName)        \
  std::int64_t countName(AbsentClientTables* noted = nullptr) const { return countRows(std::nullopt, nullptr, noted); } \
  ZELK_LOOKUP_ALL(allName)
