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
// The same for a FLOAT column: the float the text rounds to, read as a float
// (never through the double nearest the text, which may round to another
// float, or lie just above the largest one), widened. A text past the float
// range keeps the double's value, which the column refuses as out of range.
double parseFloatField(std::string_view text);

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
// A real as lists and record texts show it: the shortest text that reads back
// as the same value, a whole number with ".0" where the text is plain
// ("-500.0", "0.0"), the exponent form outside 1e-6 .. 1e21. A FLOAT column's
// value is given as the float, so its digits are the float's, as the forms
// show them (0.1, not 0.100000001…).
std::string formatPointed(double value);
std::string formatPointed(float value);
template <std::integral T>
std::string formatNum(T value) {
  return std::to_string(value);
}

// Removes leading and trailing white space (ASCII and Unicode spaces).
std::string_view trimText(std::string_view text);

}  // namespace zelk
