// One result row: column names shared by every row of a result, and this row's
// values in column order. Lookup by name scans the shared names (results are
// narrow), so no map is built per row.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quib/value.hpp"

namespace quib {

class QuibResult {
 public:
  using Columns = std::shared_ptr<const std::vector<std::string>>;

  QuibResult() : columns_(std::make_shared<const std::vector<std::string>>()) {}
  QuibResult(Columns columns, std::vector<Value> values)
      : columns_(std::move(columns)), values_(std::move(values)) {}

  // names = the pairs' first elements, values = their second, in order.
  static QuibResult fromMap(const std::vector<std::pair<std::string, Value>>& map);
  // A new insertion-ordered map from name to value.
  std::vector<std::pair<std::string, Value>> toMap() const;

  // The value of the first column with that name; an unknown name throws
  // std::invalid_argument "Column <name> not found".
  const Value& operator[](std::string_view name) const;
  // nullptr when there is no such column.
  const Value* find(std::string_view name) const;

  const std::vector<std::string>& names() const { return *columns_; }
  const Columns& sharedNames() const { return columns_; }
  const std::vector<Value>& values() const { return values_; }
  // The values, for a reader that is done with the row (it keeps its names).
  std::vector<Value>& takeableValues() { return values_; }
  std::size_t size() const { return values_.size(); }

 private:
  Columns columns_;
  std::vector<Value> values_;
};

}  // namespace quib
