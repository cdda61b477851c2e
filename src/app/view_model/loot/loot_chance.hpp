// The one rule every loot table's row shares beyond its column types: Chance is
// a percentage, so a value outside 0 to 100 (or one that is no number) is a row
// the game cannot roll as typed. Checked after the form is read and before
// anything is written; the refusal names the column, which the form shows by
// its label.
#pragma once

#include <cstdint>

#include "view_model/generic/column_bounds.hpp"

namespace zelk {

inline constexpr std::int64_t kLootChanceMin = kPercentMin;
inline constexpr std::int64_t kLootChanceMax = kPercentMax;

template <class Row>
void checkLootChance(const Row& row) {
  checkPercent(row.chance, "Chance");
}

}  // namespace zelk
