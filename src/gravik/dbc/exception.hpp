// Failures of the DBC reader and writer. Each kind prints as its type name,
// ": " and its message; message() holds the message alone.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace gravik {

class DbcException : public std::runtime_error {
 public:
  const std::string& message() const { return message_; }

 protected:
  DbcException(const char* typeName, std::string message);

 private:
  std::string message_;
};

class FileReadException : public DbcException {
 public:
  explicit FileReadException(std::string message) : DbcException("FileReadException", std::move(message)) {}
};

class DbcFormatException : public DbcException {
 public:
  explicit DbcFormatException(std::string message) : DbcException("DbcFormatException", std::move(message)) {}
};

class InvalidSignatureException : public DbcException {
 public:
  explicit InvalidSignatureException(std::uint32_t signature);
};

class FieldIndexOutOfRangeException : public DbcException {
 public:
  FieldIndexOutOfRangeException(std::int64_t index, std::int64_t fieldCount);
};

class RecordIndexOutOfRangeException : public DbcException {
 public:
  RecordIndexOutOfRangeException(std::int64_t index, std::int64_t recordCount);
};

class StringOffsetOutOfRangeException : public DbcException {
 public:
  StringOffsetOutOfRangeException(std::int64_t offset, std::int64_t blockSize);
};

class WriteException : public DbcException {
 public:
  explicit WriteException(std::string message) : DbcException("WriteException", std::move(message)) {}
};

// A string block that is not valid UTF-8. Not a DbcException: it reports the
// bytes, not the layout.
class Utf8DecodeException : public std::runtime_error {
 public:
  explicit Utf8DecodeException(std::int64_t offset);
};

}  // namespace gravik
