// What the query listener of a Quib sees just before a statement runs.
#pragma once

#include <string>
#include <vector>

#include "quib/value.hpp"

namespace quib {

struct QuibQuery {
  enum class Kind { Select, Statement, AffectingStatement };
  Kind kind = Kind::Select;
  std::string sql;
  std::vector<Value> bindings;
};

}  // namespace quib
