// The grammar interface: turns the parts of one statement into SQL text and its
// ordered bindings. Pure: no I/O and no state, so one instance serves every
// builder on every thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quib/query_builder/query_records.hpp"

namespace quib {

// The parts of one SELECT; unset or empty parts are left out of the text.
struct SelectParts {
  std::vector<std::string> columns;
  std::vector<std::string> groups;
  std::vector<Having> havings;
  std::vector<Join> joins;
  std::optional<std::int64_t> limit;
  std::vector<LockType> locks;
  std::optional<std::int64_t> offset;
  std::vector<Order> orders;
  std::string table;
  std::vector<Condition> wheres;
};

class SqlGrammar {
 public:
  virtual ~SqlGrammar() = default;
  virtual CompiledQuery compileSelect(const SelectParts& parts) const = 0;
  // rows must not be empty; the first row's keys give the column list.
  virtual CompiledQuery compileInsert(const std::vector<ValueMap>& rows, const std::string& table) const = 0;
  virtual CompiledQuery compileUpdate(const ValueMap& data, const std::string& table,
                                      const std::vector<Condition>& wheres) const = 0;
  virtual CompiledQuery compileDelete(const std::string& table, const std::vector<Condition>& wheres) const = 0;
};

}  // namespace quib
