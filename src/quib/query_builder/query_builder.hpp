// The parts of one SELECT, INSERT, UPDATE or DELETE on one table. Condition,
// join, order and group calls append a record and return the builder, so calls
// chain; get/first/count/pluck/insert/update/delete_ compile with the shared
// MysqlGrammar and run through the Quib. A builder serves one caller for one
// statement; builders share nothing but the Quib and the grammar.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quib/grammar/mysql_grammar.hpp"
#include "quib/query_builder/join_clause.hpp"
#include "quib/query_builder/query_records.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/quib_result.hpp"
#include "quib/value.hpp"
#include "quib/write_target.hpp"

namespace quib {

class QueryBuilder {
 public:
  QueryBuilder(Quib quib, std::string table);

  // Replaces the column list; an empty list means "*".
  QueryBuilder& select(std::vector<std::string> columns);

  QueryBuilder& where(std::string column, Param value, std::string comparator = "=");
  QueryBuilder& orWhere(std::string column, Param value, std::string comparator = "=");
  QueryBuilder& whereIn(std::string column, std::vector<Value> values);
  QueryBuilder& whereNotIn(std::string column, std::vector<Value> values);
  template <class T>
  QueryBuilder& whereIn(std::string column, const std::vector<T>& values) {
    return whereIn(std::move(column), toValues(values));
  }
  template <class T>
  QueryBuilder& whereNotIn(std::string column, const std::vector<T>& values) {
    return whereNotIn(std::move(column), toValues(values));
  }
  QueryBuilder& whereNull(std::string column);
  QueryBuilder& whereNotNull(std::string column);
  // Any of the columns LIKE the value (the caller escapes and wraps it in %).
  QueryBuilder& whereAny(std::vector<std::string> columns, Param value);
  QueryBuilder& whereRaw(std::string sql, std::vector<Value> bindings = {});
  // The callback fills a fresh builder on the same table; its conditions become
  // one parenthesised group.
  QueryBuilder& whereNested(const std::function<void(QueryBuilder&)>& callback);

  // The callback must add at least one condition ("Join condition cannot be empty").
  QueryBuilder& leftJoin(std::string table, const std::function<void(JoinClause&)>& callback);

  // direction is "asc" or "desc"; anything else throws ArgumentError and appends nothing.
  QueryBuilder& orderBy(std::string column, std::string direction = "asc");
  QueryBuilder& orderByRaw(std::string sql, std::vector<Value> bindings = {});
  QueryBuilder& groupBy(std::string column);
  QueryBuilder& having(std::string column, Param value, std::string comparator = "=");
  QueryBuilder& havingRaw(std::string sql, std::vector<Value> bindings = {});
  QueryBuilder& unionRaw(std::string sql, std::vector<Value> bindings = {}, bool all = false);
  QueryBuilder& lockForUpdate();
  QueryBuilder& sharedLock();
  QueryBuilder& limit(std::int64_t n);
  QueryBuilder& offset(std::int64_t n);

  std::vector<QuibResult> get() const;
  // Throws QuibException "No record found" when nothing matches.
  QuibResult first() const;
  std::int64_t count() const;
  std::vector<Value> pluck(const std::string& column) const;
  // The first row's keys give the column list; a later row lacking one binds null.
  void insert(const std::vector<ValueMap>& rows) const;
  std::int64_t update(const ValueMap& data, bool allowWithoutWhere = false) const;
  std::int64_t delete_(bool allowWithoutWhere = false) const;

  // The SQL and bindings get() would run (no empty-IN short-circuit here).
  CompiledQuery toSelect() const;

  const Quib& quib() const { return quib_; }
  const MysqlGrammar& grammar() const { return *grammar_; }
  const std::string& table() const { return table_; }
  const std::vector<std::string>& columns() const { return columns_; }
  const std::vector<Condition>& wheres() const { return wheres_; }
  const std::vector<Join>& joins() const { return joins_; }
  const std::vector<Order>& orders() const { return orders_; }
  const std::vector<std::string>& groups() const { return groups_; }
  const std::vector<Having>& havings() const { return havings_; }
  const std::vector<Union>& unions() const { return unions_; }
  const std::optional<std::int64_t>& limit() const { return limit_; }
  const std::optional<std::int64_t>& offset() const { return offset_; }
  const std::vector<LockType>& locks() const { return locks_; }

 private:
  template <class T>
  static std::vector<Value> toValues(const std::vector<T>& values) {
    std::vector<Value> out;
    out.reserve(values.size());
    for (const auto& v : values) out.push_back(toValue(v));
    return out;
  }

  bool hasEmptyWhereIn() const;
  ReadBack insertReadBack(const std::vector<ValueMap>& rows) const;
  ReadBack updateReadBack(const ValueMap& data) const;
  ReadBack deleteReadBack() const;
  SelectParts baseParts() const;
  CompiledQuery compileGet(std::optional<std::int64_t> trailingLimit) const;
  CompiledQuery compileWithUnions(CompiledQuery compiled, std::optional<std::int64_t> trailingLimit) const;

  Quib quib_;
  const MysqlGrammar* grammar_;
  std::string table_;
  std::vector<std::string> columns_{"*"};
  std::vector<Condition> wheres_;
  std::vector<Join> joins_;
  std::vector<Order> orders_;
  std::vector<std::string> groups_;
  std::vector<Having> havings_;
  std::vector<Union> unions_;
  std::optional<std::int64_t> limit_;
  std::optional<std::int64_t> offset_;
  std::vector<LockType> locks_;
};

}  // namespace quib
