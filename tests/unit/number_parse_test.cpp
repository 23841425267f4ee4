#include "core/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor::engine {
namespace {

TEST(NumberParseTest, Accepted) {
  // Each text must read as the nearest extended value, which is what the
  // compiler makes of the same literal.
  const struct {
    std::string_view text;
    long double value;
  } cases[] = {
      {"1", 1},
      {" +1.5 ", 1.5L},
      {"-0.25", -0.25L},
      {".5", 0.5L},
      {"5.", 5},
      {"0.1", 0.1L},
      {"1E+999", 1E+999L},
      {"1e-10", 1e-10L},
      {"1E-1500", 1E-1500L},
      {"1E4000", 1E4000L},
      {"-2.5e3", -2500},
      {"007", 7},
      {"32.174048556430446", 32.174048556430446L},
      {"   42", 42},
      {"-0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
    const std::optional<long double> value = ParseNumber(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
}

TEST(NumberParseTest, Refused) {
  const std::string_view cases[] = {
      "",    "  ",  "1..2", "1e",  "1 2", ".",   "e5",    "1E5000", "-1E5000",
      "--1", "++1", "+-1",  "-+1", "- 1", "1e+", "1.2.3", "1e5.5",  "E",
      "-",   "+",   "0x10", "inf", "nan", "1,5", "1e 5",  "1f",     "1E+-5",
  };
  for (const std::string_view text : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
    EXPECT_FALSE(ParseNumber(text).has_value());
  }
}

// A number refused for its size alone says which way it left the range;
// anything else that is refused is not such a number.
TEST(NumberParseTest, OutOfRangeSaysWhichWay) {
  const struct {
    std::string_view text;
    std::optional<OutOfRange> beyond;
  } cases[] = {
      {"1E5000", OutOfRange{false, true}},
      {" -1E5000 ", OutOfRange{true, true}},
      {"1E-5000", OutOfRange{false, false}},
      {"-0.001E-4950", OutOfRange{true, false}},
      {"123456E4928", OutOfRange{false, true}},
      {"0.00001E4940", OutOfRange{false, true}},
      {"1E99999999999999999999", OutOfRange{false, true}},
      {"1E-99999999999999999999", OutOfRange{false, false}},
      {"1E4000", std::nullopt},
      {"1x", std::nullopt},
      {"1E", std::nullopt},
      {"0E99999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
    const auto beyond = OutOfRangeNumber(c.text);
    ASSERT_EQ(beyond.has_value(), c.beyond.has_value());
    if (!beyond) continue;
    EXPECT_EQ(beyond->negative, c.beyond->negative);
    EXPECT_EQ(beyond->above, c.beyond->above);
  }
}

TEST(NumberParseTest, EditTextReadsBackExactly) {
  // The last two have exact texts of 13 and 15 digits, although their
  // exponent forms with as many digits would not fit.
  const long double cases[] = {
      0,  1,  -2.5L, 0.1L, 9.80665L, 1E+999L, 1e-10L,  1E-1500L,      0.3048L,
      12, 10, 100,   250,  90,       1000000, 0.0001L, 1234567890123, 123456789012345};
  for (const long double value : cases) {
    const std::string text = EditText(value, 15);
    SCOPED_TRACE(testing::Message()
                 << "value " << static_cast<double>(value) << " text \"" << text << "\"");
    EXPECT_LE(text.size(), 15u);
    const std::optional<long double> back = ParseNumber(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
  }
}

TEST(NumberParseTest, EditTextIsTheShortestText) {
  // Integers written out are shorter than any exponent form of them.
  const struct {
    long double value;
    std::string_view text;
  } cases[] = {
      {0, "0"},     {1, "1"},     {12, "12"},          {10, "10"},    {90, "90"},
      {250, "250"}, {-40, "-40"}, {1234.5L, "1234.5"}, {0.1L, "0.1"}, {-2.5L, "-2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(c.value));
    EXPECT_EQ(EditText(c.value, 15), c.text);
  }
}

TEST(NumberParseTest, EditTextOfAValueNeedingMoreDigitsIsTheNearestThatFits) {
  // None reads back exactly in 15 characters. The text must come at least as
  // near as these, worked out by hand, each within half a unit of its last
  // digit: 32.17404855643 (the value is 32.174048556430446...),
  // 0.3333333333333 and -6.6666667e+299.
  const struct {
    long double value, tolerance;
  } cases[] = {
      {9.80665L / 0.3048L, 5E-13L},
      {1.0L / 3, 5E-14L},
      {-2.0L / 3 * 1E+300L, 5E+291L},
  };
  for (const auto& c : cases) {
    const std::string text = EditText(c.value, 15);
    SCOPED_TRACE(testing::Message()
                 << "value " << static_cast<double>(c.value) << " text \"" << text << "\"");
    EXPECT_LE(text.size(), 15u);
    const std::optional<long double> back = ParseNumber(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_LE(std::fabs(*back - c.value), c.tolerance);
  }
}

}  // namespace
}  // namespace kalvor::engine
