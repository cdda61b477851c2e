// The conditions of one join, collected by the callback of leftJoin.
#pragma once

#include <string>
#include <vector>

#include "quib/query_builder/query_records.hpp"

namespace quib {

class JoinClause {
 public:
  // left = right, comparing two columns.
  JoinClause& on(std::string left, std::string right);
  // column = ?, comparing a column with a bound value.
  JoinClause& where(std::string column, Param value);

  // Throws QuibException "Join condition cannot be empty" when nothing was added.
  const std::vector<Condition>& conditions() const;

 private:
  std::vector<Condition> conditions_;
};

}  // namespace quib
