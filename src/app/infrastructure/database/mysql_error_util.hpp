// Recognises the driver's failures. The driver's QuibException carries the
// server error's text "MysqlServerException [<code>]: ..." as its message and
// the underlying error as its cause; this is the one place that looks inside
// them: the server's code, the column or constraint a refusal names, and what
// went wrong with the connection.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

struct CheckConstraint;

class MysqlErrorUtil {
 public:
  MysqlErrorUtil() = delete;

  // Walks the QuibException cause chain; the first message that carries a server
  // error code decides: true exactly when that code is 1062 (duplicate entry).
  static bool isDuplicateEntry(const std::exception& error);
  static bool isDuplicateEntry(const std::exception_ptr& error);

  // The code of a text starting with "MysqlServerException [<digits>]:".
  static std::optional<int> serverErrorCode(std::string_view message);

  // The first server error of the cause chain: its code and the server's own text.
  struct ServerError {
    int code = 0;
    std::string text;
  };
  static std::optional<ServerError> serverError(const std::exception& error);

  // A value the server refused to store: NOT NULL 1048, out of range 1264, cut
  // 1265, not of the column's type 1366, too long 1406, a CHECK constraint 4025
  // (MariaDB) or 3819 (MySQL). The column as the server names it; for a CHECK,
  // the constraint's name and, when the editor knows it, the constraint.
  struct RefusedValue {
    int code = 0;
    std::string column;
    std::string constraintName;
    const CheckConstraint* constraint = nullptr;
  };
  // Decided by the first server error of the cause chain, as isDuplicateEntry.
  static std::optional<RefusedValue> refusedValue(const std::exception& error);
  static std::optional<RefusedValue> refusedValue(const std::exception_ptr& error);
  // The column a server text names: after "for column" or "Column" ('name',
  // or the last part of `db`.`table`.`name`); empty when it names none.
  static std::string refusedColumn(std::string_view message);
  // The constraint a CHECK refusal names: "CONSTRAINT `x` failed for ..."
  // (MariaDB) or "Check constraint 'x' is violated." (MySQL); empty otherwise.
  static std::string refusedConstraint(std::string_view message);

  // What happened to the connection of a failed call, found anywhere in the
  // cause chain, with the client's text of it.
  enum class LinkFailureKind { commitUnknown, connectTimedOut, timedOut, refused, unknownHost, lost, tls };
  struct LinkFailure {
    LinkFailureKind kind;
    std::string text;
  };
  static std::optional<LinkFailure> linkFailure(const std::exception& error);
  static bool isLinkFailure(const std::exception_ptr& error);
  // A write whose COMMIT went unanswered: it may or may not have landed.
  static bool isCommitUnknown(const std::exception_ptr& error);
  // A command sent whose answer never came (a time-out, a connection lost
  // while it ran): the server may have run it. Not a wait for a connection
  // or a connect that failed, where nothing was sent.
  static bool isAnswerLost(const std::exception_ptr& error);
  // The server's id of that write's session, once whose end its outcome is
  // final; none when not such a failure or the id is not known.
  static std::optional<std::uint32_t> commitUnknownSession(const std::exception_ptr& error);
};

}  // namespace zelk
