// Recognises server errors inside the driver's failures. The driver's
// QuibException carries the server error's text "MysqlServerException [<code>]: ..."
// as its message; this is the one place that looks inside it.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

namespace zelk {

class MysqlErrorUtil {
 public:
  MysqlErrorUtil() = delete;

  // Walks the QuibException cause chain; the first message that carries a server
  // error code decides: true exactly when that code is 1062 (duplicate entry).
  static bool isDuplicateEntry(const std::exception& error);
  static bool isDuplicateEntry(const std::exception_ptr& error);

  // The code of a text starting with "MysqlServerException [<digits>]:".
  static std::optional<int> serverErrorCode(std::string_view message);
};

}  // namespace zelk
