// An integer outside the range its column takes (an unsigned or a small
// column, a CHECK constraint), found before the write so the server never sees
// it. Its English text is for the log; zelkErrorMessage names the column and
// the range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

class ValueOutOfRangeException : public ZelkException {
 public:
  ValueOutOfRangeException(std::string column, std::int64_t min, std::optional<std::int64_t> max)
      : ZelkException("value of " + column + " out of range [" + std::to_string(min) + ", " +
                      (max ? std::to_string(*max) : std::string("...")) + "]"),
        column_(std::move(column)),
        min_(min),
        max_(max) {}
  const std::string& column() const { return column_; }
  std::int64_t min() const { return min_; }
  // None: the range has no upper end.
  const std::optional<std::int64_t>& max() const { return max_; }

 private:
  std::string column_;
  std::int64_t min_;
  std::optional<std::int64_t> max_;
};

}  // namespace zelk
