#include "core/decimal.h"

#include <cstdio>
#include <cstdlib>

namespace kalvor::engine {

Decimal PrintedDigits(long double value, int count) {
  Decimal out;
  // printf rounds the exact binary value correctly; it does not depend on the
  // locale for the "e" form's digits and exponent, but the point may be a
  // comma, so the text is read by position.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", count - 1, value);
  const char* p = text;
  if (*p == '-') {
    out.negative = true;
    ++p;
  }
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
  }
  out.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  return out;
}

Decimal ToDecimal(long double value) {
  Decimal out = PrintedDigits(value, kSignificantDigits);
  if (out.IsZero()) {
    out.digits = std::string(kSignificantDigits, '0');
    out.exponent = 0;
    out.negative = false;  // -0 reads as 0
  }
  return out;
}

Decimal RoundAt(Decimal decimal, int lastPlace) {
  // Digit i stands at 10^(exponent - i); keep those with place >= lastPlace.
  const int keep = decimal.exponent - lastPlace + 1;
  const int size = static_cast<int>(decimal.digits.size());
  if (keep >= size) {
    decimal.digits.append(static_cast<std::size_t>(keep - size), '0');
    return decimal;
  }
  if (keep < 0) {
    decimal.digits.assign(1, '0');
    decimal.exponent = lastPlace;
    return decimal;
  }
  const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
  decimal.digits.resize(static_cast<std::size_t>(keep));
  if (keep == 0) {
    // Nothing kept: the value rounds to 0 or to one unit at lastPlace.
    decimal.digits.assign(1, up ? '1' : '0');
    decimal.exponent = lastPlace;
    return decimal;
  }
  if (up) {
    int i = keep - 1;
    while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9') {
      decimal.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++decimal.digits[static_cast<std::size_t>(i)];
    } else {
      decimal.digits = "1" + decimal.digits;
      ++decimal.exponent;
    }
  }
  return decimal;
}

Decimal RoundToDigits(Decimal decimal, int count) {
  if (decimal.IsZero()) {
    decimal.digits = std::string(static_cast<std::size_t>(count), '0');
    return decimal;
  }
  Decimal rounded = RoundAt(decimal, decimal.exponent - count + 1);
  // A carry that added a digit in front leaves one digit too many: all zeros.
  rounded.digits.resize(static_cast<std::size_t>(count), '0');
  return rounded;
}

}  // namespace kalvor::engine
