#include <gtest/gtest.h>

#include <cmath>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {
namespace {

TEST(EscapeLike, EscapesBackslashFirst) {
  EXPECT_EQ(escapeLike("a%_"), "a\\%\\_");
  EXPECT_EQ(escapeLike("\\"), "\\\\");
  EXPECT_EQ(escapeLike("\\%"), "\\\\\\%");
  EXPECT_EQ(escapeLike("狼人"), "狼人");
}

TEST(ParseIntField, Accepts) {
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {" 12 ", 12},   {"", 0},        {"   ", 0},       {"-7", -7},  {"+7", 7},
      {"0x1F", 31},   {"0XfF", 255},  {"-0x10", -16},  {"\t42\n", 42},
      {"\xE3\x80\x80" "5", 5},  // full-width space
      {"9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"0xFFFFFFFFFFFFFFFF", -1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseIntField(text), value) << text;
}

TEST(ParseIntField, RejectsWithTheTextAsGiven) {
  for (const std::string text : {" 1.5", "abc", "1e3", "0x", "--1", "9223372036854775808", "12 3", "0x-1", "+"}) {
    try {
      parseIntField(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const FormatException& e) {
      EXPECT_EQ(std::string(e.what()), "invalid integer for \"数值\": " + text);
    }
  }
}

TEST(ParseDoubleField, AcceptsAndRejects) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0}, {" 2.5 ", 2.5}, {"-1e3", -1000}, {".5", 0.5}, {"5.", 5}, {"1E-2", 0.01}, {"+3", 3},
      {"Infinity", INFINITY}, {"-Infinity", -INFINITY}, {"1e400", INFINITY},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseDoubleField(text), value) << text;
  EXPECT_TRUE(std::isnan(parseDoubleField("NaN")));
  for (const std::string text : {"abc", "1,5", "1e", ".", "0x10", "inf", "1.2.3"}) {
    try {
      parseDoubleField(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const FormatException& e) {
      EXPECT_EQ(std::string(e.what()), "invalid number for \"数值\": " + text);
    }
  }
}

TEST(FormatNum, ShortestWithoutTrailingZero) {
  EXPECT_EQ(formatNum(2.0), "2");
  EXPECT_EQ(formatNum(2.5), "2.5");
  EXPECT_EQ(formatNum(7), "7");
  EXPECT_EQ(formatNum(std::uint32_t{4294967295u}), "4294967295");
  EXPECT_EQ(formatNum(1e21), "1e+21");
  EXPECT_EQ(formatNum(1.5e-7), "1.5e-7");
  EXPECT_EQ(formatNum(0.000001), "0.000001");
  EXPECT_EQ(formatNum(123456789012345680000.0), "123456789012345680000");
  EXPECT_EQ(formatNum(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(formatNum(-0.5), "-0.5");
  EXPECT_EQ(formatNum(0.0), "0");
  EXPECT_EQ(formatNum(1.14286f), "1.14286");
  EXPECT_EQ(formatNum(100.0f), "100");
  EXPECT_EQ(formatNum(std::nan("")), "NaN");
  EXPECT_EQ(formatNum(-INFINITY), "-Infinity");
}

}  // namespace
}  // namespace zelk
