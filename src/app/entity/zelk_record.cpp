// Value coercions and text forms shared by every generated record.
#include "entity/zelk_record.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zelk {

namespace {

// The case numbers are positions of the alternatives in the quib::Value variant, so they must
// follow its order; a reordering would still compile but put the wrong kind in error messages.
const char* kindName(const quib::Value& value) {
  switch (value.index()) {
    case 0: return "null";
    case 1: return "int";
    case 2: return "unsigned int";
    case 3: return "float";
    case 4: return "double";
    case 5: return "text";
    default: return "bytes";
  }
}

// Because it never returns, the coercions can end in a call to it without a return value. A text
// in an Int column ID gives "type error: column ID expects int, got text".
[[noreturn]] void typeError(std::string_view column, std::string_view expected, const quib::Value& value) {
  throw FieldTypeError("type error: column " + std::string(column) + " expects " + std::string(expected) +
                       ", got " + kindName(value));
}

// Cuts toward zero, clamped to the int64 range (a cast of |x| >= 2^63 is
// undefined); NaN reads as 0.
std::int64_t truncateReal(double real) {
  // NaN fails both range comparisons below, so without this test it would reach the cast.
  if (std::isnan(real)) return 0;
  // 2^63 is exact as a double, while the int64 maximum 2^63-1 is not, so the bound is written as
  // the power itself and compared with >=.
  if (real >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (real <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(real);
}

std::uint64_t truncateUnsignedReal(double real) {
  // Negative reals become 0 here, whereas coerceUInt64 throws for a negative integer.
  if (std::isnan(real) || real <= 0.0) return 0;
  if (real >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(real);
}

template <class T>
std::string shortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::int64_t coerceInt(const quib::Value& value, std::string_view column) {
  if (auto v = std::get_if<std::int64_t>(&value)) return *v;
  if (auto v = std::get_if<std::uint64_t>(&value)) {
    // Compared as unsigned, before the cast: 2^63 as an integer throws, though the same number as
    // a real is clamped.
    if (*v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      typeError(column, "an int in range", value);
    }
    return static_cast<std::int64_t>(*v);
  }
  if (auto v = std::get_if<float>(&value)) return truncateReal(*v);
  if (auto v = std::get_if<double>(&value)) return truncateReal(*v);
  typeError(column, "int", value);
}

std::uint64_t coerceUInt64(const quib::Value& value, std::string_view column) {
  if (auto v = std::get_if<std::uint64_t>(&value)) return *v;
  if (auto v = std::get_if<std::int64_t>(&value)) {
    // Checked before the cast, which would wrap -1 to 2^64-1.
    if (*v < 0) typeError(column, "an unsigned int", value);
    return static_cast<std::uint64_t>(*v);
  }
  if (auto v = std::get_if<float>(&value)) return truncateUnsignedReal(*v);
  if (auto v = std::get_if<double>(&value)) return truncateUnsignedReal(*v);
  typeError(column, "unsigned int", value);
}

// Reals fall through to the error even when whole, so 2.0 is refused where coerceInt gives 2.
std::int64_t coerceStrictInt(const quib::Value& value, std::string_view column) {
  if (auto v = std::get_if<std::int64_t>(&value)) return *v;
  if (auto v = std::get_if<std::uint64_t>(&value)) {
    if (*v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      typeError(column, "an int in range", value);
    }
    return static_cast<std::int64_t>(*v);
  }
  typeError(column, "int", value);
}

double coerceDouble(const quib::Value& value, std::string_view column) {
  if (auto v = std::get_if<double>(&value)) return *v;
  if (auto v = std::get_if<float>(&value)) return *v;
  // Integers beyond 2^53 in magnitude may be rounded, as a double has 53 bits of precision.
  if (auto v = std::get_if<std::int64_t>(&value)) return static_cast<double>(*v);
  if (auto v = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*v);
  typeError(column, "double", value);
}

std::string coerceText(const quib::Value& value) {
  if (auto v = std::get_if<std::string>(&value)) return *v;
  if (auto v = std::get_if<std::int64_t>(&value)) return std::to_string(*v);
  if (auto v = std::get_if<std::uint64_t>(&value)) return std::to_string(*v);
  // Widening to double is exact, so formatDouble can still recognise the float and prints 0.1f as
  // "0.1".
  if (auto v = std::get_if<float>(&value)) return formatDouble(*v);
  if (auto v = std::get_if<double>(&value)) return formatDouble(*v);
  if (auto v = std::get_if<quib::Bytes>(&value)) return std::string(v->begin(), v->end());
  // A null ends here as an empty text; nullable fields never get this far with one, since
  // assignField tests for null first.
  return {};
}

std::string coerceText(quib::Value&& value) {
  // The caller's string is left in a moved-from state, so a column read by two fields must go
  // through the copying overload.
  if (auto v = std::get_if<std::string>(&value)) return std::move(*v);
  return coerceText(static_cast<const quib::Value&>(value));
}

std::string formatDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Plain decimals from 1e-6 up to below 1e21, where a whole number keeps ".0"
  // (100000.0, never 1e+05); outside that range the exponent form (1e-7, 1.5e+21).
  const double magnitude = std::fabs(value);
  // Zero is named separately because it lies below 1e-6 but must still print as "0.0".
  const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  // A value that is exactly a float (as every FLOAT column delivers) prints as
  // that float's shortest form, so 1.14286f shows as 1.14286, not 1.1428600549697876.
  const float asFloat = static_cast<float>(value);
  const bool isFloat = static_cast<double>(asFloat) == value && std::isfinite(asFloat);
  // Long enough for both forms: fixed output stays below 1e21 and starts at 1e-6, so it needs well
  // under 64 characters and the error code is not examined.
  char buffer[64];
  const auto end = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, asFloat, format).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
  std::string text(buffer, end);
  if (plain) {
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
  }
  // "1e-07" becomes "1e-7": the exponent without leading zeros.
  const std::size_t e = text.find('e');
  // e + 2 skips the "e" and the sign, which to_chars always writes. In "1e-07" e is 1 and the
  // first nonzero digit is at 4, giving "1e-" + "7".
  const std::size_t digits = text.find_first_not_of('0', e + 2);
  // The npos case must be caught, as substr(npos) would throw.
  return text.substr(0, e + 2) + (digits == std::string::npos ? "0" : text.substr(digits));
}

std::size_t hashCombine(std::size_t seed, std::size_t value) {
  // 64-bit mix (from the splitmix finaliser), order-sensitive.
  std::uint64_t x = static_cast<std::uint64_t>(seed) ^ (static_cast<std::uint64_t>(value) + 0x9e3779b97f4a7c15ull +
                                                        (static_cast<std::uint64_t>(seed) << 6) +
                                                        (static_cast<std::uint64_t>(seed) >> 2));
  // Multiplication carries bits only upward, so each shift and xor first folds high bits back into
  // the low ones.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return static_cast<std::size_t>(x);
}

std::size_t hashDouble(double value) {
  // The comparison is true for both zeros, so the assignment drops the sign; this keeps recordHash
  // in step with recordEquals.
  if (value == 0.0) value = 0.0;  // -0.0 equals 0.0, so it must hash alike
  return std::hash<double>{}(value);
}

}  // namespace zelk
