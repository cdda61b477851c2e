// Refusals of one column's value that the editor finds before or while it
// writes, beside the family kind they are of: the column whose field the form
// marks and the Chinese sentence that says what is wrong with the value.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

class RefusedColumnValue {
 public:
  RefusedColumnValue(std::string column, std::string userText)
      : column_(std::move(column)), userText_(std::move(userText)) {}
  virtual ~RefusedColumnValue() = default;
  const std::string& column() const { return column_; }
  const std::string& userText() const { return userText_; }

 private:
  std::string column_;
  std::string userText_;
};

// A value another row already holds where only one may (a bit, a level, a fixed key).
class TakenColumnValueException : public DuplicateKeyException, public RefusedColumnValue {
 public:
  TakenColumnValueException(std::string message, std::string column, std::string userText)
      : DuplicateKeyException(std::move(message)), RefusedColumnValue(std::move(column), std::move(userText)) {}
};

// A primary key another row holds: its columns, in the key's order, so a form
// can name the fields of the key and mark the one the user types.
class TakenKeyException : public DuplicateKeyException {
 public:
  TakenKeyException(const std::string& table, std::vector<std::string> columns)
      : TakenKeyException(Message{"duplicate key in " + table}, std::move(columns)) {}
  // Two rows of one key among those a save is about to write, found before it writes.
  static TakenKeyException amongWrites(std::string message, std::vector<std::string> columns) {
    return TakenKeyException(Message{std::move(message)}, std::move(columns));
  }
  const std::vector<std::string>& columns() const { return columns_; }

 private:
  struct Message {
    std::string text;
  };
  TakenKeyException(Message message, std::vector<std::string> columns)
      : DuplicateKeyException(std::move(message.text)), columns_(std::move(columns)) {}

  std::vector<std::string> columns_;
};

// A value naming a row that does not exist (a parent).
class MissingReferenceException : public RecordNotFoundException, public RefusedColumnValue {
 public:
  MissingReferenceException(std::string message, std::string column, std::string userText)
      : RecordNotFoundException(std::move(message)), RefusedColumnValue(std::move(column), std::move(userText)) {}
};

}  // namespace zelk
