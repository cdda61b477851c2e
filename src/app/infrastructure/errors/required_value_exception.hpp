// A NOT NULL column whose input the user emptied: refused before the write
// rather than stored as 0. Its English text is for the log; zelkErrorMessage
// names the column, a form names the field by its label.
#pragma once

#include <string>
#include <utility>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

class RequiredValueException : public ZelkException {
 public:
  explicit RequiredValueException(std::string column)
      : ZelkException("value of " + column + " is required"), column_(std::move(column)) {}
  const std::string& column() const { return column_; }

 private:
  std::string column_;
};

}  // namespace zelk
