// What every repository shares: access to the current query builder, the locale
// switch, the next free key of a table, and the checked quoting of the
// identifiers a repository puts into SQL. Repositories derive from it; the
// methods are synchronous and run on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "constant/page_size.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/value.hpp"
#include "repository/sql_identifier.hpp"

namespace zelk {

class WriteContext;

class RepositoryMixin {
 public:
  // Rows per page of every list query: limit pageSize, offset (page - 1) * pageSize.
  static constexpr int pageSize = kListPageSize;
  static std::int64_t pageOffset(std::int64_t page) { return (page - 1) * pageSize; }

  // Database::instance().quib(); throws DatabaseNotConnectedException.
  quib::Quib quib() const;
  // The same, whose writes leave with `write` what the driver tells of them.
  quib::Quib quib(WriteContext& write) const;

  // Whether list and detail queries join the *_locale tables.
  bool localeEnabled() const;

  // max(column) + 1 over the rows matching where (column = value per entry, in
  // order), or firstValue when no row matches. table, column and the keys of
  // where are bare names, checked and quoted here (quoteIdentifier).
  // Throws IdExhaustedException when the maximum is 2147483647 or more.
  std::int64_t nextMaxPlusOne(const std::string& table, const std::string& column, std::int64_t firstValue = 1,
                              const quib::ValueMap& where = {}) const;

  // The same entries in the same order, each key checked and quoted (quoteIdentifier).
  static quib::ValueMap prepareWriteJson(const quib::ValueMap& json);

 protected:
  RepositoryMixin() = default;
  ~RepositoryMixin() = default;
};

}  // namespace zelk
