// The MySQL dialect. Keywords are lower case; table names, columns, aliases,
// comparators and raw fragments are copied verbatim (callers quote where they
// need to); values only appear as ? placeholders.
#pragma once

#include <string>
#include <vector>

#include "quib/grammar/sql_grammar.hpp"

namespace quib {

class MysqlGrammar final : public SqlGrammar {
 public:
  // The one instance every builder shares.
  static const MysqlGrammar& shared();

  CompiledQuery compileSelect(const SelectParts& parts) const override;
  CompiledQuery compileInsert(const std::vector<ValueMap>& rows, const std::string& table) const override;
  CompiledQuery compileUpdate(const ValueMap& data, const std::string& table,
                              const std::vector<Condition>& wheres) const override;
  CompiledQuery compileDelete(const std::string& table, const std::vector<Condition>& wheres) const override;

 private:
  static std::string compileColumns(const std::vector<std::string>& columns);
  static std::string compileJoins(const std::vector<Join>& joins, std::vector<Value>& bindings);
  static std::string compileJoinConditions(const std::vector<Condition>& conditions, std::vector<Value>& bindings);
  static std::string compileWheres(const std::vector<Condition>& conditions, std::vector<Value>& bindings);
  static std::string dateExpression(const std::string& dateType, const std::string& column);
  static std::string compileGroups(const std::vector<std::string>& groups);
  static std::string compileHavings(const std::vector<Having>& havings, std::vector<Value>& bindings);
  static std::string compileOrders(const std::vector<Order>& orders, std::vector<Value>& bindings);
};

}  // namespace quib
