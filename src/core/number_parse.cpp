#include "core/number_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/decimal.h"

namespace kalvor::engine {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether `text` (blanks trimmed, sign taken off) has the shape of a
// number: digits with an optional point, and an optional exponent. Checked
// whole first: from_chars would stop early and accept a prefix of "1..2" or
// "1e".
bool HasNumberShape(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// The trimmed text without its sign, if it has a number's shape.
std::optional<std::string_view> Unsigned(std::string_view text, bool& negative) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!HasNumberShape(text)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<long double> ParseNumber(std::string_view text) {
  bool negative = false;
  const auto digits = Unsigned(text, negative);
  if (!digits) return std::nullopt;
  long double value = 0;
  const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
  if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<OutOfRange> OutOfRangeNumber(std::string_view text) {
  bool negative = false;
  const auto digits = Unsigned(text, negative);
  if (!digits || ParseNumber(text)) return std::nullopt;
  // Which way it leaves the range: the power of ten of its first digit that
  // is not zero, from the digits' places and the exponent.
  long long power = 0;
  bool pointSeen = false;
  bool leading = true;
  std::size_t i = 0;
  for (; i < digits->size() && (IsDigit((*digits)[i]) || (*digits)[i] == '.'); ++i) {
    const char c = (*digits)[i];
    if (c == '.') {
      pointSeen = true;
    } else if (leading && c == '0') {
      if (pointSeen) --power;
    } else if (leading) {
      leading = false;
      if (pointSeen) --power;
    } else if (!pointSeen) {
      ++power;
    }
  }
  long long exponent = 0;
  if (i < digits->size()) {
    const std::string_view e = digits->substr(i + 1);
    const bool minus = e.front() == '-';
    for (const char c : e) {
      // Far enough past either end of the range.
      if (IsDigit(c) && exponent < 1'000'000) exponent = exponent * 10 + (c - '0');
    }
    if (minus) exponent = -exponent;
  }
  return OutOfRange{negative, power + exponent >= 0};
}

namespace {

// `digits` (no trailing zeros) with the first one standing at 10^exponent.
using Digits = Decimal;

// The value to `count` significant digits, as printf rounds it.
Digits SignificantDigits(long double value, int count) {
  Digits out = PrintedDigits(value, count);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// 90, 0.001, 123.25: digits in their places.
std::string Positional(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    text.append("0.");
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text.append(d.digits);
  } else if (d.exponent + 1 >= count) {
    text.append(d.digits);
    text.append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
  } else {
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    text.append(d.digits, 0, whole);
    text.push_back('.');
    text.append(d.digits, whole, std::string::npos);
  }
  return text;
}

// 1e-20, 1.5e300: one digit before the point.
std::string WithExponent(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  text.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    text.push_back('.');
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('e');
  text.append(std::to_string(d.exponent));
  return text;
}

std::string Shorter(const Digits& d) {
  std::string positional = Positional(d);
  std::string exponent = WithExponent(d);
  return positional.size() <= exponent.size() ? positional : exponent;
}

}  // namespace

std::string EditText(long double value, std::size_t maxLength) {
  if (value == 0) return "0";
  constexpr int kMaxDigits = 21;  // enough for every extended value
  int exact = kMaxDigits;
  for (int count = 1; count <= kMaxDigits; ++count) {
    const auto back = ParseNumber(Shorter(SignificantDigits(value, count)));
    if (back && *back == value) {
      exact = count;
      break;
    }
  }
  // The exact text, or the one with the most digits that still fits.
  for (int count = exact; count >= 1; --count) {
    std::string text = Shorter(SignificantDigits(value, count));
    if (text.size() <= maxLength) return text;
  }
  return WithExponent(SignificantDigits(value, 1));
}

}  // namespace kalvor::engine
