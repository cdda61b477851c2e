// Small value functions shared by list filters and form fields: LIKE escaping,
// the lenient number parsing of numeric inputs, and the display text of a number.
// Locale independent: a decimal point is always ".".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

// Escapes \, % and _ so the text matches itself inside a LIKE pattern.
std::string escapeLike(std::string_view text);

// Blank text gives 0; otherwise a decimal integer with an optional sign, or 0x
// and hexadecimal digits. Throws FormatException
// `invalid integer for "数值": <text as given>`.
std::int64_t parseIntField(std::string_view text);

// Blank text gives 0; otherwise a decimal literal with optional sign, fraction
// and exponent, or NaN / Infinity. Throws FormatException
// `invalid number for "数值": <text as given>`.
double parseDoubleField(std::string_view text);

// The shortest text that reads back as the same number, without a trailing
// ".0" ("2", "2.5"); exponent form outside 1e-6 .. 1e21 ("1e+21", "1e-7").
std::string formatNum(double value);
// A FLOAT column's value, with single-precision digits (1.14286).
std::string formatNum(float value);
// The text every form shows for a real, which its number input keeps as is:
// a value that is exactly a float (a FLOAT column's, widened) as that float's
// shortest text (33.3, 3.4028235e+38, 1e-45), any other as the double's; the
// sign of a zero shows ("-0").
std::string formatReal(double value);
template <std::integral T>
std::string formatNum(T value) {
  return std::to_string(value);
}

// Removes leading and trailing white space (ASCII and Unicode spaces).
std::string_view trimText(std::string_view text);

}  // namespace zelk
