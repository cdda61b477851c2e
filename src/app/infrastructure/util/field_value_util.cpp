#include "infrastructure/util/field_value_util.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {
namespace {

// Length of the white-space character at the start (or end) of text, 0 if none.
constexpr std::array<std::string_view, 19> kUnicodeSpaces = {
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE3\x80\x80", "\xEF\xBB\xBF"};

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t leadingSpace(std::string_view text) {
  if (text.empty()) return 0;
  if (isAsciiSpace(text.front())) return 1;
  for (std::string_view s : kUnicodeSpaces) {
    if (text.starts_with(s)) return s.size();
  }
  // U+205F MEDIUM MATHEMATICAL SPACE
  if (text.starts_with("\xE2\x81\x9F")) return 3;
  return 0;
}

std::size_t trailingSpace(std::string_view text) {
  if (text.empty()) return 0;
  if (isAsciiSpace(text.back())) return 1;
  for (std::string_view s : kUnicodeSpaces) {
    if (text.ends_with(s)) return s.size();
  }
  if (text.ends_with("\xE2\x81\x9F")) return 3;
  return 0;
}

bool isDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

[[noreturn]] void badInteger(std::string_view text) {
  throw FormatException("invalid integer for \"数值\": " + std::string(text));
}

[[noreturn]] void badNumber(std::string_view text) {
  throw FormatException("invalid number for \"数值\": " + std::string(text));
}

// Decimal literal: digits [. digits] | . digits, then an optional exponent.
bool isDecimalLiteral(std::string_view s) {
  std::size_t i = 0;
  std::size_t intDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++intDigits;
  std::size_t fracDigits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++fracDigits;
  }
  if (intDigits == 0 && fracDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!isDigits(s.substr(i))) return false;
    i = s.size();
  }
  return i == s.size();
}

template <class F>
std::string shortest(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::array<char, 64> buf{};
  const F magnitude = std::fabs(value);
  if (magnitude != 0 && (magnitude < F(1e-6) || magnitude >= F(1e21))) {
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string text(buf.data(), end);
    // "1e+21" and "1.5e-7": the exponent without leading zeros.
    std::size_t e = text.find('e');
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
  }
  // Plain notation from the shortest digits: to_chars' fixed form would print
  // every exact digit of a large value (…683968 rather than …680000).
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
  std::string_view sci(buf.data(), static_cast<std::size_t>(end - buf.data()));
  std::string sign;
  if (sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  const std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view exp = sci.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  if (point <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (point >= count) return sign + digits + std::string(static_cast<std::size_t>(point - count), '0');
  return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

}  // namespace

std::string_view trimText(std::string_view text) {
  while (std::size_t n = leadingSpace(text)) text.remove_prefix(n);
  while (std::size_t n = trailingSpace(text)) text.remove_suffix(n);
  return text;
}

std::string escapeLike(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '%' || c == '_') out += '\\';
    out += c;
  }
  return out;
}

std::int64_t parseIntField(std::string_view text) {
  std::string_view s = trimText(text);
  if (s.empty()) return 0;
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    std::string_view hex = s.substr(2);
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), magnitude, 16);
    if (ec != std::errc() || ptr != hex.data() + hex.size() || hex.front() == '+' || hex.front() == '-') {
      badInteger(text);
    }
    // Hexadecimal takes all 64 bits (0xFFFFFFFFFFFFFFFF is -1).
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? static_cast<std::int64_t>(0 - magnitude) : value;
  }
  if (!isDigits(s)) badInteger(text);
  std::uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, 10);
  if (ec != std::errc() || ptr != s.data() + s.size()) badInteger(text);
  constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (negative) {
    if (magnitude > maxPositive + 1) badInteger(text);
    return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > maxPositive) badInteger(text);
  return static_cast<std::int64_t>(magnitude);
}

namespace {

// Whether a decimal literal past a type's range lies below it: its first
// significant digit stands below the units (0.000…1 without an exponent
// included), so it reads as a zero rather than as an infinity.
bool belowRange(std::string_view literal) {
  const std::size_t e = literal.find_first_of("eE");
  const std::string_view mantissa = literal.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = literal.substr(e + 1);
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('+') || negative) digits.remove_prefix(1);
    for (char c : digits) {
      if (exponent < 1'000'000'000'000LL) exponent = exponent * 10 + (c - '0');
    }
    if (negative) exponent = -exponent;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.' || mantissa[i] == '0') continue;
    const long long position = i < point ? static_cast<long long>(point - 1 - i) : -static_cast<long long>(i - point);
    return position + exponent < 0;
  }
  return true;
}

// A real of type F, as parseDoubleField and parseFloatField read it; nothing
// when the text lies past F's range (a tiny one reads as a zero).
template <class F>
std::optional<F> parseReal(std::string_view text) {
  std::string_view s = trimText(text);
  if (s.empty()) return F(0);
  bool negative = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (body == "Infinity") return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  if (!isDecimalLiteral(body)) badNumber(text);
  F value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (!belowRange(body)) return std::nullopt;
    value = 0;
  } else if (ec != std::errc() || ptr != body.data() + body.size()) {
    badNumber(text);
  }
  return negative ? -value : value;
}

}  // namespace

// Out of range parses to the nearest representable value (inf or 0), like a literal.
double parseDoubleField(std::string_view text) {
  const auto value = parseReal<double>(text);
  if (value) return *value;
  return trimText(text).starts_with('-') ? -std::numeric_limits<double>::infinity()
                                         : std::numeric_limits<double>::infinity();
}

double parseFloatField(std::string_view text) {
  if (const auto value = parseReal<float>(text)) return static_cast<double>(*value);
  return parseDoubleField(text);
}

std::string formatNum(double value) { return shortest(value); }
std::string formatNum(float value) { return shortest(value); }

namespace {

template <class F>
std::string pointed(F value) {
  std::string text = shortest(value);
  if (text.find_first_of(".eNI") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string formatPointed(double value) { return pointed(value); }
std::string formatPointed(float value) { return pointed(value); }

std::string formatReal(double value) {
  const float narrow = static_cast<float>(value);
  if (std::isfinite(value) && static_cast<double>(narrow) == value) return shortest(narrow);
  return shortest(value);
}

}  // namespace zelk
