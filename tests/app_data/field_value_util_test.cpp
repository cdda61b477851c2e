/*
 * Pins how text typed into a form becomes a number and how a number becomes text again. The
 * parsers take trimmed or empty input and throw FormatException for malformed text, while the
 * formatters give the shortest digits that suit the value's own type. Integer, double and float
 * parsing differ on purpose in what they accept and how they round, so a change to one should be
 * checked against the tables of the others. The cases are pure function calls and share no state.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {
namespace {

TEST(EscapeLike, EscapesBackslashFirst) {
  EXPECT_EQ(escapeLike("a%_"), "a\\%\\_");
  EXPECT_EQ(escapeLike("\\"), "\\\\");
  // The two characters \% become four: the backslash doubles first, then the percent sign gets its
  // own. In the other order the backslash added for the percent sign would be doubled too, leaving
  // the percent sign a live wildcard.
  EXPECT_EQ(escapeLike("\\%"), "\\\\\\%");
  EXPECT_EQ(escapeLike("狼人"), "狼人");
}

TEST(ParseIntField, Accepts) {
  // Blank text counts as 0. Hex may fill all 64 bits and is read as two's complement, so sixteen F
  // digits give -1, while decimals must fit the signed range. The full-width space literal is
  // split before "5" because a hex escape would otherwise swallow that digit.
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
  // A sign goes before the hex prefix, never after it: -0x10 is taken above, 0x-1 is not.
  // 9223372036854775808 is one past the largest value and is refused rather than wrapped.
  for (const std::string text : {" 1.5", "abc", "1e3", "0x", "--1", "9223372036854775808", "12 3", "0x-1", "+"}) {
    try {
      parseIntField(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const FormatException& e) {
      // The message quotes the untrimmed input, so " 1.5" keeps its leading space.
      EXPECT_EQ(std::string(e.what()), "invalid integer for \"数值\": " + text);
    }
  }
}

TEST(ParseDoubleField, AcceptsAndRejects) {
  // Overflow is not an error here: 1e400 becomes infinity. Infinity is accepted by its full name,
  // while "inf" is refused below, as is the hex that parseIntField takes.
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0}, {" 2.5 ", 2.5}, {"-1e3", -1000}, {".5", 0.5}, {"5.", 5}, {"1E-2", 0.01}, {"+3", 3},
      {"Infinity", INFINITY}, {"-Infinity", -INFINITY}, {"1e400", INFINITY},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseDoubleField(text), value) << text;
  // NaN never equals itself, so it cannot sit in the table above.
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

// A FLOAT column's text reads as the float it rounds to, bit for bit: the
// largest float as the form shows it is that float, not the double above it
// (which the column refuses), and a text beside the middle of two floats is
// not moved onto it by a double first. Past the float range the double's
// value stays, for the column to refuse.
TEST(ParseFloatField, ReadsATextAsTheFloatItRoundsTo) {
  // This is 1e-401, far below the smallest double, written without an exponent so that the parser
  // must tell underflow from overflow by the digits alone.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  // The midpoint case is 1 + 2^-24 plus a trace. Read as a double first, the trace is lost and the
  // tie rounds to even, giving 1; read directly, it gives the next float, 1.00000012.
  const struct {
    const char* name;
    std::string text;
    double value;
  } cases[] = {
      {"largest float", "3.4028235e+38", double(std::numeric_limits<float>::max())},
      {"largest float, other spelling", "3.4028235E38", double(std::numeric_limits<float>::max())},
      {"lowest float", "-3.4028235e+38", double(std::numeric_limits<float>::lowest())},
      {"smallest denormal", "1e-45", double(std::numeric_limits<float>::denorm_min())},
      {"0.1", "0.1", double(0.1f)},
      {"negative zero", "-0", -0.0},
      {"zero", "0", 0.0},
      {"beside the middle of 1 and the next float", "1.00000005960464477539062500001", double(1.00000012f)},
      {"past the float range", "3.5e38", 3.5e38},
      {"below the float range", "1e-50", 0.0},
      {"below every range, no exponent", tiny, 0.0},
  };
  for (const auto& c : cases) {
    // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parseFloatField(c.text)), std::bit_cast<std::uint64_t>(c.value))
        << c.name << ": " << parseFloatField(c.text);
  }
  // The double's own reading of the same texts, for contrast.
  EXPECT_GT(parseDoubleField("3.4028235e+38"), double(std::numeric_limits<float>::max()));
  EXPECT_EQ(parseDoubleField(tiny), 0.0) << "a long tiny decimal is a zero, not an infinity";
  EXPECT_EQ(parseDoubleField("-" + tiny), 0.0);
  // The equality check just before passes for either zero, so the sign needs its own check.
  EXPECT_TRUE(std::signbit(parseDoubleField("-" + tiny)));
  EXPECT_EQ(parseDoubleField("1" + std::string(400, '0')), INFINITY);
  EXPECT_THROW(parseFloatField("1,5"), FormatException);
}

// A list's real: the shortest text of its own type, a whole number with ".0".
TEST(FormatPointed, ShowsAFloatWithTheFloatsDigits) {
  // The text is made in each initializer, where the argument's type still decides the digits: 0.1f
  // gives "0.1", the same value widened to double gives "0.10000000149011612".
  const struct {
    std::string shown;
    const char* expected;
  } cases[] = {
      {formatPointed(std::numeric_limits<float>::max()), "3.4028235e+38"},
      {formatPointed(std::numeric_limits<float>::lowest()), "-3.4028235e+38"},
      {formatPointed(std::numeric_limits<float>::denorm_min()), "1e-45"},
      {formatPointed(0.1f), "0.1"},
      {formatPointed(-0.0f), "-0.0"},
      {formatPointed(-500.0f), "-500.0"},
      {formatPointed(1e20f), "100000000000000000000.0"},
      {formatPointed(double(0.1f)), "0.10000000149011612"},  // a DOUBLE keeps its own digits
      {formatPointed(0.0), "0.0"},
      {formatPointed(1e-7), "1e-7"},
      {formatPointed(std::nan("")), "NaN"},
      {formatPointed(-INFINITY), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// Unlike formatPointed, whole numbers get no ".0". Plain digits are kept for 123456789012345680000
// and 0.000001, while 1e21 and 1.5e-7 switch to an exponent.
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
