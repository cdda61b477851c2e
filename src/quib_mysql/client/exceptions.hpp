// The client's exception family. what() is the text form the application
// parses ("MysqlServerException [1062]: ..."), so it must stay exactly so.
// Time-outs and invalid arguments are kinds of their own, not MysqlExceptions.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace quib {

class MysqlException : public std::runtime_error {
 public:
  const std::string& message() const { return message_; }

 protected:
  MysqlException(const std::string& kind, std::string message)
      : std::runtime_error(kind + ": " + message), message_(std::move(message)) {}
  MysqlException(std::string text, std::string message, int)
      : std::runtime_error(std::move(text)), message_(std::move(message)) {}

 private:
  std::string message_;
};

class MysqlClientException : public MysqlException {
 public:
  explicit MysqlClientException(std::string message)
      : MysqlException("MysqlClientException", std::move(message)) {}

 protected:
  MysqlClientException(const std::string& kind, std::string message) : MysqlException(kind, std::move(message)) {}
};

class MysqlProtocolException : public MysqlClientException {
 public:
  explicit MysqlProtocolException(std::string message)
      : MysqlClientException("MysqlProtocolException", std::move(message)) {}
};

class MysqlServerException : public MysqlException {
 public:
  MysqlServerException(int errorCode, std::string message)
      : MysqlException("MysqlServerException [" + std::to_string(errorCode) + "]: " + message, message, 0),
        errorCode_(errorCode) {}
  int errorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

class MysqlTransactionException : public MysqlClientException {
 public:
  MysqlTransactionException(const std::string& transactionError, const std::string& rollbackError)
      : MysqlClientException("Transaction failed: " + transactionError + "; rollback also failed: " + rollbackError) {}
};

// The COMMIT was sent but its answer never came (a time-out, a lost
// connection): the server may have committed or rolled back. The connection
// is closed, so nothing else of that transaction can still commit. The
// outcome is final once the server's session `sessionId` (the connection id
// of its greeting; 0 when unknown) has ended.
class MysqlCommitUnknownException : public MysqlClientException {
 public:
  // `causeError`: the failure that left the COMMIT unanswered, where known.
  explicit MysqlCommitUnknownException(const std::string& cause, std::uint32_t sessionId = 0,
                                       std::exception_ptr causeError = nullptr)
      : MysqlClientException("MysqlCommitUnknownException", outcome(cause)),
        sessionId_(sessionId),
        causeError_(std::move(causeError)) {}
  std::uint32_t sessionId() const { return sessionId_; }
  const std::exception_ptr& causeError() const { return causeError_; }

 private:
  // A layer that passes on an unknown COMMIT as one of its own gives that
  // one's text as the cause: the outcome is said once.
  static std::string outcome(const std::string& cause) {
    const std::string said = "COMMIT outcome unknown: ";
    const std::string kind = "MysqlCommitUnknownException: ";
    if (cause.starts_with(kind + said)) return cause.substr(kind.size());
    return said + cause;
  }

  std::uint32_t sessionId_;
  std::exception_ptr causeError_;
};

// A column value that does not convert to its column's kind (a number that
// does not parse, text that is not UTF-8). Only that command fails: the rest
// of the result is read and the connection stays usable.
class MysqlFormatException : public std::runtime_error {
 public:
  explicit MysqlFormatException(const std::string& message)
      : std::runtime_error("FormatException: " + message), message_(message) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// Which time limit a wait runs under, and how long it is: what a time-out
// tells besides its text.
struct MysqlTimeout {
  // newConnection: a caller's new pooled connection (its connect or login)
  // was not ready in time, after the pool had reached the server before.
  enum class Phase { unknown, connect, connectionPhase, idleWait, poolWait, newConnection, command };
  Phase phase = Phase::unknown;
  std::chrono::milliseconds limit{0};
  std::string target;  // connect: "host:port"

  std::string text() const;
};

// A time limit ran out (connect, connection phase, idle wait, pool wait, new connection, command).
class MysqlTimeoutException : public std::runtime_error {
 public:
  explicit MysqlTimeoutException(const std::string& message) : std::runtime_error("TimeoutException: " + message) {}
  explicit MysqlTimeoutException(MysqlTimeout timeout)
      : std::runtime_error("TimeoutException: " + timeout.text()), timeout_(std::move(timeout)) {}
  // Unknown phase and no limit for a time-out made from a text alone.
  const MysqlTimeout& timeout() const { return timeout_; }

 private:
  MysqlTimeout timeout_;
};

inline std::string MysqlTimeout::text() const {
  const std::string ms = std::to_string(limit.count()) + "ms";
  switch (phase) {
    case Phase::connect:
      return "Connecting to " + target + " exceeded " + ms;
    case Phase::connectionPhase:
      return "MySQL connection phase exceeded " + ms;
    case Phase::idleWait:
      return "Waiting for an idle MySQL connection exceeded " + ms;
    case Phase::poolWait:
      return "Waiting for a free MySQL connection exceeded " + ms;
    case Phase::newConnection:
      return "Waiting for a new MySQL connection exceeded " + ms;
    case Phase::command:
      return "MySQL command exceeded " + ms;
    case Phase::unknown:
      break;
  }
  return "MySQL time limit of " + ms + " exceeded";
}

// A refused argument of key parsing or padding: a name, a message and the
// offending value (kept apart from the text, which may hold a key).
class MysqlArgumentError : public std::invalid_argument {
 public:
  MysqlArgumentError(std::string name, const std::string& message, std::string value = {})
      : std::invalid_argument("Invalid argument (" + name + "): " + message),
        name_(std::move(name)),
        value_(std::move(value)) {}
  const std::string& name() const { return name_; }
  const std::string& value() const { return value_; }

 private:
  std::string name_;
  std::string value_;
};

}  // namespace quib
