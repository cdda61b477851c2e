// Strict readers of result columns for the core tables: a value of the wrong
// type is a type error (RecordTypeError), an unparsable date-time a format
// error (FormatException), as the records of these tables require.
#pragma once

#include <QDateTime>
#include <optional>
#include <stdexcept>
#include <string>

#include "infrastructure/errors/error_kinds.hpp"
#include "quib/quib_result.hpp"

namespace zelk {

class RecordTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};


namespace record {

// The column's value, or nullptr when the row has no such column.
const quib::Value* column(const quib::QuibResult& row, const char* name);
std::int64_t requireInt(const quib::QuibResult& row, const char* name);
std::string requireText(const quib::QuibResult& row, const char* name);
// Absent or null gives nullopt; another non-text value is a type error.
std::optional<std::string> optionalText(const quib::QuibResult& row, const char* name);
std::optional<std::int64_t> optionalInt(const quib::QuibResult& row, const char* name);
// True when the value is the integer 1 (or the boolean true, which travels as 1).
bool flag(const quib::QuibResult& row, const char* name);
// Text parsed as a date-time: "yyyy-MM-dd HH:mm:ss[.f]" or ISO-8601.
QDateTime requireDateTime(const quib::QuibResult& row, const char* name);
QDateTime parseDateTime(const std::string& text);

}  // namespace record
}  // namespace zelk
