/*
 * Looks a column up by name and takes the stored alternative that fits, with no conversion between
 * text and numbers. The require readers throw on a missing column and on null alike, the optional
 * ones turn both into nullopt, and requireDateTime hands its text on to parseDateTime.
 */
#include "entity/core/record_reading.hpp"

#include <QString>

namespace zelk::record {

const quib::Value* column(const quib::QuibResult& row, const char* name) { return row.find(name); }

std::int64_t requireInt(const quib::QuibResult& row, const char* name) {
  const auto* v = column(row, name);
  if (v) {
    if (const auto* i = std::get_if<std::int64_t>(v)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(v)) {
      // An unsigned 7 is returned as 7, while 9223372036854775808, one above INT64_MAX, falls
      // through to the throw instead of turning negative.
      if (*u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(*u);
    }
  }
  throw RecordTypeError(std::string("column ") + name + " must be an integer");
}

std::string requireText(const quib::QuibResult& row, const char* name) {
  const auto* v = column(row, name);
  if (v) {
    if (const auto* s = std::get_if<std::string>(v)) return *s;
  }
  throw RecordTypeError(std::string("column ") + name + " must be text");
}

std::optional<std::string> optionalText(const quib::QuibResult& row, const char* name) {
  const auto* v = column(row, name);
  if (!v || quib::isNull(*v)) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  throw RecordTypeError(std::string("column ") + name + " must be text");
}

std::optional<std::int64_t> optionalInt(const quib::QuibResult& row, const char* name) {
  const auto* v = column(row, name);
  if (!v || quib::isNull(*v)) return std::nullopt;
  return requireInt(row, name);
}

// Raises no type error, unlike the readers above: 2, null and the text "1" all give false.
bool flag(const quib::QuibResult& row, const char* name) {
  const auto* v = column(row, name);
  if (!v) return false;
  if (const auto* i = std::get_if<std::int64_t>(v)) return *i == 1;
  if (const auto* u = std::get_if<std::uint64_t>(v)) return *u == 1;
  return false;
}

QDateTime parseDateTime(const std::string& text) {
  const QString s = QString::fromStdString(text).trimmed();
  // Each format must match the whole text: "2024-05-01 08:30:00" passes here, the same with ".5"
  // needs the second, and a "T" between date and time fails both and is left to ISO.
  QDateTime time = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!time.isValid()) time = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss.z"));
  if (!time.isValid()) time = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!time.isValid()) throw FormatException("invalid date-time: " + text);
  return time;
}

QDateTime requireDateTime(const quib::QuibResult& row, const char* name) {
  return parseDateTime(requireText(row, name));
}

}  // namespace zelk::record
