// The standard conversion of an extended value to decimal digits: the value
// correctly rounded to 18 significant digits, then rounded half up (away from
// zero) on that decimal text to the digits a form keeps. Every number text of
// the program is made from it, never from printf's own rounding.
#pragma once

#include <string>

namespace kalvor::engine {

struct Decimal {
  bool negative = false;
  // Significant digits, the first non-zero unless the value is zero ("0").
  std::string digits;
  // The value is 0.d1d2d3... x 10^(exponent + 1): d1 stands at 10^exponent.
  int exponent = 0;
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

inline constexpr int kSignificantDigits = 18;

// `value` must be finite.
Decimal ToDecimal(long double value);

// `value` (finite) as printf rounds it to `count` significant digits (count >=
// 1), its digits as printed: zero keeps its sign and its digit "0"s.
Decimal PrintedDigits(long double value, int count);

// Rounds half up so that the last digit kept stands at 10^`lastPlace`; the
// result may gain a digit in front (9.99 -> 10.0).
Decimal RoundAt(Decimal decimal, int lastPlace);

// Rounds half up to `count` significant digits (count >= 1).
Decimal RoundToDigits(Decimal decimal, int count);

}  // namespace kalvor::engine
