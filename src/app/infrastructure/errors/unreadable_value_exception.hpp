// A form's input whose text is no number of its column's kind ("1e", "--"):
// refused before the write, naming the column so the form can name and mark
// its field. Still a FormatException for whoever classifies format failures.
#pragma once

#include <string>
#include <utility>

#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {

class UnreadableValueException : public FormatException {
 public:
  UnreadableValueException(std::string column, const std::string& why)
      : FormatException(why), column_(std::move(column)) {}
  const std::string& column() const { return column_; }

 private:
  std::string column_;
};

}  // namespace zelk
