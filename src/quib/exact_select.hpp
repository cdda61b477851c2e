// Rows read exactly: a text result rounds a FLOAT to six significant digits,
// so a row whose values go on (an export, a copy, a form that writes back what
// it did not change) is read through a driver that keeps every stored bit. A
// driver that can (MySQL: the binary protocol, bound or not) implements
// ExactSelect, and a driver wrapping another forwards it; for any other
// driver (a fake) the plain select is the read.
#pragma once

#include <string>
#include <vector>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace quib {

class Quib;

class ExactSelect {
 public:
  virtual std::vector<QuibResult> selectExact(const std::string& sql, const std::vector<Value>& bindings) = 0;

 protected:
  ~ExactSelect() = default;
};

class DatabaseDriver;

// The driver's exact select, else its select.
std::vector<QuibResult> selectExactOn(DatabaseDriver& driver, const std::string& sql, const std::vector<Value>& bindings);

// The same through the Quib, whose listener sees it as a select.
std::vector<QuibResult> selectExact(const Quib& quib, const std::string& sql, const std::vector<Value>& bindings);

}  // namespace quib
