// The CHECK constraints of the world tables the editor writes: the column each
// one guards and the range it allows. A form's record is checked against them
// before the write, and a refusal of the server (MariaDB 4025, MySQL 3819)
// names its constraint, which this list turns back into column and range, so
// both say the same thing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "quib/value.hpp"

namespace zelk {

struct CheckConstraint {
  std::string_view table;
  std::string_view name;
  std::string_view column;
  std::int64_t min = 0;
  std::optional<std::int64_t> max;  // none: no upper limit
};

std::span<const CheckConstraint> checkConstraints();
const CheckConstraint* findCheckConstraint(std::string_view name);

// Throws ValueOutOfRangeException for the first constraint of table whose
// column, among (column, value) pairs, holds a number outside its range.
template <class Row>
void checkTableConstraints(std::string_view table, const Row& columns);

bool violatesCheck(const CheckConstraint& constraint, const quib::Value& value);
[[noreturn]] void throwCheckViolation(const CheckConstraint& constraint);

template <class Row>
void checkTableConstraints(std::string_view table, const Row& columns) {
  for (const CheckConstraint& constraint : checkConstraints()) {
    if (constraint.table != table) continue;
    for (const auto& [column, value] : columns) {
      if (column == constraint.column && violatesCheck(constraint, value)) throwCheckViolation(constraint);
    }
  }
}

}  // namespace zelk
