// Recognises server errors inside the driver's failures. The driver's
// QuibException carries the server error's text "MysqlServerException [<code>]: ..."
// as its message; this is the one place that looks inside it.
#pragma once

#include <exception>
#include <optional>
#include <string>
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

  // A value the server refused to store (strict mode: out of range 1264, too
  // long 1406, not of the column's type 1366, cut 1265), with its column.
  struct RefusedValue {
    int code = 0;
    std::string column;
  };
  // Decided by the first server error of the cause chain, as isDuplicateEntry.
  static std::optional<RefusedValue> refusedValue(const std::exception& error);
  // The column a server text names after "for column": 'name', or the last
  // part of `db`.`table`.`name`; empty when it names none.
  static std::string refusedColumn(std::string_view message);
};

}  // namespace zelk
