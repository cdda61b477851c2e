/*
 * Collects the conditions of one join as Condition records, in the order of the calls, for the
 * grammar to write after "on".
 */
#include "quib/query_builder/join_clause.hpp"

#include "quib/quib_exception.hpp"

namespace quib {

JoinClause& JoinClause::on(std::string left, std::string right) {
  // Only the kind and the two names are set; the comparator and the joining word stay at
  // Condition's defaults.
  Condition c;
  c.type = ConditionType::On;
  c.first = std::move(left);
  c.second = std::move(right);
  conditions_.push_back(std::move(c));
  return *this;
}

JoinClause& JoinClause::where(std::string column, Param value) {
  Condition c;
  c.type = ConditionType::Where;
  c.column = std::move(column);
  c.value = std::move(value).value();
  conditions_.push_back(std::move(c));
  return *this;
}

const std::vector<Condition>& JoinClause::conditions() const {
  // Checked when the list is read, so a callback that added nothing makes leftJoin throw before it
  // stores the join.
  if (conditions_.empty()) throw QuibException("Join condition cannot be empty");
  return conditions_;
}

}  // namespace quib
