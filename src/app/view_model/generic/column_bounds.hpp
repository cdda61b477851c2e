// The ranges of a table's integer columns that the server would otherwise
// refuse or (outside a strict session) clip: unsigned and small columns. A
// form's record is checked against them after it is read from the form and
// before anything is written, so a save fails with ValueOutOfRangeException
// naming the column and its range, and the row stays as it was.
//   static constexpr ColumnBounds kBounds[] = {uint32Column("area"), uint8Column("gender")};
//   checkColumnBounds(row, kBounds);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "entity/zelk_record.hpp"
#include "infrastructure/errors/value_range_exception.hpp"

namespace zelk {

struct ColumnBounds {
  std::string_view column;
  std::int64_t min = 0;
  std::int64_t max = 0;
};

constexpr ColumnBounds uint32Column(std::string_view column) { return {column, 0, 4294967295LL}; }
constexpr ColumnBounds uint8Column(std::string_view column) { return {column, 0, 255}; }
constexpr ColumnBounds int32Column(std::string_view column) { return {column, -2147483648LL, 2147483647LL}; }

// A chance or share the game reads as a percentage: outside 0 to 100 it is a
// value no roll can use, whatever the column's type would hold.
inline constexpr std::int64_t kPercentMin = 0;
inline constexpr std::int64_t kPercentMax = 100;
constexpr ColumnBounds percentColumn(std::string_view column) { return {column, kPercentMin, kPercentMax}; }

// The same for a FLOAT percentage; written so that NaN fails too.
inline void checkPercent(double value, std::string_view column) {
  if (!(value >= double(kPercentMin) && value <= double(kPercentMax))) {
    throw ValueOutOfRangeException(std::string(column), kPercentMin, kPercentMax);
  }
}

// Throws ValueOutOfRangeException for the first bounded column, in the
// record's field order, whose integer lies outside its range.
template <class R>
void checkColumnBounds(const R& record, std::span<const ColumnBounds> bounds) {
  for (const auto& info : R::schema()) {
    if (info.kind != FieldKind::Int && info.kind != FieldKind::StrictInt) continue;
    for (const auto& bound : bounds) {
      if (bound.column != info.column) continue;
      const std::int64_t value = record.*std::get<std::int64_t R::*>(info.member);
      if (value < bound.min || value > bound.max) {
        throw ValueOutOfRangeException(std::string(bound.column), bound.min, bound.max);
      }
    }
  }
}

}  // namespace zelk
