// The application's own failures. Each class carries a fixed English text for
// diagnosis (logs); the user only ever sees zelkErrorMessage() of it.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zelk {

class ZelkException : public std::exception {
 public:
  explicit ZelkException(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class DatabaseNotConnectedException : public ZelkException {
 public:
  DatabaseNotConnectedException()
      : ZelkException("database not connected; call Database.instance.connect() first") {}
};

class ValidationException : public ZelkException {
 public:
  explicit ValidationException(std::string message) : ZelkException(std::move(message)) {}
};

// An input the editor refuses with a sentence no fixed text could say: the
// limit it reached (the options of a gossip menu, the translations of a page
// text, a slot number) or the field and value it cannot take. Besides the
// English text for the log it carries the Chinese sentence the user reads.
class RefusedInputException : public ValidationException {
 public:
  RefusedInputException(std::string message, std::string userText)
      : ValidationException(std::move(message)), userText_(std::move(userText)) {}
  const std::string& userText() const { return userText_; }

 private:
  std::string userText_;
};

// A statement of connecting that waited past its limit (or past the server's
// wait for a lock): what it waited on ("检查 zelk.activity_log 表") and the
// wait's own detail, so the connection page says where connecting stopped.
class ConnectWaitedException : public ZelkException {
 public:
  ConnectWaitedException(std::string message, std::string waitedOn, std::string detail)
      : ZelkException(std::move(message)), waitedOn_(std::move(waitedOn)), detail_(std::move(detail)) {}
  const std::string& waitedOn() const { return waitedOn_; }
  const std::string& detail() const { return detail_; }

 private:
  std::string waitedOn_;
  std::string detail_;
};

class IdExhaustedException : public ZelkException {
 public:
  explicit IdExhaustedException(std::string message) : ZelkException(std::move(message)) {}
  static IdExhaustedException forColumn(const std::string& table, const std::string& column) {
    return IdExhaustedException("primary key exhausted: " + table + "." + column);
  }
};

class LinkNotLoadedException : public ZelkException {
 public:
  LinkNotLoadedException() : ZelkException("link record not loaded") {}
};

class BusyException : public ZelkException {
 public:
  explicit BusyException(std::string message = "operation already in progress")
      : ZelkException(std::move(message)) {}
};

class InvalidPrimaryKeyException : public ZelkException {
 public:
  InvalidPrimaryKeyException() : ZelkException("primary key must be assigned before store") {}
};

class DuplicateKeyException : public ZelkException {
 public:
  explicit DuplicateKeyException(std::string message) : ZelkException(std::move(message)) {}
  static DuplicateKeyException forTable(const std::string& table) {
    return DuplicateKeyException("duplicate key in " + table);
  }
};

class RecordNotFoundException : public ZelkException {
 public:
  // Hand-written loads and copies.
  RecordNotFoundException() : ZelkException("record not found") {}
  // A lookup that names what it missed.
  explicit RecordNotFoundException(std::string message) : ZelkException(std::move(message)) {}
  // Generated updates and deletes by key.
  static RecordNotFoundException forTable(const std::string& table) {
    return RecordNotFoundException(table + " record not found");
  }
};

enum class UpdateErrorKind { network, invalidManifest, verification, fileSystem, canceled };

// A failure of the updater (check, download, installation).
class UpdateException : public ZelkException {
 public:
  UpdateException(UpdateErrorKind kind, std::string message) : ZelkException(std::move(message)), kind_(kind) {}
  UpdateErrorKind kind() const { return kind_; }

 private:
  UpdateErrorKind kind_;
};

}  // namespace zelk
