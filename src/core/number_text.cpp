/*
 * Turns an extended value into the texts results are shown with, rounding through a Decimal rather
 * than through binary formatting. FixedText and ScientificText each round first, then write digits
 * by place; TenNotationText only rewrites the exponent tail that ScientificText produces, so it
 * expects that exact shape. ResultText picks fixed or scientific from the value's range and, for
 * scientific, the notation.
 */
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/decimal.h"

namespace kalvor::engine {

std::string FixedText(long double value, int decimals, int minWidth, bool keepSignOfZero) {
  // Rounds at place 10^-decimals: with decimals 2, 3.14159 keeps digits down to the hundredths.
  const Decimal d = RoundAt(ToDecimal(value), -decimals);
  // Digit i of d stands at 10^(d.exponent - i).
  auto digitAt = [&d](int place) {
    // Places outside the stored digits, above the first or below the last, read as zeros.
    const int i = d.exponent - place;
    return (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(i)]
                                                             : '0';
  };
  std::string text;
  if (d.negative && (keepSignOfZero || !d.IsZero())) text.push_back('-');
  // A value below 1 has no integer digit of its own, so a single zero stands before the point.
  if (d.exponent < 0) {
    text.push_back('0');
  } else {
    for (int place = d.exponent; place >= 0; --place) text.push_back(digitAt(place));
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int place = -1; place >= -decimals; --place) text.push_back(digitAt(place));
  }
  if (static_cast<int>(text.size()) < minWidth) {
    text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), ' ');
  }
  return text;
}

std::string ScientificText(long double value, int width) {
  // Width less the sign, first digit, point, "E", exponent sign and four exponent digits leaves
  // width - 8 significant digits: width 20 gives 12.
  const int significant = std::max(2, width - 8);
  const Decimal d = RoundToDigits(ToDecimal(value), significant);
  // Zero is always shown with exponent +0000, whatever exponent its Decimal holds.
  const int exponent = d.IsZero() ? 0 : d.exponent;
  std::string text;
  text.push_back(d.negative ? '-' : ' ');
  text.push_back(d.digits[0]);
  text.push_back('.');
  text.append(d.digits, 1, std::string::npos);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  text.append(tail);
  return text;
}

std::string TenNotationText(std::string_view scientific) {
  std::string text(scientific);
  const std::size_t length = text.size();
  // Only a text ending in "E", a sign and four digits is rewritten; any other comes back
  // unchanged.
  if (length < 6 || text[length - 6] != 'E') return text;
  static constexpr unsigned char kSuperscriptDigit[10] = {0x8B, 0x80, 0x82, 0x83, 0x85,
                                                          0x86, 0x87, 0x88, 0x89, 0x8A};
  std::string exponent;
  const char sign = text[length - 5];
  if (sign == '-') exponent.push_back(static_cast<char>(0x8C));
  // Leading zeros of the four digits go, the last digit always stays.
  std::size_t first = length - 4;
  while (first < length - 1 && text[first] == '0') ++first;
  // With E+0003 only the 3 is mapped through the table; with E+0000 the last zero still gives one
  // code.
  for (std::size_t i = first; i < length; ++i) {
    exponent.push_back(static_cast<char>(kSuperscriptDigit[text[i] - '0']));
  }
  // The six characters from "E" on are cut before " x 10" and the exponent codes are appended.
  text.resize(length - 6);
  text.append(" x 10");
  text.append(exponent);
  return text;
}

std::string ResultText(long double value, int width, Notation notation) {
  // kFixedUpper is a float compared in extended precision; zero and every negative value are below
  // kFixedLower and so go scientific.
  if (value >= static_cast<long double>(kFixedUpper) || value < kFixedLower) {
    const std::string scientific = ScientificText(value, width);
    return notation == Notation::kTen ? TenNotationText(scientific) : scientific;
  }
  // Nine decimals, then trailing zeros and a bare point trimmed: 2.5 gives "2.500000000", then
  // "2.5"; 100 gives "100".
  std::string text = FixedText(value, 9, 7);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace kalvor::engine
