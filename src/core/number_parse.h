// Reading a typed number, independent of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvor::engine {

// A decimal number with an optional sign, point and exponent, blanks allowed
// around it; nullopt for anything else and for a value beyond the extended
// range.
std::optional<long double> ParseNumber(std::string_view text);

// A number ParseNumber refuses only for its size: its sign, and whether its
// magnitude lies above the largest extended value (1E5000) or is not zero but
// below the smallest (1E-5000).
struct OutOfRange {
  bool negative;
  bool above;
};
std::optional<OutOfRange> OutOfRangeNumber(std::string_view text);

// The shortest text that reads back as `value` and fits `maxLength`
// characters; the nearest fitting text when none reads back exactly.
std::string EditText(long double value, std::size_t maxLength);

}  // namespace kalvor::engine
