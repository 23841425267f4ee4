#include "engine/number_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kalvor::engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Check the whole shape first: from_chars would stop early and accept a
  // prefix of "1..2" or "1e".
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  long double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string EditText(long double value, std::size_t maxLength) {
  char text[64];
  std::string fallback;
  for (int precision = 1; precision <= 21; ++precision) {
    std::snprintf(text, sizeof text, "%.*Lg", precision, value);
    const std::string candidate(text);
    if (candidate.size() > maxLength) break;
    fallback = candidate;
    if (const auto back = ParseNumber(candidate); back && *back == value) return candidate;
  }
  if (fallback.empty()) {
    for (int precision = 15; precision >= 0; --precision) {
      std::snprintf(text, sizeof text, "%.*Le", precision, value);
      if (std::string(text).size() <= maxLength) return text;
    }
  }
  return fallback;
}

}  // namespace kalvor::engine
