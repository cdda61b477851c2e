// The text form of doubles in record texts: always a decimal point in the
// plain range, the exponent only below 1e-6 and from 1e21 on, and a FLOAT
// column's value as that float's shortest digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "entity/zelk_record.hpp"

namespace {

TEST(DoubleText, PlainWithAPointInsideTheRangeExponentOutside) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {100000.0, "100000.0"},
      {1e20, "100000000000000000000.0"},
      {123456789012345678.0, "123456789012345680.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-3.0, "-3.0"},
      {0.75, "0.75"},
      {1e-6, "0.000001"},
      {0.000123, "0.000123"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e21, "1e+21"},
      {-1.5e22, "-1.5e+22"},
      {1e-7, "1e-7"},
      {1.5e-10, "1.5e-10"},
      {1e100, "1e+100"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {static_cast<double>(1.14286f), "1.14286"},
      {static_cast<double>(16777216.0f), "16777216.0"},
      {static_cast<double>(3e-8f), "3e-8"},
      {NAN, "NaN"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zelk::formatDouble(c.value), c.text) << c.text;
  }
}

TEST(DoubleText, EveryTextReadsBackToTheSameNumber) {
  for (double value : {0.1, 2.0 / 3.0, 1e-6 * 1.5, 9.999999999999999e20, 1e300, 4.9e-300, 65535.5}) {
    const std::string text = zelk::formatDouble(value);
    EXPECT_EQ(std::stod(text), value) << text;
  }
}

}  // namespace
