// The reals that go wrong on their way through a form, the DBC import or the
// export: the ends of the float range (largest, smallest normal, smallest
// denormal), a double beside the largest float, seven to nine significant
// digits, the edges of the plain notation, and -0.0. Each with the text every
// form shows for it. Compared by bits: -0.0 == 0.0 would hide the sign.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

struct RealCase {
  const char* name;
  double value;
  const char* shown;  // the forms' text
  bool isFloat;       // exactly a float: a FLOAT column holds it
};

inline const std::vector<RealCase>& realCases() {
  static const std::vector<RealCase> all = {
      {"largest float", double(std::numeric_limits<float>::max()), "3.4028235e+38", true},
      {"lowest float", double(std::numeric_limits<float>::lowest()), "-3.4028235e+38", true},
      {"double beside the largest float", std::nextafter(double(std::numeric_limits<float>::max()), 1e300),
       "3.402823466385289e+38", false},
      {"smallest normal float", double(std::numeric_limits<float>::min()), "1.1754944e-38", true},
      {"smallest denormal float", double(std::numeric_limits<float>::denorm_min()), "1e-45", true},
      {"seven digits", double(3.1415927f), "3.1415927", true},
      {"eight digits", double(75743.625f), "75743.625", true},
      {"nine digits", double(1.00000012f), "1.0000001", true},
      {"nine digits, large", double(16777215.0f), "16777215", true},
      {"1e21", double(1e21f), "1e+21", true},
      {"1e20", double(1e20f), "100000000000000000000", true},
      {"1e-7", double(1e-7f), "1e-7", true},
      {"0.00001", double(1e-5f), "0.00001", true},
      {"a double's own digits", 0.1 + 0.2, "0.30000000000000004", false},
      {"negative zero", -0.0, "-0", true},
  };
  return all;
}

// A FLOAT field typed over with a text the forms show, each a change: the
// float the text stands for is what the field must store, bit for bit.
struct TypedOverCase {
  const char* name;
  double before;  // what the column held
  const char* typed;
  double value;  // the float the text stands for, widened
};

inline const std::vector<TypedOverCase>& typedOverCases() {
  static const std::vector<TypedOverCase> all = {
      {"largest float", double(0.1f), "3.4028235e+38", double(std::numeric_limits<float>::max())},
      {"lowest float", double(0.1f), "-3.4028235e+38", double(std::numeric_limits<float>::lowest())},
      {"smallest denormal float", double(0.1f), "1e-45", double(std::numeric_limits<float>::denorm_min())},
      {"0.1", 0.0, "0.1", double(0.1f)},
      {"-0 over 0", 0.0, "-0", -0.0},
      {"0 over -0", -0.0, "0", 0.0},
  };
  return all;
}

inline std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }
inline std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// What a server keeps of a value: MariaDB stores -0.0 as 0 in FLOAT and
// DOUBLE columns, MySQL keeps the sign.
inline double storedBy(bool mysql, double value) { return !mysql && value == 0 ? 0.0 : value; }

// What the forms show for the value as the server stored it.
inline std::string shownAsStored(bool mysql, const RealCase& c) {
  return bitsOf(storedBy(mysql, c.value)) == bitsOf(c.value) ? c.shown : "0";
}

// A literal the server reads as exactly this double ("-0" alone would be the integer 0).
inline std::string realLiteral(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  std::string text = buffer;
  if (text.find('e') == std::string::npos) text += "e0";
  return text;
}

// The double a server's text of CAST(x AS DOUBLE) stands for; NaN for NULL.
inline double realOfText(const std::optional<std::string>& text) {
  return text ? std::strtod(text->c_str(), nullptr) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace zelk::test
