#include "infrastructure/dbc/dbc_row_values.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "gravik/dbc/record.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {
namespace {

template <class T>
void appendNumber(std::string& out, T value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void appendFloat(std::string& out, float value, int fieldIndex) {
  if (!std::isfinite(value)) {
    throw RefusedInputException(
        "float field " + std::to_string(fieldIndex) + " holds a value that is not a finite number",
        "第 " + std::to_string(fieldIndex) + " 个字段是浮点数，但其值不是有限数（NaN 或无穷大），该文件未导入");
  }
  // "-0" would be the integer 0 in an INSERT: a real literal keeps the sign
  // where the server does (MySQL; MariaDB stores 0).
  if (value == 0 && std::signbit(value)) {
    out.append("-0e0");
    return;
  }
  char buffer[48];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The server reads the literal as a double, refuses one beyond the largest
  // float and rounds the rest to FLOAT. Where the shortest form would be
  // refused (3.4028235e38 for the largest float) or double rounding would land
  // elsewhere, send the exact value.
  *result.ptr = '\0';
  const double read = std::strtod(buffer, nullptr);
  if (static_cast<float>(read) != value || std::fabs(read) > std::numeric_limits<float>::max()) {
    result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  }
  out.append(buffer, result.ptr);
}

bool needsHex(std::string_view text) {
  for (const char c : text) {
    if (c == '\\' || c == '\'' || c == '\0' || c == '\n' || c == '\r' || c == '\x1a') return true;
  }
  return false;
}

void appendEscaped(std::string& out, std::string_view text) {
  if (!needsHex(text)) {
    out.push_back('\'');
    out.append(text);
    out.push_back('\'');
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out.append("convert(X'");
  for (const unsigned char c : text) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  out.append("' using utf8mb4)");
}

// A field of LOAD DATA's default text form (tab-separated, backslash escapes).
void appendLoadEscaped(std::string& out, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char escaped;
    switch (text[k]) {
      case '\\':
        escaped = '\\';
        break;
      case '\t':
        escaped = 't';
        break;
      case '\n':
        escaped = 'n';
        break;
      case '\r':
        escaped = 'r';
        break;
      case '\0':
        escaped = '0';
        break;
      default:
        continue;
    }
    out.append(text.substr(plain, k - plain));
    out.push_back('\\');
    out.push_back(escaped);
    plain = k + 1;
  }
  out.append(text.substr(plain));
}

}  // namespace

void appendDbcValue(std::string& out, const gravik::DbcRecord& record, int index, gravik::FieldType type,
                    DbcRowForm form) {
  using gravik::FieldType;
  switch (type) {
    case FieldType::string:
      if (form == DbcRowForm::insert) {
        appendEscaped(out, record.getString(index));
      } else {
        appendLoadEscaped(out, record.getString(index));
      }
      break;
    case FieldType::float_:
      appendFloat(out, static_cast<float>(record.getFloat(index)), index);
      break;
    case FieldType::uint32:
      appendNumber(out, record.getUint(index));
      break;
    case FieldType::int64:
      appendNumber(out, record.getInt64(index));
      break;
    case FieldType::uint64: {
      const std::int64_t v = record.getInt64(index);
      if (v < 0) {
        throw RefusedInputException(
            "uint64 field " + std::to_string(index) +
                " has high bit set (value ≥ 2^63), which exceeds the signed 64-bit storage limit",
            "第 " + std::to_string(index) + " 个字段的值不小于 2^63，超出数据库 64 位有符号整数的范围，该文件未导入");
      }
      appendNumber(out, v);
      break;
    }
    case FieldType::int16:
      appendNumber(out, record.getInt16(index));
      break;
    case FieldType::uint16:
      appendNumber(out, static_cast<std::uint16_t>(record.getInt16(index)));
      break;
    case FieldType::int8:
      appendNumber(out, static_cast<int>(record.getInt8(index)));
      break;
    case FieldType::uint8:
      appendNumber(out, static_cast<unsigned>(record.getUint8(index)));
      break;
    case FieldType::boolean:
      out.push_back(record.getInt(index) != 0 ? '1' : '0');
      break;
    case FieldType::sort:
      out.append(form == DbcRowForm::insert ? "NULL" : "\\N");
      break;
    default:
      appendNumber(out, record.getInt(index));
      break;  // int32, id
  }
}

std::string dbcEscapeString(std::string_view text) {
  std::string out;
  appendEscaped(out, text);
  return out;
}

}  // namespace zelk
