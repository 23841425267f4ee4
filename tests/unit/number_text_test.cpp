#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvor::engine {
namespace {

using enum Notation;

// Expected texts were worked out with python3: each long double literal
// rounded to a 64-bit significand with fractions.Fraction, the exact value
// rounded to 18 significant digits (decimal, ROUND_HALF_EVEN), then that text
// rounded ROUND_HALF_UP to the digits kept.

struct Case {
  long double value;
  int width;
  Notation notation;
  std::string expected;
};

void CheckResults(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << static_cast<double>(c.value) << " width "
                                    << c.width << (c.notation == kTen ? " ten notation" : ""));
    EXPECT_EQ(ResultText(c.value, c.width, c.notation), c.expected);
  }
}

TEST(NumberTextTest, FixedResults) {
  CheckResults({
      {1, 20, kE, "1"},
      {100, 20, kE, "100"},
      {100, 20, kTen, "100"},  // a fixed result never takes ten notation
      {1234.5L, 20, kE, "1234.5"},
      {0.0001L, 20, kE, "0.0001"},  // the lower end is fixed
      {999999999.5L, 20, kE, "999999999.5"},
      {2.0L / 3, 20, kE, "0.666666667"},
      {9.80665L / 0.3048L, 20, kE, "32.174048556"},  // exact: 32.17404855643044619...
      {180 * 0.017453293L, 15, kE, "3.14159274"},
      // Half up on the 18-digit text, although each binary value lies just
      // below the half: 2^-10 = 0.0009765625 exactly; 12.3456789015L is
      // 12.34567890149999999996...; printf would round all of these down.
      {0.0009765625L, 20, kE, "0.000976563"},
      {12.3456789015L, 20, kE, "12.345678902"},
      {1.2345678905L, 20, kE, "1.234567891"},
      {0.0001000005L, 20, kE, "0.000100001"},
  });
}

TEST(NumberTextTest, ScientificResults) {
  CheckResults({
      {0, 20, kE, " 0.00000000000E+0000"},
      {-0.0L, 20, kE, " 0.00000000000E+0000"},
      {1E9L, 20, kE, " 1.00000000000E+0009"},  // the upper end is scientific
      {123456789012.0L, 20, kE, " 1.23456789012E+0011"},
      {123456789012.0L, 15, kE, " 1.234568E+0011"},  // 7 significant digits
      {1E9L, 15, kE, " 1.000000E+0009"},
      {0.00009L, 20, kE, " 9.00000000000E-0005"},
      {9E+999L, 20, kE, " 9.00000000000E+0999"},
      {1E-1500L, 20, kE, " 1.00000000000E-1500"},
      {-5, 20, kE, "-5.00000000000E+0000"},
      // Rounded away from zero: the binary value is -1.23456789012499999...E-5
      // and 18 digits give -1.23456789012500000E-5; printf would round down.
      {-0.00001234567890125L, 20, kE, "-1.23456789013E-0005"},
      // 9999999999.99950000 at 18 digits: the carry reaches the exponent.
      {9999999999.9995L, 20, kE, " 1.00000000000E+0010"},
      // Below 0.0001 until rounded: stays scientific.
      {0.000099999999999995L, 20, kE, " 1.00000000000E-0004"},
  });
}

TEST(NumberTextTest, TenNotationResults) {
  CheckResults({
      {1E9L, 20, kTen, " 1.00000000000 x 10\x8A"},
      {0, 20, kTen, " 0.00000000000 x 10\x8B"},
      {4.5E-12L, 20, kTen, " 4.50000000000 x 10\x8C\x80\x82"},
      {123456789012.0L, 15, kTen, " 1.234568 x 10\x80\x80"},
      {-5, 20, kTen, "-5.00000000000 x 10\x8B"},
      {9E+999L, 20, kTen, " 9.00000000000 x 10\x8A\x8A\x8A"},
      {1E-1500L, 20, kTen, " 1.00000000000 x 10\x8C\x80\x86\x8B\x8B"},
      {1E+1000L, 20, kTen, " 1.00000000000 x 10\x80\x8B\x8B\x8B"},  // inner zeros stay
  });
}

TEST(NumberTextTest, ScientificText) {
  const struct {
    long double value;
    int width;
    std::string expected;
  } cases[] = {
      {123.456789012L, 20, " 1.23456789012E+0002"},
      // 9.99999999999499999958...: 18 digits give 9.99999999999500000,
      // which rounds up; printf's %.11Le gives 9.99999999999e+00.
      {9.999999999995L, 20, " 1.00000000000E+0001"},
      {-123456789012.0L, 15, "-1.234568E+0011"},
      {1, 10, " 1.0E+0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "value " << static_cast<double>(c.value) << " width " << c.width);
    EXPECT_EQ(ScientificText(c.value, c.width), c.expected);
  }
}

TEST(NumberTextTest, TenNotationText) {
  const struct {
    std::string scientific, expected;
  } cases[] = {
      {" 1.23456789012E+0002", " 1.23456789012 x 10\x82"},
      {" 4.50000000000E-0012", " 4.50000000000 x 10\x8C\x80\x82"},
      {" 1.00000000000E+0009", " 1.00000000000 x 10\x8A"},
      {" 0.00000000000E+0000", " 0.00000000000 x 10\x8B"},
      {"-1.234568E+0345", "-1.234568 x 10\x83\x85\x86"},
      {" 3.000000E-0010", " 3.000000 x 10\x8C\x80\x8B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scientific);
    EXPECT_EQ(TenNotationText(c.scientific), c.expected);
  }
}

TEST(NumberTextTest, FixedTextRoundsHalfUpAndPads) {
  const struct {
    long double value;
    int decimals, minWidth;
    std::string expected;
  } cases[] = {
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},  // away from zero
      {1.5L, 2, 7, "   1.50"},
      {0.005L, 2, 0, "0.01"},
      {999.9996L, 3, 0, "1000.000"},  // the carry adds a digit in front
      {-0.004L, 2, 0, "0.00"},        // rounds to zero: no sign
      {0.25L, 1, 0, "0.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "value " << static_cast<double>(c.value) << " decimals " << c.decimals);
    EXPECT_EQ(FixedText(c.value, c.decimals, c.minWidth), c.expected);
  }
}

}  // namespace
}  // namespace kalvor::engine
